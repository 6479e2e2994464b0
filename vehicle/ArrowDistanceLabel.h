// The distance from the taxi to the stop its arrow points at, in whole metres ("240 m"),
// on a label that keeps beside the arrow on the screen. Every frame after the cameras
// have moved, the shown arrow's place is projected through the chase camera and the
// label is anchored there, offsetX and offsetY canvas units from it. The label hides while no
// arrow is shown or has a target, while the chase camera is not on, and while the arrow
// is behind it.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

class ArrowDistanceLabel : public engine::BehaviourOf<ArrowDistanceLabel> {
 public:
  static constexpr const char* kClassName = "ArrowDistanceLabel";

  std::vector<engine::Ref<engine::SceneObject>> arrows;  // every taxi's arrow (with MyArrow)
  engine::Ref<engine::Camera> camera;                    // the chase camera
  engine::Ref<engine::SceneObject> label;                // its first widget is anchored
  engine::Ref<engine::Text> text;
  float offsetX = 110, offsetY = 0;  // canvas units from the arrow's point

  void fields(engine::FieldVisitor& v) override;
  void onAfterFrame() override;

  // "240 m": the distance rounded to whole metres.
  static std::string words(float metres);
};
