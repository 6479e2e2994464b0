// The distance from the taxi to the stop its arrow points at, in whole metres ("240 m"),
// on a label that keeps beside the arrow on the screen. Every frame after the cameras
// have moved, the shown arrow's model is projected through the chase camera (the corners
// of its mesh's box: the arrow turns, and pointing sideways it is wide on the screen) and
// the label is put offsetX canvas units right of its right edge, level with its middle
// (raised by offsetY), so it never covers the arrow. The label hides while no arrow is
// shown or has a target, while the chase camera is not on, and while the arrow is behind it.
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
  float offsetX = 14, offsetY = 0;  // canvas units from the arrow's right edge and middle

  void fields(engine::FieldVisitor& v) override;
  void onAfterFrame() override;

  // "240 m": the distance rounded to whole metres.
  static std::string words(float metres);
};
