// Meshes: bounds for culling, smooth normals, and a check that the index list fits.
#include <atomic>

#include "platform/render.h"

namespace engine {
namespace {
// Gives each constructed mesh its own id and keeps the data derived from its vertex lists. The
// lists are filled from outside, so changed() has to follow an edit to refresh the bounds and
// raise the version. Once releaseVertices() has emptied the lists, the bounds remain.
std::uint64_t nextMeshId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Mesh::Mesh() : id_(nextMeshId()) {}
Mesh::Mesh(std::string n) : name(std::move(n)), id_(nextMeshId()) {}
// The copy takes a new id, and its version and released count are not taken over from the source.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      positions(o.positions),
      normals(o.normals),
      uvs(o.uvs),
      colors(o.colors),
      indices(o.indices),
      keepVertices(o.keepVertices),
      bounds_(o.bounds_),
      id_(nextMeshId()) {}

void Mesh::changed() {
  ++version_;
  releasedTriangles_ = 0;
  if (positions.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a real point; starting from zero would stretch the box to the origin.
  bounds_ = {positions[0], positions[0]};
  for (auto p : positions) {
    bounds_.min = {std::min(bounds_.min.x, p.x), std::min(bounds_.min.y, p.y), std::min(bounds_.min.z, p.z)};
    bounds_.max = {std::max(bounds_.max.x, p.x), std::max(bounds_.max.y, p.y), std::max(bounds_.max.z, p.z)};
  }
}

void Mesh::releaseVertices() {
  // Counted first, while the indices are still there.
  releasedTriangles_ = triangleCount();
  // Swapped with empty lists: clear() alone would keep the capacity.
  std::vector<Vec3>().swap(positions);
  std::vector<Vec3>().swap(normals);
  std::vector<Vec2>().swap(uvs);
  std::vector<Color>().swap(colors);
  std::vector<std::uint32_t>().swap(indices);
}

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), Vec3{});
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index out of range is left out of the sums.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Unnormalised: larger triangles weigh more.
    Vec3 n = cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex that no triangle uses has a zero sum and gets up.
  for (auto& n : normals) n = length(n) > 0 ? normalized(n) : Vec3::up();
}

// Normals are required; uvs and colours may be missing, but not partly filled.
bool Mesh::valid() const {
  std::size_t n = positions.size();
  if (normals.size() != n || (!uvs.empty() && uvs.size() != n) || (!colors.empty() && colors.size() != n)) return false;
  if (indices.size() % 3) return false;
  for (auto i : indices)
    if (i >= n) return false;
  return true;
}

}  // namespace engine
