// Builds meshes in code out of simple solids (boxes, cylinders, cones, spheres,
// planes) and other meshes, each placed with an offset and a rotation and painted with
// a vertex colour. The town's meshes are made this way, and so are static batches: many
// placed copies merged into one mesh so they draw in one call.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace engine {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name);

  // Where the next solids go (relative to the mesh's origin), and their colour.
  void place(Vec3 offset, Quat rotation = {}, Vec3 scale = Vec3::one());
  void color(Color c) { color_ = c; }

  std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv);
  // Corners in order around the face; the face looks towards cross(b - a, c - a).
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // A flat quad from four points (normal from the corners).
  void face(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uv0 = {0, 1}, Vec2 uv1 = {1, 0});

  // A convex polygon facing `outward` (the corners may go either way round).
  void polygon(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs, Vec3 outward);

  // A box; `metresPerTile` > 0 tiles the texture by size, else each face shows it once.
  // Things standing on the ground leave out the face underneath.
  void box(Vec3 center, Vec3 size, float metresPerTile = 0, bool bottom = true);
  // A cylinder standing on `base` along +Y, with a lid on top if `lid`.
  void cylinder(Vec3 base, float radius, float height, int sides, bool lid = true);
  // A flat ring facing up between two radii, at height center.y: a disc with a hole,
  // for floors laid round each other without overlapping. Its edges meet those of a
  // cylinder's lid or another ring with the same number of sides exactly. The texture
  // maps as on a lid of the outer radius.
  void ring(Vec3 center, float inner, float outer, int sides);
  // A cylinder lying along X (a wheel); the caps map the texture as a disc.
  void wheel(Vec3 center, float radius, float width, int sides);
  void cone(Vec3 base, float radius, float height, int sides);
  // A low-poly ball (latitude and longitude bands).
  void ball(Vec3 center, Vec3 radii, int bands, int sides);
  // A horizontal rectangle facing up at height center.y, cut into cells x cells squares
  // where it is wide: what is worked out per vertex (the haze) then holds across it.
  void plane(Vec3 center, float sizeX, float sizeZ, float metresPerTile = 0, int cells = 1);
  // Another mesh at the current placement, tinted by the current colour.
  void append(const Mesh& mesh);

  int vertexCount() const { return static_cast<int>(mesh_->positions.size()); }
  // The finished mesh (bounds computed). The builder starts empty again.
  std::shared_ptr<Mesh> build();

 private:
  Vec3 at(Vec3 p) const { return offset_ + rotation_ * scale(p, scale_); }
  Vec3 turn(Vec3 n) const;
  std::shared_ptr<Mesh> mesh_;
  std::string name_;
  Vec3 offset_{};
  Quat rotation_{};
  Vec3 scale_ = Vec3::one();
  Color color_{1, 1, 1, 1};
};

}  // namespace engine
