// "Level1", First Drive: one straight pier, 10 m wide, running north from the start.
// Two barrier gates (60 m and 120 m out) lift as the vehicle comes and drop behind it;
// the finish arch stands at 175 m. A container quay lies across the water to the east
// and the town's shore beyond the end of the pier.
#include "scenes/LevelScenes.h"

#include "scenes/levels/HarbourCourse.h"
#include "scenes/levels/LevelFlowPiece.h"

namespace scenes {

void buildLevel1(engine::Engine& e) {
  const float w = 10;
  LevelFlow flow = addLevelFlow(
      e, {1, kLevelTitles[0], "Drive through both gates to the finish", {0, 0.05f, 0}, 0, 2, levelSceneName(2)});
  HarbourCourse c(e);
  c.road({0, 0, -15}, {0, 0, 200}, w);
  c.gate("Gate1", {0, 0, 60}, 0, w);
  c.gate("Gate2", {0, 0, 120}, 0, w);
  engine::SceneObject& finish = c.finishArch({0, 0, 175}, 0, w);
  for (float z = 10; z <= 190; z += 30) {
    c.lamp({-w * 0.5f - 0.9f, 0, z}, 90);
    c.lamp({w * 0.5f + 0.9f, 0, z + 15}, -90);
  }
  c.quay({22, 20}, {60, 160}, 0, false);
  for (int i = 0; i < 7; ++i) {
    float z = 30 + static_cast<float>(i) * 18;
    c.container({30, 0, z}, 0, i, 1 + i % 3);
    c.container({34, 0, z + 4}, 0, i + 2, 1 + (i + 1) % 2);
    c.container({48, 0, z + 2}, 90, i + 1, 2);
  }
  c.shore(-220, 220, 240, false, 11);
  c.shore(-220, 220, -60, true, 23);
  connectCourse(flow, finish, c.build({-20, -20}, {60, 205}));
}

}  // namespace scenes
