// Draws the mesh renderers of the frame: the solid ones sorted by material and mesh
// (few state changes), then the see-through ones from back to front, lit by the sun
// through the shadow map. Renderers whose box is outside the view are not drawn.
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
  void useLighting(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light);
  void useMaterial(const Material& m);
  void drawItem(const MeshItem& item, RenderStats& stats);

  const GlApi& gl_;
  GpuMeshes& meshes_;
  GpuTextures& textures_;
  const ShadowMap& shadows_;
  bool shadowed_ = false;  // the shadow map was drawn this frame
  ShaderProgram lit_;
  struct {
    GLint model, normalMatrix, viewProj, texScale, color, emission, cutoff, lit, gloss, toSun, sunColor,
        skyAmbient, groundAmbient, fogColor, fogDensity, camera, mainTex, emissionTex, shadowTex, shadowMatrix,
        shadowStrength;
  } u_{};
  std::vector<const MeshItem*> visible_, transparent_;
};

}  // namespace engine
