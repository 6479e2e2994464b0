// "Level5", Harbour Run: the long one. North 82 m, right and east 50 m, right and south
// 50 m, left and east 50 m, then north 110 m between containers set against alternate
// edges (a slalom), through three gates in all, into a car park where the finish is a
// free bay between parked cars.
#include "scenes/LevelScenes.h"

#include "scenes/levels/HarbourCourse.h"
#include "scenes/levels/LevelFlowPiece.h"

namespace scenes {

void buildLevel5(engine::Engine& e) {
  const float w = 9;
  LevelFlow flow =
      addLevelFlow(e, {5, kLevelTitles[4], "Three gates, a slalom, then park", {0, 0.05f, 0}, 0, 6, levelSceneName(6)});
  HarbourCourse c(e);
  const engine::Vec3 path[] = {{0, 0, -12}, {0, 0, 70}, {50, 0, 70}, {50, 0, 20}, {100, 0, 20}, {100, 0, 132}};
  for (std::size_t i = 0; i + 1 < std::size(path); ++i) c.road(path[i], path[i + 1], w);
  for (std::size_t i = 1; i + 1 < std::size(path); ++i) c.corner(path[i], w);
  c.quay({72, 128}, {128, 168}, 0, true);
  c.gate("Gate1", {25, 0, 70}, 90, w, 12);
  c.gate("Gate2", {50, 0, 45}, 180, w, 12);
  c.gate("Gate3", {100, 0, 118}, 0, w, 12);
  // The slalom: containers against the east, west, east edge.
  const float edge = w * 0.5f - 1.25f;
  c.container({100 + edge, 0, 45}, 0, 0);
  c.container({100 - edge, 0, 70}, 0, 1);
  c.container({100 + edge, 0, 95}, 0, 3);

  const float row = 160, first = 80.4f, step = 3.2f;
  const int bays = 14, freeBay = 10;
  c.bayRow({first, 0, row}, bays, step, 0, {0.95f, 0.95f, 0.92f, 1});
  for (int i = 0; i < bays; ++i)
    if (i != freeBay) c.parkedCar({first + step * static_cast<float>(i), 0, row}, i % 2 ? 0.0f : 180.0f, i + 2);
  engine::SceneObject& finish = c.finishBay({first + step * freeBay, 0, row}, 0);
  for (float x : {74.0f, 126.0f}) c.lamp({x, 0, 140}, x < 100 ? 90.0f : -90.0f);
  for (float z = 10; z <= 60; z += 25) c.lamp({-w * 0.5f - 0.9f, 0, z}, 90);
  for (float z = 30; z <= 110; z += 40) c.lamp({100 + w * 0.5f + 0.9f, 0, z + 10}, -90);
  c.quay({-50, 90}, {60, 130}, 0, false);
  for (int i = 0; i < 8; ++i) c.container({-40 + static_cast<float>(i) * 12, 0, 110}, 90, i, 1 + i % 3);
  c.shore(-220, 320, 210, false, 41);
  connectCourse(flow, finish, c.build({-20, -20}, {130, 170}));
}

}  // namespace scenes
