// Solid meshes are sorted by (material, mesh) so a material's uniforms and textures are
// set once for all its renderers.
#include "platform/gl/world_pass.h"

#include <algorithm>

#include "platform/gl/shaders.h"

namespace engine {
namespace {

bool seeThrough(const Material& m) { return m.kind == Material::Kind::Transparent; }

float distanceSquared(Vec3 a, Vec3 b) { return dot(a - b, a - b); }

}  // namespace

bool WorldPass::init(std::string& error) {
  if (!lit_.build(gl_, "world", shaders::kWorldVertex, shaders::kWorldFragment, error)) return false;
  u_ = {lit_.uniform("uModel"), lit_.uniform("uNormalMatrix"), lit_.uniform("uViewProj"),
        lit_.uniform("uTexScale"), lit_.uniform("uColor"), lit_.uniform("uEmission"),
        lit_.uniform("uCutoff"), lit_.uniform("uLit"), lit_.uniform("uGloss"),
        lit_.uniform("uToSun"), lit_.uniform("uSunColor"), lit_.uniform("uSkyAmbient"),
        lit_.uniform("uGroundAmbient"), lit_.uniform("uFogColor"), lit_.uniform("uFogDensity"),
        lit_.uniform("uCamera"), lit_.uniform("uMain"), lit_.uniform("uEmissionMap"),
        lit_.uniform("uShadowMap"), lit_.uniform("uShadowMatrix"), lit_.uniform("uShadowStrength")};
  return true;
}

void WorldPass::useLighting(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light) {
  lit_.use();
  lit_.set(u_.viewProj, viewProj);
  lit_.set(u_.toSun, light.toSun);
  lit_.set(u_.sunColor, light.sunColor);
  lit_.set(u_.skyAmbient, light.skyAmbient);
  lit_.set(u_.groundAmbient, light.groundAmbient);
  lit_.set(u_.fogColor, light.fogColor);
  lit_.set(u_.fogDensity, light.fogDensity);
  lit_.set(u_.camera, scene.cameraPosition);
  lit_.set(u_.mainTex, 0);
  lit_.set(u_.emissionTex, 1);
  lit_.set(u_.shadowTex, 2);
  lit_.set(u_.shadowMatrix, shadows_.matrix());
  lit_.set(u_.shadowStrength, shadowed_ ? light.shadowStrength : 0.0f);
  gl_.ActiveTexture(GL_TEXTURE2);
  gl_.BindTexture(GL_TEXTURE_2D, shadows_.texture());
  gl_.ActiveTexture(GL_TEXTURE0);
}

void WorldPass::useMaterial(const Material& m) {
  lit_.set(u_.color, m.color);
  lit_.set(u_.texScale, m.textureScale);
  lit_.set(u_.cutoff, m.kind == Material::Kind::Cutout ? m.getFloat("_Cutoff", 0.5f) : -1.0f);
  bool lit = m.kind != Material::Kind::Unlit && m.kind != Material::Kind::Sky;
  lit_.set(u_.lit, lit ? 1.0f : 0.0f);
  lit_.set(u_.gloss, std::clamp(m.getFloat("_Glossiness"), 0.0f, 1.0f));
  Color e = m.emits() ? m.emissionColor : Color{0, 0, 0, 1};
  lit_.set(u_.emission, Vec3{e.r, e.g, e.b});
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, textures_.get(m.emissionMap));
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, textures_.get(m.mainTexture));
}

void WorldPass::drawItem(const MeshItem& item, RenderStats& stats) {
  const GpuMeshes::Entry* e = meshes_.get(item.renderer->mesh);
  if (!e) return;
  lit_.set(u_.model, item.world);
  lit_.set(u_.normalMatrix, item.world.normalMatrix());
  gl_.BindVertexArray(e->vao);
  gl_.DrawElements(GL_TRIANGLES, e->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  stats.triangles += e->indexCount / 3;
}

void WorldPass::drawSolid(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light, bool shadowed,
                          RenderStats& stats) {
  shadowed_ = shadowed;
  Frustum frustum(viewProj);
  visible_.clear();
  transparent_.clear();
  for (const MeshItem& item : scene.meshes) {
    if (frustum.outside(item.box)) {
      ++stats.meshesCulled;
      continue;
    }
    ++stats.meshesDrawn;
    (seeThrough(*item.renderer->material) ? transparent_ : visible_).push_back(&item);
  }
  std::sort(visible_.begin(), visible_.end(), [](const MeshItem* a, const MeshItem* b) {
    const Material *ma = a->renderer->material.get(), *mb = b->renderer->material.get();
    if (ma != mb) return ma < mb;
    return a->renderer->mesh->id() < b->renderer->mesh->id();
  });
  if (visible_.empty()) return;
  useLighting(scene, viewProj, light);
  const Material* current = nullptr;
  for (const MeshItem* item : visible_) {
    const Material* m = item->renderer->material.get();
    if (m != current) {
      useMaterial(*m);
      current = m;
    }
    drawItem(*item, stats);
  }
}

void WorldPass::drawTransparent(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light,
                                RenderStats& stats) {
  if (transparent_.empty()) return;
  Vec3 eye = scene.cameraPosition;
  std::sort(transparent_.begin(), transparent_.end(), [eye](const MeshItem* a, const MeshItem* b) {
    return distanceSquared(a->box.center(), eye) > distanceSquared(b->box.center(), eye);
  });
  useLighting(scene, viewProj, light);
  gl_.Enable(GL_BLEND);
  gl_.DepthMask(GL_FALSE);
  for (const MeshItem* item : transparent_) {
    useMaterial(*item->renderer->material);
    drawItem(*item, stats);
  }
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
}

}  // namespace engine
