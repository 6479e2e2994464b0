// The ribbons a line renderer is drawn as: a band on the ground lies flat just above its
// points whatever the camera does, fades in over its first metres, and keeps its width
// and colour; a line facing the view still turns to the eye.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gl/line_pass.h"

namespace {

using engine::LinePass;
using engine::LineRenderer;
using engine::Vec3;

LineRenderer guide(Vec3 from, Vec3 to) {
  LineRenderer line;
  line.setPositionCount(2);
  line.setPosition(0, from);
  line.setPosition(1, to);
  line.startColor = line.endColor = {1, 0.92156863f, 0.015686275f, 1};
  line.startWidth = line.endWidth = 10;
  line.alignment = LineRenderer::Alignment::Ground;
  return line;
}

struct Ribbon {
  std::vector<LinePass::Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

Ribbon build(const LineRenderer& line, Vec3 eye) {
  Ribbon r;
  LinePass::build(line, eye, r.vertices, r.indices);
  return r;
}

float across(const LinePass::Vertex& a, const LinePass::Vertex& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

TEST(LineBand, LiesFlatOnTheGroundSeenFromAnyCamera) {
  LineRenderer line = guide({0, 0.2f, 0}, {0, 0.2f, 100});
  const Vec3 eyes[] = {{0, 3.2f, -8.5f}, {40, 1.5f, 50}, {0, 80, 50}, {0, 0.2f, -5}};
  for (Vec3 eye : eyes) {
    Ribbon r = build(line, eye);
    ASSERT_EQ(r.vertices.size(), 4u);
    ASSERT_EQ(r.indices.size(), 6u);
    for (const auto& v : r.vertices) {
      EXPECT_NEAR(v.y, 0.2f + LinePass::kGroundLift, 1e-5f) << "eye at " << eye.x << "," << eye.y << "," << eye.z;
      EXPECT_NEAR(std::fabs(v.x), 5.0f, 1e-4f);  // the width, across the line on the ground
    }
    EXPECT_NEAR(across(r.vertices[0], r.vertices[1]), 10.0f, 1e-4f);
  }
}

TEST(LineBand, FadesInOverItsFirstMetresAtItsOpacity) {
  LineRenderer line = guide({0, 0, 0}, {0, 0, 100});
  line.opacity = 0.5f;
  line.fadeInDistance = 20;
  Ribbon r = build(line, {0, 3, -8});
  // A pair at the start (clear), one where the fade ends, one at the end.
  ASSERT_EQ(r.vertices.size(), 6u);
  EXPECT_EQ(r.indices.size(), 12u);
  EXPECT_EQ(r.vertices[0].a, 0);
  EXPECT_NEAR(r.vertices[2].z, 20.0f, 1e-4f);
  EXPECT_EQ(r.vertices[2].a, 128);
  EXPECT_EQ(r.vertices[4].a, 128);
  // The colour itself stays the line's.
  EXPECT_EQ(r.vertices[4].r, 255);
  EXPECT_EQ(r.vertices[4].g, 235);
  EXPECT_EQ(r.vertices[4].b, 4);
}

TEST(LineBand, AFadeLongerThanTheLineEndsPartWay) {
  LineRenderer line = guide({0, 0, 0}, {0, 0, 6});
  line.fadeInDistance = 12;
  Ribbon r = build(line, {0, 3, -8});
  ASSERT_EQ(r.vertices.size(), 4u);  // no extra pair beyond the end
  EXPECT_EQ(r.vertices[2].a, 128);
}

TEST(LineBand, StraightUpOrOnePointLongStillGivesABand) {
  // The taxi standing on its stop: both ends on one spot.
  Ribbon same = build(guide({3, 0, 3}, {3, 0, 3}), {0, 3, -8});
  ASSERT_EQ(same.vertices.size(), 4u);
  for (const auto& v : same.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
  LineRenderer one;
  one.setPositionCount(1);
  EXPECT_TRUE(build(one, {}).vertices.empty());
}

TEST(LineBand, ALineFacingTheViewTurnsToTheEye) {
  LineRenderer line = guide({0, 0, 0}, {0, 0, 100});
  line.alignment = LineRenderer::Alignment::View;
  Ribbon fromAbove = build(line, {0, 50, 50});
  Ribbon fromSide = build(line, {50, 0, 50});
  EXPECT_NEAR(fromAbove.vertices[0].y, 0.0f, 1e-4f);            // seen from above: across in x
  EXPECT_NEAR(std::fabs(fromSide.vertices[0].y), 5.0f, 1e-4f);  // from the side: stands up
}

}  // namespace
