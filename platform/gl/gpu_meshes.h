// Meshes uploaded to the GPU, keyed by the mesh's identity and re-uploaded when its
// version changes. An upload is dropped once its mesh is gone. A mesh that keeps no
// vertices (`Mesh::keepVertices`) gives up its lists once it is uploaded.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/gl/gl_api.h"
#include "platform/render.h"

namespace engine {

class GpuMeshes {
 public:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t version = 0;
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };

  explicit GpuMeshes(const GlApi& gl) : gl_(gl) {}
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;
  ~GpuMeshes();

  // The upload of `mesh` (made or refreshed now if needed); nullptr for an invalid mesh,
  // which is reported once in the error log.
  const Entry* get(const MeshRef& mesh);
  // Frees uploads whose mesh no longer exists.
  void purge();
  std::size_t size() const { return entries_.size(); }

 private:
  void upload(const Mesh& mesh, Entry& e);
  void release(Entry& e);
  const GlApi& gl_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::unordered_map<std::uint64_t, std::uint64_t> rejected_;  // mesh id -> version refused
};

}  // namespace engine
