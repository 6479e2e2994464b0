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

 private:
  struct Lit {
    ShaderProgram program;
    struct {
      GLint model, normalMatrix, viewProj, texScale, color, emission, cutoff, lit, gloss, toSun, sunColor, skyAmbient,
          groundAmbient, fogColor, fogDensity, fogEnd, camera, mainTex, emissionTex, shadowTex, shadowMatrix,
          shadowStrength, shadowSpread;
    } u{};
    bool build(const GlApi& gl, const char* name, const std::string& defines, std::string& error);
  };
  // What a build of the lit program has compiled in; a bit set indexes programs_.
  static constexpr unsigned kCutout = 1, kGloss = 2, kEmission = 4, kShadows = 8, kBuilds = 16;
  unsigned features(const MeshItem& item) const;
  bool buildProgram(unsigned f, std::string& error);
  Lit* program(unsigned f);  // built on first use; nullptr if it does not build
  void useLighting(Lit& p, const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light);
  void useMaterial(Lit& p, const Material& m);
  void drawItem(Lit& p, const MeshItem& item, RenderStats& stats);
  // Draws `items` in order, switching program and material only when they change.
  void drawAll(const std::vector<const MeshItem*>& items, const SceneSnapshot& scene, const Mat4& viewProj,
               const FrameLighting& light, RenderStats& stats);

  const GlApi& gl_;
  GpuMeshes& meshes_;
  GpuTextures& textures_;
  const ShadowMap& shadows_;
  bool shadowed_ = false;  // the shadow map was drawn this frame
  std::array<Lit, kBuilds> programs_;
  enum class Built : std::uint8_t { No, Yes, Failed };
  std::array<Built, kBuilds> built_{};
  std::string warning_;
  std::vector<const MeshItem*> visible_, transparent_;
};

}  // namespace engine
