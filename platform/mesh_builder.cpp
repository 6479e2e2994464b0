// Solids are emitted face by face with flat normals (a low-poly look) except for the
// round sides of cylinders and balls, which are smooth.
#include "platform/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Builds one mesh out of simple solids, flat pieces and copies of other meshes. The shape methods
// work out corners in local space and send them through vertex(), which places each one and stores
// it with its normal, texture coordinate and the current colour; triangle() and quad() then join
// the returned indices. Placement and colour are applied as a vertex is stored, so they must be
// set before the shape is added. The solids wind their triangles counter-clockwise as seen from
// outside. build() hands the mesh over and begins an empty one, so indices from before it mean
// nothing afterwards.
MeshBuilder::MeshBuilder(std::string name) : mesh_(std::make_shared<Mesh>(name)), name_(std::move(name)) {}

// Replaces the whole placement rather than adding to the previous one; vertices already stored
// stay where they are.
void MeshBuilder::place(Vec3 offset, Quat rotation, Vec3 s) {
  offset_ = offset;
  rotation_ = rotation;
  scale_ = s;
}

// With scale (2, 1, 1) a normal along (1, 1, 0) becomes (0.5, 1, 0) before it is rotated and
// brought back to unit length. An axis scaled to zero drops its component instead of dividing by
// zero.
Vec3 MeshBuilder::turn(Vec3 n) const {
  // Normals take the inverse scale so they stay square to stretched faces.
  Vec3 k{scale_.x != 0 ? n.x / scale_.x : 0, scale_.y != 0 ? n.y / scale_.y : 0, scale_.z != 0 ? n.z / scale_.z : 0};
  return normalized(rotation_ * k);
}

// The four lists grow together, so one index addresses the same vertex in each of them; the new
// index is read from the length of the positions.
std::uint32_t MeshBuilder::vertex(Vec3 p, Vec3 n, Vec2 uv) {
  mesh_->positions.push_back(at(p));
  mesh_->normals.push_back(turn(n));
  mesh_->uvs.push_back(uv);
  mesh_->colors.push_back(color_);
  return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
}

// The corners must follow one another around the outline, since the quad is split along the
// diagonal from a to c.
void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  triangle(a, b, c);
  triangle(a, c, d);
}

// The normal comes from a, b and c, so the corners must run counter-clockwise as seen from the
// front. uv0 belongs to a and uv1 to the opposite corner c.
void MeshBuilder::face(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uv0, Vec2 uv1) {
  Vec3 n = normalized(cross(b - a, c - a));
  // C++ leaves the order in which these arguments are evaluated open, so the four vertices may be
  // stored in any order; the returned indices still name the right corners.
  quad(vertex(a, n, {uv0.x, uv0.y}), vertex(b, n, {uv1.x, uv0.y}), vertex(c, n, {uv1.x, uv1.y}),
       vertex(d, n, {uv0.x, uv1.y}));
}

// Takes the corners in either direction: the first three are compared with `outward`, and the
// winding is reversed if they face away from it. Those three must not lie on one line, or the test
// tells nothing. Too few corners, or a different number of texture coordinates, adds nothing.
void MeshBuilder::polygon(const std::vector<Vec3>& p, const std::vector<Vec2>& uvs, Vec3 outward) {
  if (p.size() < 3 || uvs.size() != p.size()) return;
  bool flip = dot(cross(p[1] - p[0], p[2] - p[0]), outward) < 0;
  Vec3 n = normalized(outward);
  std::vector<std::uint32_t> v;
  for (std::size_t i = 0; i < p.size(); ++i) v.push_back(vertex(p[i], n, uvs[i]));
  // A fan from corner 0, which suits convex outlines: five corners give (0,1,2), (0,2,3) and
  // (0,3,4).
  for (std::size_t i = 1; i + 1 < v.size(); ++i) flip ? triangle(v[0], v[i + 1], v[i]) : triangle(v[0], v[i], v[i + 1]);
}

