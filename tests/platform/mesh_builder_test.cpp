// Flat pieces from MeshBuilder. A ring covers just the band between its radii, faces up,
// and its edges meet a lid inside it and another ring round it vertex for vertex (a floor
// laid in bands shows no cracks). A plane cut into cells covers what the whole plane
// covers, facing up, with its texture running on across the cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "platform/mesh_builder.h"

namespace {

using engine::Vec3;

// Area of the mesh's triangles as seen from above; negative where a triangle faces down.
float upwardArea(const engine::Mesh& m) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
    area += engine::cross(b - a, c - a).y / 2;
  }
  return area;
}

// The corners of upward faces on the circle of radius `r` at height 0.5.
std::set<std::tuple<float, float>> cornersAt(const engine::Mesh& m, float r) {
  std::set<std::tuple<float, float>> out;
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    Vec3 p = m.positions[i];
    if (std::fabs(std::hypot(p.x, p.z) - r) < 1e-4f && p.y == 0.5f && m.normals[i].y == 1) out.insert({p.x, p.z});
  }
  return out;
}

TEST(MeshBuilderRing, CoversTheBandBetweenItsRadiiFacingUp) {
  const int sides = 32;
  const float inner = 5, outer = 26;
  engine::MeshBuilder b("band");
  b.ring({0, 0.5f, 0}, inner, outer, sides);
  auto band = b.build();
  ASSERT_TRUE(band->valid());
  // The band between two regular polygons of `sides` corners.
  float polygon = 0.5f * sides * std::sin(2 * engine::kPi / sides);
  EXPECT_NEAR(upwardArea(*band), polygon * (outer * outer - inner * inner), 0.01f);
  for (std::size_t i = 0; i < band->positions.size(); ++i) {
    float r = std::hypot(band->positions[i].x, band->positions[i].z);
    EXPECT_TRUE(std::fabs(r - inner) < 1e-4f || std::fabs(r - outer) < 1e-4f) << r;
    EXPECT_FLOAT_EQ(band->positions[i].y, 0.5f);
    EXPECT_FLOAT_EQ(band->normals[i].y, 1);
    EXPECT_GE(std::min(band->uvs[i].x, band->uvs[i].y), 0);
    EXPECT_LE(std::max(band->uvs[i].x, band->uvs[i].y), 1);
  }

  // A lid inside and a ring round it share its edges exactly.
  engine::MeshBuilder lid("middle"), round("round");
  lid.cylinder({0, 0.25f, 0}, inner, 0.25f, sides);
  round.ring({0, 0.5f, 0}, outer, 30, sides);
  auto middle = lid.build(), outside = round.build();
  EXPECT_EQ(cornersAt(*band, inner), cornersAt(*middle, inner));
  EXPECT_EQ(cornersAt(*band, outer), cornersAt(*outside, outer));
  EXPECT_EQ(cornersAt(*band, inner).size(), static_cast<std::size_t>(sides));
}

TEST(MeshBuilderPlane, CutIntoCellsCoversTheSamePlaneWithTheSameTexture) {
  engine::MeshBuilder whole("whole"), cut("cut");
  whole.plane({10, -0.5f, 20}, 120, 80, 8);
  cut.plane({10, -0.5f, 20}, 120, 80, 8, 4);
  auto one = whole.build(), cells = cut.build();
  ASSERT_TRUE(cells->valid());
  EXPECT_EQ(cells->indices.size(), 4u * 4u * 6u);
  EXPECT_EQ(one->indices.size(), 6u);
  // Both lie on the plane facing up, and the texture (eight metres a tile) is the same
  // function of the place: u grows with x from the low-x edge, v from the high-z edge.
  const Vec3 corner{10 - 60, -0.5f, 20 - 40};
  for (const auto* m : {one.get(), cells.get()}) {
    EXPECT_NEAR(upwardArea(*m), 120 * 80, 0.01f);
    for (std::size_t i = 0; i < m->positions.size(); ++i) {
      Vec3 p = m->positions[i];
      EXPECT_FLOAT_EQ(p.y, -0.5f);
      EXPECT_FLOAT_EQ(m->normals[i].y, 1);
      EXPECT_NEAR(m->uvs[i].x, (p.x - corner.x) / 8, 1e-4f);
      EXPECT_NEAR(m->uvs[i].y, (80 - (p.z - corner.z)) / 8, 1e-4f);
    }
  }
}

}  // namespace
