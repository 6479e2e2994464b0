// "Level2", Tight Turns: a narrow pier, 8 m wide, that zig-zags: north 72 m, a right
// turn east for 40 m, left and north for 50 m, left and west for 40 m, right and north
// to the finish. A gate on each east-west leg; cones on the outside of the corners,
// where a vehicle that comes in too fast goes over the edge.
#include "scenes/LevelScenes.h"

#include "scenes/levels/HarbourCourse.h"
#include "scenes/levels/LevelFlowPiece.h"

namespace scenes {

void buildLevel2(engine::Engine& e) {
  const float w = 8;
  LevelFlow flow =
      addLevelFlow(e, {2, kLevelTitles[1], "Brake before every corner", {0, 0.05f, 0}, 0, 3, levelSceneName(3)});
  HarbourCourse c(e);
  const engine::Vec3 path[] = {{0, 0, -12}, {0, 0, 60}, {40, 0, 60}, {40, 0, 110}, {0, 0, 110}, {0, 0, 180}};
  for (std::size_t i = 0; i + 1 < std::size(path); ++i) c.road(path[i], path[i + 1], w);
  for (std::size_t i = 1; i + 1 < std::size(path); ++i) c.corner(path[i], w);
  c.gate("Gate1", {20, 0, 60}, 90, w, 12);
  c.gate("Gate2", {20, 0, 110}, -90, w, 12);
  engine::SceneObject& finish = c.finishArch({0, 0, 165}, 0, w);
  // Cones round the outside of each corner.
  const float o = w * 0.5f + 0.2f;
  c.conesAlong({-o, 0, 60 - o}, {-o, 0, 60 + o}, 1.6f);
  c.conesAlong({-o, 0, 60 + o}, {o, 0, 60 + o}, 1.6f);
  c.conesAlong({40 + o, 0, 60 - o}, {40 + o, 0, 60 + o}, 1.6f);
  c.conesAlong({40 - o, 0, 60 - o}, {40 + o, 0, 60 - o}, 1.6f);
  c.conesAlong({40 + o, 0, 110 - o}, {40 + o, 0, 110 + o}, 1.6f);
  c.conesAlong({40 - o, 0, 110 + o}, {40 + o, 0, 110 + o}, 1.6f);
  c.conesAlong({-o, 0, 110 - o}, {o, 0, 110 - o}, 1.6f);
  c.conesAlong({-o, 0, 110 - o}, {-o, 0, 110 + o}, 1.6f);
  for (float z = 15; z <= 45; z += 15) c.lamp({-w * 0.5f - 0.9f, 0, z}, 90);
  for (float z = 130; z <= 170; z += 20) c.lamp({w * 0.5f + 0.9f, 0, z}, -90);
  c.quay({-70, 20}, {-30, 140}, 0, false);
  for (int i = 0; i < 5; ++i) c.container({-45, 0, 35 + static_cast<float>(i) * 22}, 90, i + 3, 1 + i % 3);
  c.shore(-220, 220, 230, false, 5);
  connectCourse(flow, finish, c.build({-20, -20}, {60, 185}));
}

}  // namespace scenes