void MeshBuilder::box(Vec3 c, Vec3 size, float tile, bool bottom) {
  Vec3 h = size * 0.5f;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
  for (Vec3 n : normals) {
    if (n.y < 0 && !bottom) continue;
    // u across the face and v up it (for walls), with cross(u, v) = n.
    Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : cross(Vec3::up(), n);
    Vec3 v = cross(n, u);
    // The axes are unit vectors along x, y or z, so each dot product picks one half size, and fabs
    // drops the sign of axes that point the negative way. For size (4, 2, 6) and the +x face, hu =
    // 3, hv = 1 and hn = 2; a tile of 2 then repeats the texture 3 times across and once up.
    float hu = std::fabs(dot(u, h)), hv = std::fabs(dot(v, h)), hn = std::fabs(dot(n, h));
    Vec3 centre = c + n * hn;
    float tu = tile > 0 ? 2 * hu / tile : 1, tv = tile > 0 ? 2 * hv / tile : 1;
    Vec3 a = centre - u * hu - v * hv, b = centre + u * hu - v * hv, cc = centre + u * hu + v * hv,
         d = centre - u * hu + v * hv;
    // Texture rows run down: the top of a wall takes v = 0.
    quad(vertex(a, n, {0, tv}), vertex(b, n, {tu, tv}), vertex(cc, n, {tu, 0}), vertex(d, n, {0, 0}));
  }
}

// The side is open at the bottom; only the top can be closed, by `lid`.
void MeshBuilder::cylinder(Vec3 base, float r, float height, int sides, bool lid) {
  sides = std::max(sides, 3);
  std::uint32_t first = static_cast<std::uint32_t>(mesh_->positions.size());
  // One column more than there are sides: the last lies on the first but has u = 1, so the final
  // side does not run the texture backwards to 0.
  for (int i = 0; i <= sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    Vec3 n{std::sin(a), 0, std::cos(a)};
    float u = static_cast<float>(i) / static_cast<float>(sides);
    vertex(base + n * r, n, {u, 1});
    vertex(base + n * r + Vec3{0, height, 0}, n, {u, 0});
  }
  for (int i = 0; i < sides; ++i) {
    std::uint32_t a = first + static_cast<std::uint32_t>(i) * 2;
    // Each column holds its bottom vertex, then its top one, so a + 2 and a + 3 are the next
    // column's pair.
    quad(a, a + 2, a + 3, a + 1);
  }
  if (!lid) return;
  Vec3 n = Vec3::up(), centre = base + Vec3{0, height, 0};
  // The lid has vertices of its own, because the rim's side vertices carry outward normals and the
  // lid needs upward ones. Its texture is laid flat, so the ring needs no repeated column and
  // wraps with the modulo below.
  std::uint32_t mid = vertex(centre, n, {0.5f, 0.5f});
  std::uint32_t ring = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    vertex(centre + Vec3{std::sin(a) * r, 0, std::cos(a) * r}, n,
           {0.5f + std::sin(a) * 0.5f, 0.5f - std::cos(a) * 0.5f});
  }
  for (int i = 0; i < sides; ++i)
    triangle(mid, ring + static_cast<std::uint32_t>(i), ring + static_cast<std::uint32_t>((i + 1) % sides));
}

void MeshBuilder::ring(Vec3 center, float inner, float outer, int sides) {
  sides = std::max(sides, 3);
  // An inner radius of 0 gives a full disc, and one above `outer` is cut back to it.
  inner = std::clamp(inner, 0.0f, outer);
  std::uint32_t first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int i = 0; i < sides; ++i) {
    // The same angles as a lid's, so the edges of neighbours meet vertex for vertex.
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    float s = std::sin(a), c = std::cos(a);
    // Dividing by `outer` puts the outer edge on the circle that touches the texture's borders.
    // With inner 1 and outer 2, angle 0 gives (0.5, 0.25) and (0.5, 0).
    for (float r : {inner, outer})
      vertex(center + Vec3{s * r, 0, c * r}, Vec3::up(), {0.5f + s * 0.5f * r / outer, 0.5f - c * 0.5f * r / outer});
  }
  for (int i = 0; i < sides; ++i) {
    std::uint32_t a = first + static_cast<std::uint32_t>(i) * 2,
                  b = first + static_cast<std::uint32_t>((i + 1) % sides) * 2;
    quad(a, a + 1, b + 1, b);  // inner, outer, next outer, next inner: facing up, as a lid does
  }
}

