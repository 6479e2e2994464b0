// The settings both settings panels offer beside the volumes and the steering scheme:
// how strongly tilting the phone steers, the phone's angle that counts as level
// ("Recentre" takes the present one), and the drawing quality (high, balanced, battery
// saver). Each is stored at once under its own key; the car controller and the window
// read them at each use.
#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

class PlayerSettings : public engine::BehaviourOf<PlayerSettings> {
 public:
  static constexpr const char* kClassName = "PlayerSettings";
  static constexpr int kQualities = 3;  // high, balanced, battery saver

  engine::Ref<engine::Slider> TiltSlider;
  std::vector<engine::Ref<engine::Button>> QualityBtns;  // by quality: the chosen one is not interactable

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<PlayerSettings>& o);

  void TiltSensitivitySliderFunction();
  void RecentreTiltBtnFunction();
  // Stores quality q (0 to 2) and marks its button chosen; any other q does nothing.
  void QualityBtnFunction(int q);
};
