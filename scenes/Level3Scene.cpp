// "Level3", Park It: a pier road north to a car park on a wide quay. A barrier lifts at
// the car park's entrance; inside, two rows of bays full of parked cars, and one free
// bay marked green in the north row: the finish is at the head of that bay, so the
// vehicle has to stand in it. Beyond the bays the quay ends at the water.
#include "scenes/LevelScenes.h"

#include "scenes/levels/HarbourCourse.h"
#include "scenes/levels/LevelFlowPiece.h"

namespace scenes {

void buildLevel3(engine::Engine& e) {
  const float w = 9;
  LevelFlow flow =
      addLevelFlow(e, {3, kLevelTitles[2], "Park in the green bay", {0, 0.05f, 0}, 0, 4, levelSceneName(4)});
  HarbourCourse c(e);
  c.road({0, 0, -12}, {0, 0, 84}, w);
  c.quay({-32, 82}, {32, 132}, 0, true);
  c.gate("Gate1", {0, 0, 78}, 0, w, 16);

  const float northRow = 124.5f, southRow = 90.5f, first = -24, step = 3.2f;
  const int bays = 15, freeBay = 11;
  c.bayRow({first, 0, northRow}, bays, step, 0, {0.95f, 0.95f, 0.92f, 1});
  c.bayRow({first, 0, southRow}, bays, step, 180, {0.95f, 0.95f, 0.92f, 1});
  for (int i = 0; i < bays; ++i) {
    float x = first + step * static_cast<float>(i);
    if (i != freeBay) c.parkedCar({x, 0, northRow}, (i % 3 == 0) ? 180.0f : 0.0f, i);
    // The south row leaves room for the road coming in.
    if ((x < -6 || x > 6) && i % 4 != 1) c.parkedCar({x, 0, southRow}, (i % 2 == 0) ? 0.0f : 180.0f, i + 5);
  }
  engine::SceneObject& finish = c.finishBay({first + step * freeBay, 0, northRow}, 0);
  for (float x : {-30.0f, 30.0f})
    for (float z = 88; z <= 128; z += 20) c.lamp({x, 0, z}, x < 0 ? 90.0f : -90.0f);
  for (float z = 10; z <= 70; z += 30) c.lamp({-w * 0.5f - 0.9f, 0, z}, 90);
  c.conesAlong({-w * 0.5f, 0, 76}, {-w * 0.5f - 5, 0, 82}, 1.5f);
  c.conesAlong({w * 0.5f, 0, 76}, {w * 0.5f + 5, 0, 82}, 1.5f);
  c.quay({45, 40}, {90, 150}, 0, false);
  for (int i = 0; i < 6; ++i)
    c.container({55 + static_cast<float>(i % 2) * 14, 0, 55 + static_cast<float>(i) * 16}, 0, i, 1 + i % 3);
  c.shore(-220, 220, 200, false, 17);
  connectCourse(flow, finish, c.build({-35, -20}, {35, 135}));
}

}  // namespace scenes
