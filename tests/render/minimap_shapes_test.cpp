// The minimap's geometry: the map turns so the heading points up, roads and the route are
// cut to the round face, marks off the face are dropped or pinned to the rim.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl/minimap_shapes.h"

namespace {

using engine::MiniMap;
using engine::MiniMapShapes;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

const UiRect kRect{100, 100, 200, 200};  // face radius 100 canvas units round (200, 200)

MiniMap mapAt(Vec3 center, float heading) {
  MiniMap m;
  m.center = center;
  m.heading = heading;
  m.radius = 100;  // metres: one canvas unit per metre
  return m;
}

float fromMiddle(Vec2 p) { return std::hypot(p.x - 200, p.y - 200); }

TEST(MiniMapShapes, TheHeadingPointsUp) {
  struct Case {
    float heading;
    Vec3 ahead;  // 50 m along the heading from (10, 0, 20)
  };
  const Case cases[] = {{0, {10, 0, 70}}, {90, {60, 0, 20}}, {180, {10, 0, -30}}, {-90, {-40, 0, 20}}};
  for (const Case& c : cases) {
    MiniMap m = mapAt({10, 0, 20}, c.heading);
    Vec2 at = MiniMapShapes::project(m, kRect, c.ahead);
    EXPECT_NEAR(at.x, 200, 1e-3f) << c.heading;
    EXPECT_NEAR(at.y, 250, 1e-3f) << c.heading;
  }
  // Heading 90 (along +x): +z lies to the left.
  Vec2 left = MiniMapShapes::project(mapAt({}, 90), kRect, {0, 0, 30});
  EXPECT_NEAR(left.x, 170, 1e-3f);
  EXPECT_NEAR(left.y, 200, 1e-3f);
}

TEST(MiniMapShapes, RoadsAndRouteAreCutToTheFace) {
  MiniMap m = mapAt({}, 30);
  m.roads = {{{-500, 0}, {500, 0}, 14},       // through the middle: cut at the rim
             {{-500, 300}, {500, 300}, 14}};  // far off: left out
  m.route = {{0, 0, 0}, {0, 0, 400}};
  MiniMapShapes s = MiniMapShapes::of(m, kRect);
  ASSERT_EQ(s.fills.size(), 2u);
  EXPECT_FLOAT_EQ(s.faceRadius, 100);
  for (const auto& f : s.fills)
    for (Vec2 p : f.points) EXPECT_LE(fromMiddle(p), 100.01f);
  EXPECT_EQ(s.fills[1].color.r, m.routeColor.r);  // the route over the roads
}

TEST(MiniMapShapes, MarksOffTheFaceAreDroppedOrPinnedToTheRim) {
  MiniMap m = mapAt({}, 0);
  m.marks = {{{0, 0, 0}, "taxi", {1, 1, 1, 1}, 20, 0, true, false},
             {{300, 0, 0}, "station", {1, 1, 1, 1}, 20, 0, false, false},
             {{300, 0, 0}, "goal", {1, 1, 1, 1}, 20, 0, false, true},
             {{0, 0, 40}, "near", {1, 1, 1, 1}, 20, 0, false, true}};
  MiniMapShapes s = MiniMapShapes::of(m, kRect);
  ASSERT_EQ(s.sprites.size(), 3u);
  EXPECT_EQ(s.sprites[0].sprite, "taxi");
  EXPECT_NEAR(s.sprites[0].at.x, 200, 1e-3f);
  EXPECT_EQ(s.sprites[1].sprite, "goal");  // pinned: to the right, just inside the rim
  EXPECT_NEAR(s.sprites[1].at.x, 290, 1e-3f);
  EXPECT_NEAR(s.sprites[1].at.y, 200, 1e-3f);
  EXPECT_EQ(s.sprites[2].sprite, "near");  // on the face: where it is
  EXPECT_NEAR(s.sprites[2].at.y, 240, 1e-3f);
}

TEST(MiniMapShapes, PointersTurnByTheirHeadingLessTheMaps) {
  MiniMap m = mapAt({}, 40);
  m.marks = {{{}, "taxi", {1, 1, 1, 1}, 20, 40, true, false},
             {{}, "other", {1, 1, 1, 1}, 20, 130, true, false},
             {{}, "flat", {1, 1, 1, 1}, 20, 130, false, false}};
  MiniMapShapes s = MiniMapShapes::of(m, kRect);
  ASSERT_EQ(s.sprites.size(), 3u);
  EXPECT_FLOAT_EQ(s.sprites[0].degreesClockwise, 0);
  EXPECT_FLOAT_EQ(s.sprites[1].degreesClockwise, 90);
  EXPECT_FLOAT_EQ(s.sprites[2].degreesClockwise, 0);
}

TEST(MiniMapShapes, ANoughtRadiusDrawsOnlyTheFace) {
  MiniMap m = mapAt({}, 0);
  m.radius = 0;
  m.roads = {{{-10, 0}, {10, 0}, 5}};
  MiniMapShapes s = MiniMapShapes::of(m, kRect);
  EXPECT_TRUE(s.fills.empty());
  EXPECT_TRUE(s.sprites.empty());
}

}  // namespace
