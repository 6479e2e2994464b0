// The day-and-night cycle: turns the sun, shows a 12-hour clock, fades the stars, dims
// and raises the sunlight, switches the buildings' glow and swaps the sky between day,
// overcast and night. A whole day lasts `daylenghtMinutes` real minutes.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

class DayNightSystem : public engine::BehaviourOf<DayNightSystem> {
 public:
  static constexpr const char* kClassName = "DayNightSystem";

  float CurrentTime = 0;
  float daylenghtMinutes = 24;
  engine::Ref<engine::Text> timetext;
  engine::MaterialRef star_material;
  engine::Ref<engine::SceneObject> DayLight;
  float _Hours = 0;
  std::vector<engine::MaterialRef> _BuildingMaterial;
  engine::MaterialRef day, night, overcast;
  float rotationSpeed = 0;
  float midday = 0;
  float translatetime = 0;
  std::string AMPM = "AM";

  void fields(engine::FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

  // The clock text for a moment of the day (exposed for the clock's tests).
  static std::string clockText(float translatetime, const std::string& ampm);
};
