// Draws the mesh renderers of the frame: the solid ones front to back (so hidden pixels
// fail the depth test before they are shaded), then the see-through ones back to
// front, lit by the sun through the shadow map. Renderers whose box is outside the
// view are not drawn. Cutout materials use their own program: only it may discard.
#pragma once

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
  void drawTransparent(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light, RenderStats& stats);

 private:
  struct Lit {
    ShaderProgram program;
    struct {
      GLint model, normalMatrix, viewProj, texScale, color, emission, cutoff, lit, gloss, toSun, sunColor,
          skyAmbient, groundAmbient, fogColor, fogDensity, camera, mainTex, emissionTex, shadowTex, shadowMatrix,
          shadowStrength;
    } u{};
    bool build(const GlApi& gl, const char* name, const std::string& defines, std::string& error);
  };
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
  Lit plain_, cutout_;
  std::vector<const MeshItem*> visible_, transparent_;
};

}  // namespace engine
