// Shows which slot of a garage panel the taxi on show wears: of `marks` (one per slot,
// by slot index) only the one at the taxi's stored choice is shown, the key being
// "TaxiNumber" + (shown taxi + 1) + `suffix` ("ForBody" or "ForWheel"). It sits on its
// panel and works while the panel is open.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

class GarageChoiceMarks : public engine::BehaviourOf<GarageChoiceMarks> {
 public:
  static constexpr const char* kClassName = "GarageChoiceMarks";

  std::vector<engine::Ref<engine::SceneObject>> marks;
  std::string suffix = "ForBody";

  void fields(engine::FieldVisitor& v) override {
    v("marks", marks);
    v("suffix", suffix);
  }
  void onFrame() override {
    auto& prefs = engine::prefs();
    int chosen = prefs.getInt("TaxiNumber" + std::to_string(prefs.getInt("TaxiValue") + 1) + suffix);
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (engine::SceneObject* m = marks[i].get(); m && m->activeSelf() != (static_cast<int>(i) == chosen))
        m->setActive(static_cast<int>(i) == chosen);
  }
};
