// The sun's shadow map: the depth of every shadow caster as seen from the sun, over a
// square of ground around the part of the town in front of the camera. Lit surfaces
// compare their own depth from the sun with it: further away means something is in
// between, so only ambient light reaches them. Only casters whose shadow can fall in
// the camera's view are drawn into it, and only surfaces inside its box look it up.
// Casters that have kept still for a while (the town's buildings, a parked car) are held
// in a second map drawn only when they or the map's aim change; each frame starts from
// a copy of it and draws just the moving casters on top.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/frame_lighting.h"
#include "platform/gl/frustum.h"
#include "platform/gl/gpu_meshes.h"
#include "platform/gl/render_stats.h"
#include "platform/gl/shader_program.h"

namespace engine {

class ShadowMap {
 public:
  static constexpr int kSize = 768;  // texels along each side (9.4 cm of ground each in a town)
  static constexpr float kDepthRange = 160;
  // Drawn frames a caster keeps its place and mesh before it is held with the still ones.
  static constexpr int kSettleFrames = 90;
  // The map keeps its aim while the ground ahead of the camera stays within this share
  // of its radius of the focus (3 m in a town) and the sun turns less than about a tenth
  // of a degree.
  static constexpr float kFocusSlack = 1.0f / 12;
  static constexpr float kSunSlack = 0.9999985f;  // the cosine of that angle

  ShadowMap(const GlApi& gl, GpuMeshes& meshes) : gl_(gl), meshes_(meshes) {}
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();
  // Builds the depth-only program (if the warm-up has not) and makes the map.
  bool init(std::string& error);

  // Draws into the map the casters whose shadow can fall inside the camera's view
  // `viewProj`. False (and nothing drawn) when the sun throws no shadows.
  bool render(const SceneSnapshot& scene, const FrameLighting& light, const Mat4& viewProj, RenderStats& stats);
  // Whether a surface inside `worldBox` can be in a shadow of the last map drawn; one
  // outside the map's box is in full sun.
  bool reaches(const Bounds& worldBox) const { return !box_.outside(worldBox); }
  // World position to (u, v, depth) in the map, each 0..1.
  const Mat4& matrix() const { return matrix_; }
  // The map; before it is made, the warm-up's small one (or none).
  GLuint texture() const { return depth_ ? depth_ : standInDepth_; }
  Vec3 focus() const { return focus_; }

  // For the warm-up (ProgramWarmUp): hands the program to the driver, says whether
  // finishing it would wait, and draws `triangle` once as a caster is drawn, into the map
  // or, before there is one, into a small map of the same kind that stands in for it
  // until endWarmUp() gives it back.
  void startBuild();
  bool buildReady() const;
  void warm(const GpuMeshes::Entry& triangle);
  void endWarmUp();

 private:
  const GlApi& gl_;
  GpuMeshes& meshes_;
  bool finishBuild(std::string& error);
  bool makeMap(int size, GLuint& fbo, GLuint& depth);  // false (nothing kept) if GL refuses it
  void release(GLuint& fbo, GLuint& depth);
  void beginCasters(GLuint fbo, int size);
  void endCasters();
  struct Still {
    std::uint64_t look = 0;  // mesh and place
    int frames = 0;          // drawn frames unchanged
    std::uint32_t seen = 0;  // the last frame it cast
  };
  // Points the map along the sun's travel `d` at `target`, in whole texels.
  void aim(Vec3 d, Vec3 target, float radius);
  // Sorts this frame's casters inside the box into still and moving ones; returns the
  // signature of the still ones.
  std::uint64_t sortCasters(const SceneSnapshot& scene);
  bool draw(const MeshItem& item, RenderStats& stats);

  ShaderProgram depthOnly_;
  GLint mvp_ = -1;
  GLuint fbo_ = 0, depth_ = 0;
  GLuint standInFbo_ = 0, standInDepth_ = 0;
  GLuint heldFbo_ = 0, held_ = 0;  // the still casters alone
  std::uint64_t heldSignature_ = 0;
  std::uint64_t aims_ = 0;  // counts the aims, so a new one draws the held map again
  Vec3 direction_{};
  float radius_ = 0;
  Mat4 lightViewProj_;
  Mat4 matrix_;
  Frustum box_{Mat4{}};
  Vec3 focus_{};
  std::uint32_t frame_ = 0;
  std::unordered_map<const MeshRenderer*, Still> still_;
  std::vector<const MeshItem*> settled_, moving_;
};

}  // namespace engine
