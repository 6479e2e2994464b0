// Shows which slot of a garage panel the taxi on show wears: of `marks` (one per slot,
// by slot index) only the one at the taxi's stored choice is shown, the key being the
// taxi's "TaxiNumber<taxi + 1>ForBody" or "...ForWheel" (`suffix`). A taxi on show that
// keeps no looks (a "TaxiValue" outside the first taxis, from an old or edited store)
// shows no mark. It sits on its panel and works while the panel is open.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "state/StoreKeys.h"

class GarageChoiceMarks : public engine::BehaviourOf<GarageChoiceMarks> {
 public:
  static constexpr const char* kClassName = "GarageChoiceMarks";

  std::vector<engine::Ref<engine::SceneObject>> marks;
  std::string suffix = "ForBody";  // or "ForWheel"

  void fields(engine::FieldVisitor& v) override {
    v("marks", marks);
    v("suffix", suffix);
  }
  void onFrame() override {
    auto& prefs = engine::prefs();
    const int shown = prefs.getInt(keys::TaxiValue);
    int chosen = -1;  // the range is checked before the key's taxi + 1 is worked out
    if (shown >= 0 && shown < keys::kTaxisWithLooks)
      chosen = prefs.getInt(suffix == "ForWheel" ? keys::TaxiNumberForWheel(shown) : keys::TaxiNumberForBody(shown));
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (engine::SceneObject* m = marks[i].get(); m && m->activeSelf() != (static_cast<int>(i) == chosen))
        m->setActive(static_cast<int>(i) == chosen);
  }
};
