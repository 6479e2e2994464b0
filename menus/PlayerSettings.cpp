/*
 * Each handler turns one widget event into a stored value; nothing here reads the store back to
 * set the slider or the buttons.
 */
#include "menus/PlayerSettings.h"

#include "platform/engine.h"
#include "state/StoreKeys.h"

void PlayerSettings::fields(engine::FieldVisitor& v) {
  v("TiltSlider", TiltSlider);
  v("QualityBtns", QualityBtns);
}

void PlayerSettings::operations(engine::Operations<PlayerSettings>& o) {
  using P = PlayerSettings;
  o("TiltSensitivitySliderFunction", &P::TiltSensitivitySliderFunction)(
      "RecentreTiltBtnFunction", &P::RecentreTiltBtnFunction)("QualityBtnFunction", &P::QualityBtnFunction);
}

void PlayerSettings::TiltSensitivitySliderFunction() {
  if (auto* s = TiltSlider.get()) engine::prefs().setFloat(keys::TiltSensitivity, s->value);
}

void PlayerSettings::RecentreTiltBtnFunction() {
  // Only the x axis of the reading is kept, replacing the previous level.
  engine::prefs().setFloat(keys::TiltNeutral, object().engine().input().acceleration().x);
}

void PlayerSettings::QualityBtnFunction(int q) {
  if (q < 0 || q >= kQualities) return;
  engine::prefs().setInt(keys::Quality, q);
  // With three buttons, q = 1 disables button 1 and enables 0 and 2; empty entries are skipped.
  for (std::size_t i = 0; i < QualityBtns.size(); ++i)
    if (auto* b = QualityBtns[i].get()) b->interactable = static_cast<int>(i) != q;
}
