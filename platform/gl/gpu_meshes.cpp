// Interleaved vertex upload: position, normal, texture coordinate, colour (bytes).
#include "platform/gl/gpu_meshes.h"

#include <cstddef>
#include <vector>

#include "platform/engine.h"

namespace engine {
namespace {

// Packs a mesh's separate vertex lists into one interleaved buffer, stores it with the indices
// under a vertex array, and caches the result by mesh id. Requests come in through get, which
// returns a current upload at once and otherwise checks the mesh, uploads it and may free its
// lists. An entry holds its mesh only weakly, so the cache keeps no mesh alive, and purge drops
// entries whose mesh has expired. Entries own raw GL names, so release has to run before one is
// erased.
struct Vertex {
  float px, py, pz, nx, ny, nz, u, v;
  std::uint8_t r, g, b, a;
};

// Clamped first because casting an out-of-range float to a byte is undefined; the added half
// rounds to nearest, so 0.5 gives 128 and 1.0 gives 255.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

GpuMeshes::~GpuMeshes() {
  for (auto& [id, e] : entries_) release(e);
}

// The pointer leads into the map: inserting other meshes leaves it valid, but it dies when purge
// or a refused new version erases the entry.
const GpuMeshes::Entry* GpuMeshes::get(const MeshRef& mesh) {
  if (!mesh) return nullptr;
  // Looked up first: a mesh that keeps no vertices has none left once it is uploaded.
  if (auto up = entries_.find(mesh->id()); up != entries_.end() && up->second.version == mesh->version())
    return &up->second;
  if (mesh->indices.empty()) return nullptr;
  // A refused version is neither checked nor logged again; a changed version gets a new try.
  if (auto r = rejected_.find(mesh->id()); r != rejected_.end() && r->second == mesh->version()) return nullptr;
  if (!mesh->valid()) {
    // The upload of an earlier, valid version goes too, so the cache holds nothing for a refused
    // mesh.
    if (auto old = entries_.find(mesh->id()); old != entries_.end()) {
      release(old->second);
      entries_.erase(old);
    }
    rejected_[mesh->id()] = mesh->version();
    if (Engine::exists())
      Engine::current().log().error(
          "Mesh '" + mesh->name +
          "' is not drawn: an index points past its vertices or a vertex list has the wrong length");
    return nullptr;
  }
  Entry& e = entries_[mesh->id()];
  e.mesh = mesh;
  upload(*mesh, e);
  // Meshes are made as mutable objects and shared as const ones; the lists of one that
  // asked for it are freed here, where the copy that is drawn now lives.
  if (!mesh->keepVertices) const_cast<Mesh&>(*mesh).releaseVertices();
  return &e;
}

// Reads a normal for each position, and uvs and colors wherever those lists are not empty, so
// their lengths must match; get calls valid() first.
void GpuMeshes::upload(const Mesh& mesh, Entry& e) {
  std::vector<Vertex> data(mesh.positions.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    Vec3 p = mesh.positions[i], n = mesh.normals[i];
    Vec2 uv = mesh.uvs.empty() ? Vec2{} : mesh.uvs[i];
    Color c = mesh.colors.empty() ? Color{} : mesh.colors[i];
    data[i] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  // Names are made once per entry; a later version refills the same buffers.
  if (!e.vao) {
    gl_.GenVertexArrays(1, &e.vao);
    gl_.GenBuffers(1, &e.vertices);
    gl_.GenBuffers(1, &e.indices);
  }
  // Bound before the rest because the vertex array records the index buffer binding and, with each
  // attribute pointer, the array buffer bound at that moment.
  gl_.BindVertexArray(e.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, e.vertices);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indices);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, px)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, nx)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  gl_.EnableVertexAttribArray(3);
  // GL_TRUE maps the bytes 0..255 to 0..1 for the shader.
  gl_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  gl_.BindVertexArray(0);
  e.indexCount = static_cast<GLsizei>(mesh.indices.size());
  e.version = mesh.version();
}

void GpuMeshes::release(Entry& e) {
  // Zeroed names make a second release do nothing.
  if (!e.vao) return;
  gl_.DeleteVertexArrays(1, &e.vao);
  gl_.DeleteBuffers(1, &e.vertices);
  gl_.DeleteBuffers(1, &e.indices);
  e.vao = e.vertices = e.indices = 0;
}

void GpuMeshes::purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
