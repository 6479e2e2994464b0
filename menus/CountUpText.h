// A balance on screen (coins, cash) that counts up to a larger figure over a moment
// instead of jumping to it, so coins that arrive are seen arriving. A smaller figure
// shows at once (a purchase), and so does the first one a screen shows. The screen
// gives it the stored balance every frame, as it would write the text itself; a text
// without one is simply written.
#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

class CountUpText : public engine::BehaviourOf<CountUpText> {
 public:
  static constexpr const char* kClassName = "CountUpText";

  float seconds = 0.8f;  // how long any rise takes, however large (on the unscaled clock)

  void fields(engine::FieldVisitor& v) override { v("seconds", seconds); }

  // Shows `balance` in `text`: through the text's CountUpText, else at once.
  static void show(engine::Text* text, long long balance);
  void show(long long balance);

 private:
  long long figureAt(double now) const;  // the figure on screen at `now`
  bool started_ = false;
  long long from_ = 0, to_ = 0;
  double since_ = 0;
};