// The axle lies along x, and `c` is the middle of the wheel, with half the width on either side.
void MeshBuilder::wheel(Vec3 c, float r, float width, int sides) {
  sides = std::max(sides, 3);
  float hw = width * 0.5f;
  auto rim = [&](float a) { return Vec3{0, std::cos(a), std::sin(a)}; };
  std::uint32_t first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int i = 0; i <= sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    Vec3 n = rim(a);
    float u = static_cast<float>(i) / static_cast<float>(sides);
    // The tread samples the texture's outer ring (its tyre).
    vertex(c + n * r + Vec3{-hw, 0, 0}, n, {u, 0.02f});
    vertex(c + n * r + Vec3{hw, 0, 0}, n, {u, 0.02f});
  }
  for (int i = 0; i < sides; ++i) {
    std::uint32_t a = first + static_cast<std::uint32_t>(i) * 2;
    quad(a, a + 2, a + 3, a + 1);
  }
  for (int side = 0; side < 2; ++side) {
    Vec3 n{side ? 1.0f : -1.0f, 0, 0};
    Vec3 centre = c + n * hw;
    std::uint32_t mid = vertex(centre, n, {0.5f, 0.5f});
    std::uint32_t ring = static_cast<std::uint32_t>(mesh_->positions.size());
    for (int i = 0; i < sides; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
      Vec3 d = rim(a);
      // The outer face shows the texture upright; the inner one mirrored.
      float uu = side ? d.z : -d.z;
      vertex(centre + d * r, n, {0.5f + uu * 0.5f, 0.5f - d.y * 0.5f});
    }
    for (int i = 0; i < sides; ++i) {
      std::uint32_t a = ring + static_cast<std::uint32_t>(i), b = ring + static_cast<std::uint32_t>((i + 1) % sides);
      // The rim angle runs counter-clockwise as seen from +x, so the disc on the -x side needs its
      // triangles reversed to face outwards.
      side ? triangle(mid, a, b) : triangle(mid, b, a);
    }
  }
}

void MeshBuilder::cone(Vec3 base, float r, float height, int sides) {
  sides = std::max(sides, 3);
  Vec3 tip = base + Vec3{0, height, 0};
  // Makes the normal square to the side: going up by `height` moves inwards by r, and -r + height
  // * (r / height) = 0. The lower limit keeps a flat cone from dividing by zero.
  float slope = r / std::max(height, 1e-3f);
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    float am = (a0 + a1) * 0.5f;
    Vec3 p0 = base + Vec3{std::sin(a0) * r, 0, std::cos(a0) * r};
    Vec3 p1 = base + Vec3{std::sin(a1) * r, 0, std::cos(a1) * r};
    // Taken at the angle halfway between the two base corners and shared by all three vertices,
    // which makes the side flat; neighbouring sides therefore cannot share vertices.
    Vec3 n = normalized(Vec3{std::sin(am), slope, std::cos(am)});
    triangle(vertex(p0, n, {0, 1}), vertex(p1, n, {1, 1}), vertex(tip, n, {0.5f, 0}));
  }
  std::uint32_t mid = vertex(base, {0, -1, 0}, {0.5f, 0.5f});
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    // The later angle comes first here, so that the base faces down.
    triangle(mid, vertex(base + Vec3{std::sin(a1) * r, 0, std::cos(a1) * r}, {0, -1, 0}, {1, 0}),
             vertex(base + Vec3{std::sin(a0) * r, 0, std::cos(a0) * r}, {0, -1, 0}, {0, 0}));
  }
}

