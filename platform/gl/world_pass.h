// Draws the mesh renderers of the frame: the solid ones front to back (so hidden pixels
// fail the depth test before they are shaded), then the see-through ones back to
// front, lit by the sun through the shadow map. Renderers whose box is outside the
// view are not drawn. Each material is drawn by the build of the lit program that has
// just what it needs (cutout, highlight, emission, and the shadow lookup while the sun
// throws shadows and the mesh is inside the shadow map's box); only the cutout builds
// may discard.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/gl/frame_lighting.h"
#include "platform/gl/frustum.h"
#include "platform/gl/gpu_meshes.h"
#include "platform/gl/gpu_textures.h"
#include "platform/gl/render_stats.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/shadow_map.h"

namespace engine {

class WorldPass {
 public:
  WorldPass(const GlApi& gl, GpuMeshes& meshes, GpuTextures& textures, const ShadowMap& shadows)
      : gl_(gl), meshes_(meshes), textures_(textures), shadows_(shadows) {}
  bool init(std::string& error);
  // `shadowed`: the shadow map holds this frame's casters.
  void drawSolid(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light, bool shadowed,
                 RenderStats& stats);
  void drawTransparent(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light,
                       RenderStats& stats);
  // The first build the driver refused, if any (its meshes are not drawn).
  const std::string& warning() const { return warning_; }

  // What a build of the lit program has compiled in; a bit set indexes the builds.
  static constexpr unsigned kCutout = 1, kGloss = 2, kEmission = 4, kShadows = 8, kBuilds = 16;
  // How a draw blends: solid meshes not at all, see-through ones over what is behind
  // them, glows added to it.
  enum class Blend { None, Over, Add };
  // For the warm-up (ProgramWarmUp): hands build `f` to the driver without waiting for it.
  void startBuild(unsigned f);
  // Finishing build `f` would not wait (see ShaderProgram::ready).
  bool buildReady(unsigned f) const;
  // Draws `triangle` once with build `f`, set up as a material of that kind is drawn
  // (the shadow map bound for a shadowed build), into the bound framebuffer.
  void warm(unsigned f, Blend blend, const GpuMeshes::Entry& triangle);

 private:
  struct Lit {
    ShaderProgram program;
    struct {
      GLint model, normalMatrix, viewProj, texScale, color, emission, cutoff, lit, gloss, toSun, sunColor, skyAmbient,
          groundAmbient, fogColor, fogDensity, fogEnd, camera, mainTex, emissionTex, shadowTex, shadowMatrix,
          shadowStrength;
    } u{};
    bool finish(std::string& error);
  };
  unsigned features(const MeshItem& item) const;
  bool finishBuild(unsigned f, std::string& error);
  Lit* program(unsigned f);  // built on first use; nullptr if it does not build
  void blend(Blend b);
  void useLighting(Lit& p, const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light);
  void useMaterial(Lit& p, const Material& m);
  void drawItem(Lit& p, const MeshItem& item, RenderStats& stats);
  void drawMesh(Lit& p, const GpuMeshes::Entry& mesh, const Mat4& world);
  // Draws `items` in order, switching program and material only when they change.
  void drawAll(const std::vector<const MeshItem*>& items, const SceneSnapshot& scene, const Mat4& viewProj,
               const FrameLighting& light, RenderStats& stats);

  const GlApi& gl_;
  GpuMeshes& meshes_;
  GpuTextures& textures_;
  const ShadowMap& shadows_;
  bool shadowed_ = false;  // the shadow map was drawn this frame
  std::array<Lit, kBuilds> programs_;
  std::string warning_;
  std::vector<const MeshItem*> visible_, transparent_;
  Material warmMaterial_{"warm-up"};  // a plain lit material: white, untextured
};

}  // namespace engine
