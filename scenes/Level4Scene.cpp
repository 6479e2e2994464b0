// "Level4", Hill Climb: a ramp climbs 6 m over 50 m to a narrow bridge, 6 m wide and
// 70 m long, high over the water with a gate half way; a ramp of the same slope comes
// down on the far side to the finish. Too fast over the top and the vehicle leaves the
// bridge.
#include "scenes/LevelScenes.h"

#include "scenes/levels/HarbourCourse.h"
#include "scenes/levels/LevelFlowPiece.h"

namespace scenes {

void buildLevel4(engine::Engine& e) {
  const float w = 8, bridge = 6, top = 6;
  LevelFlow flow = addLevelFlow(
      e, {4, kLevelTitles[3], "Climb the ramp and cross the bridge", {0, 0.05f, 0}, 0, 5, levelSceneName(5)});
  HarbourCourse c(e);
  c.road({0, 0, -12}, {0, 0, 45}, w);
  c.road({0, 0, 45}, {0, top, 95}, w);
  c.road({0, top, 95}, {0, top, 165}, bridge);
  c.road({0, top, 165}, {0, 0, 215}, w);
  c.road({0, 0, 215}, {0, 0, 270}, w);
  c.gate("Gate1", {0, top, 130}, 0, bridge, 16);
  engine::SceneObject& finish = c.finishArch({0, 0, 250}, 0, w);
  c.conesAlong({-w * 0.5f, 0, 40}, {-w * 0.5f, 0, 45}, 1.2f);
  c.conesAlong({w * 0.5f, 0, 40}, {w * 0.5f, 0, 45}, 1.2f);
  for (float z = 0; z <= 30; z += 15) c.lamp({-w * 0.5f - 0.9f, 0, z}, 90);
  for (float z = 225; z <= 265; z += 20) c.lamp({w * 0.5f + 0.9f, 0, z}, -90);
  c.quay({-60, 60}, {-25, 200}, 0, false);
  for (int i = 0; i < 6; ++i) c.container({-40, 0, 75 + static_cast<float>(i) * 22}, 90, i + 1, 1 + (i + 2) % 3);
  c.quay({25, 80}, {55, 180}, 0, false);
  for (int i = 0; i < 4; ++i) c.container({40, 0, 95 + static_cast<float>(i) * 24}, 0, i + 4, 2);
  c.shore(-220, 220, 300, false, 29);
  c.shore(-220, 220, -60, true, 31);
  connectCourse(flow, finish, c.build({-20, -20}, {20, 275}));
}

}  // namespace scenes