void MeshBuilder::ball(Vec3 c, Vec3 radii, int bands, int sides) {
  bands = std::max(bands, 2);
  sides = std::max(sides, 3);
  std::uint32_t first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int b = 0; b <= bands; ++b) {
    float lat = kPi * static_cast<float>(b) / static_cast<float>(bands);  // 0 at the top
    for (int s = 0; s <= sides; ++s) {
      float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
      Vec3 d{std::sin(lat) * std::sin(lon), std::cos(lat), std::sin(lat) * std::cos(lon)};
      // Dividing by the radii gives the true normal of a stretched ball; the direction from the
      // centre would be right only with equal radii.
      Vec3 n = normalized(Vec3{d.x / radii.x, d.y / radii.y, d.z / radii.z});
      vertex(c + scale(d, radii), n,
             {static_cast<float>(s) / static_cast<float>(sides), static_cast<float>(b) / static_cast<float>(bands)});
    }
  }
  auto row = static_cast<std::uint32_t>(sides + 1);
  for (int b = 0; b < bands; ++b)
    for (int s = 0; s < sides; ++s) {
      std::uint32_t a = first + static_cast<std::uint32_t>(b) * row + static_cast<std::uint32_t>(s);
      // The bands at the poles close to a point: one triangle per side there.
      if (b > 0) triangle(a, a + row + 1, a + 1);
      // With 2 bands and 3 sides the top band adds only this triangle and the bottom band only the
      // other, 6 in all.
      if (b < bands - 1) triangle(a, a + row, a + row + 1);
    }
}

// A larger `cells` only divides the same rectangle more finely; the texture still repeats by
// `tile`, or once if that is not positive.
void MeshBuilder::plane(Vec3 c, float sx, float sz, float tile, int cells) {
  float hx = sx * 0.5f, hz = sz * 0.5f;
  float tu = tile > 0 ? sx / tile : 1, tv = tile > 0 ? sz / tile : 1;
  Vec3 n = Vec3::up();
  int k = std::max(cells, 1);
  auto first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (int i = 0; i <= k; ++i)
    for (int j = 0; j <= k; ++j) {
      float u = static_cast<float>(i) / static_cast<float>(k), v = static_cast<float>(j) / static_cast<float>(k);
      vertex(c + Vec3{-hx + sx * u, 0, -hz + sz * v}, n, {tu * u, tv * (1 - v)});
    }
  // Hides the at() that vertex() uses for placing points. With k = 2 there are 9 vertices, and
  // at(1, 2) is first + 5.
  auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(i * (k + 1) + j); };
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
}

// Colours and texture coordinates must be either absent or given for every position. Missing
// colours count as the default Color, missing normals as up.
void MeshBuilder::append(const Mesh& m) {
  auto first = static_cast<std::uint32_t>(mesh_->positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    Color c = m.colors.empty() ? Color{} : m.colors[i];
    Color tinted{c.r * color_.r, c.g * color_.g, c.b * color_.b, c.a * color_.a};
    mesh_->positions.push_back(at(m.positions[i]));
    mesh_->normals.push_back(turn(i < m.normals.size() ? m.normals[i] : Vec3::up()));
    mesh_->uvs.push_back(m.uvs.empty() ? Vec2{} : m.uvs[i]);
    mesh_->colors.push_back(tinted);
  }
  // The copied indices count from the start of `m`: with 8 vertices already here, its index 2
  // becomes 10.
  for (auto i : m.indices) mesh_->indices.push_back(first + i);
}

std::shared_ptr<Mesh> MeshBuilder::build() {
  auto done = std::move(mesh_);
  // The lists grew by doubling; a town's worth of room to spare is megabytes.
  done->positions.shrink_to_fit();
  done->normals.shrink_to_fit();
  done->uvs.shrink_to_fit();
  done->colors.shrink_to_fit();
  done->indices.shrink_to_fit();
  done->changed();
  // The name, placement and colour carry over to the next mesh.
  mesh_ = std::make_shared<Mesh>(name_);
  return done;
}

}  // namespace engine
