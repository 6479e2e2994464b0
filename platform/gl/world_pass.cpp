// Software rasterisers shade every pixel that passes the depth test, so the order of
// solid meshes matters more than state changes: nearest first. Uniforms of the light
// are set when a program is first used in the pass, a material's when it changes.
#include "platform/gl/world_pass.h"

#include <algorithm>

#include "platform/gl/shaders.h"

namespace engine {
namespace {

bool glow(const Material& m) { return m.kind == Material::Kind::Glow; }
bool seeThrough(const Material& m) { return m.kind == Material::Kind::Transparent || glow(m); }
bool cutout(const Material& m) { return m.kind == Material::Kind::Cutout; }

float distanceSquared(Vec3 a, Vec3 b) { return dot(a - b, a - b); }

}  // namespace

bool WorldPass::Lit::finish(std::string& error) {
  if (!program.finish(error)) return false;
  const ShaderProgram& p = program;
  // Uniforms a build leaves out have no location (-1): setting them does nothing.
  u = {p.uniform("uModel"),         p.uniform("uNormalMatrix"),  p.uniform("uViewProj"),    p.uniform("uTexScale"),
       p.uniform("uColor"),         p.uniform("uEmission"),      p.uniform("uCutoff"),      p.uniform("uLit"),
       p.uniform("uGloss"),         p.uniform("uToSun"),         p.uniform("uSunColor"),    p.uniform("uSkyAmbient"),
       p.uniform("uGroundAmbient"), p.uniform("uFogColor"),      p.uniform("uFogDensity"),  p.uniform("uFogEnd"),
       p.uniform("uCamera"),        p.uniform("uMain"),          p.uniform("uEmissionMap"), p.uniform("uShadowMap"),
       p.uniform("uShadowMatrix"),  p.uniform("uShadowStrength")};
  return true;
}

// Every build is made when a material first needs it, or by the warm-up before that: the
// first screen shows widgets only, and a build it does not draw with would only hold it back
// (on a first start, with nothing in the driver's shader cache, by tens of milliseconds).
bool WorldPass::init(std::string&) { return true; }

void WorldPass::startBuild(unsigned f) {
  if (f >= kBuilds || programs_[f].program.state() != ShaderProgram::State::Idle) return;
  std::string defines, name = "world";
  for (auto [bit, word] :
       {std::pair{kCutout, "CUTOUT"}, {kGloss, "GLOSS"}, {kEmission, "EMISSION"}, {kShadows, "SHADOWS"}})
    if (f & bit) {
      defines += std::string("#define ") + word + "\n";
      name += std::string(" ") + word;
    }
  programs_[f].program.start(gl_, name.c_str(), shaders::kWorldVertex, shaders::kWorldFragment, defines);
}

bool WorldPass::buildReady(unsigned f) const { return f >= kBuilds || programs_[f].program.ready(); }

bool WorldPass::finishBuild(unsigned f, std::string& error) { return programs_[f].finish(error); }

WorldPass::Lit* WorldPass::program(unsigned f) {
  using State = ShaderProgram::State;
  startBuild(f);
  if (programs_[f].program.state() == State::Started) {
    std::string error;
    if (!finishBuild(f, error) && warning_.empty()) warning_ = error;
  }
  return programs_[f].program.state() == State::Built ? &programs_[f] : nullptr;
}

unsigned WorldPass::features(const MeshItem& item) const {
  const Material& m = *item.renderer->material;
  // Beyond the map's box the lookup would say "in the sun" anyway.
  unsigned f = shadowed_ && item.renderer->receiveShadows && shadows_.reaches(item.box) ? kShadows : 0;
  if (cutout(m)) f |= kCutout;
  if (m.getFloat("_Glossiness") > 0) f |= kGloss;
  if (m.emits() && !glow(m)) f |= kEmission;  // a glow's keyword only switches it on
  return f;
}

void WorldPass::useLighting(Lit& p, const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light) {
  const ShaderProgram& s = p.program;
  s.use();
  s.set(p.u.viewProj, viewProj);
  s.set(p.u.toSun, light.toSun);
  s.set(p.u.sunColor, light.sunColor);
  s.set(p.u.skyAmbient, light.skyAmbient);
  s.set(p.u.groundAmbient, light.groundAmbient);
  s.set(p.u.fogColor, light.fogColor);
  s.set(p.u.fogDensity, light.fogDensity);
  s.set(p.u.fogEnd, scene.camera ? std::max(scene.camera->farClip, 1.0f) : 1000.0f);
  s.set(p.u.camera, scene.cameraPosition);
  s.set(p.u.mainTex, 0);
  s.set(p.u.emissionTex, 1);
  s.set(p.u.shadowTex, 2);
  s.set(p.u.shadowMatrix, shadows_.matrix());
  s.set(p.u.shadowStrength, light.shadowStrength);
  gl_.ActiveTexture(GL_TEXTURE2);
  gl_.BindTexture(GL_TEXTURE_2D, shadows_.texture());
  gl_.ActiveTexture(GL_TEXTURE0);
}

void WorldPass::useMaterial(Lit& p, const Material& m) {
  const ShaderProgram& s = p.program;
  s.set(p.u.color, m.color);
  s.set(p.u.texScale, m.textureScale);
  s.set(p.u.cutoff, m.getFloat("_Cutoff", 0.5f));
  bool lit = m.kind != Material::Kind::Unlit && m.kind != Material::Kind::Sky && !glow(m);
  s.set(p.u.lit, lit ? 1.0f : 0.0f);
  s.set(p.u.gloss, std::clamp(m.getFloat("_Glossiness"), 0.0f, 1.0f));
  Color e = m.emits() ? m.emissionColor : Color{0, 0, 0, 1};
  s.set(p.u.emission, Vec3{e.r, e.g, e.b});
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, textures_.get(m.emissionMap));
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, textures_.get(m.mainTexture));
}

void WorldPass::drawItem(Lit& p, const MeshItem& item, RenderStats& stats) {
  const GpuMeshes::Entry* e = meshes_.get(item.renderer->mesh);
  if (!e) return;
  drawMesh(p, *e, item.world);
  ++stats.drawCalls;
  stats.triangles += e->indexCount / 3;
}

void WorldPass::drawMesh(Lit& p, const GpuMeshes::Entry& mesh, const Mat4& world) {
  p.program.set(p.u.model, world);
  p.program.set(p.u.normalMatrix, world.normalMatrix());
  gl_.BindVertexArray(mesh.vao);
  gl_.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void WorldPass::drawAll(const std::vector<const MeshItem*>& items, const SceneSnapshot& scene, const Mat4& viewProj,
                        const FrameLighting& light, RenderStats& stats) {
  Lit* current = nullptr;
  std::array<bool, kBuilds> ready{};  // the light's uniforms are set
  const Material* material = nullptr;
  for (const MeshItem* item : items) {
    const Material& m = *item->renderer->material;
    unsigned f = features(*item);
    Lit* wanted = program(f);
    if (!wanted) continue;  // a build the driver refused: its meshes are left out
    if (wanted != current) {
      current = wanted;
      if (ready[f]) {
        current->program.use();
      } else {
        useLighting(*current, scene, viewProj, light);
        ready[f] = true;
      }
      material = nullptr;
    }
    if (&m != material) {
      useMaterial(*current, m);
      material = &m;
    }
    drawItem(*current, *item, stats);
  }
}

void WorldPass::drawSolid(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light, bool shadowed,
                          RenderStats& stats) {
  shadowed_ = shadowed;
  Frustum frustum(viewProj);
  visible_.clear();
  transparent_.clear();
  for (const MeshItem& item : scene.meshes) {
    const Material& m = *item.renderer->material;
    if (glow(m) && !m.emits()) continue;  // a light that is off
    if (frustum.outside(item.box)) {
      ++stats.meshesCulled;
      continue;
    }
    ++stats.meshesDrawn;
    (seeThrough(m) ? transparent_ : visible_).push_back(&item);
  }
  Vec3 eye = scene.cameraPosition;
  // Nearest box first; a box the camera is inside counts as nearest.
  auto nearness = [eye](const MeshItem* i) {
    Vec3 c{std::clamp(eye.x, i->box.min.x, i->box.max.x), std::clamp(eye.y, i->box.min.y, i->box.max.y),
           std::clamp(eye.z, i->box.min.z, i->box.max.z)};
    return distanceSquared(c, eye);
  };
  std::sort(visible_.begin(), visible_.end(),
            [&](const MeshItem* a, const MeshItem* b) { return nearness(a) < nearness(b); });
  drawAll(visible_, scene, viewProj, light, stats);
}

void WorldPass::drawTransparent(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light,
                                RenderStats& stats) {
  if (transparent_.empty()) return;
  Vec3 eye = scene.cameraPosition;
  std::sort(transparent_.begin(), transparent_.end(), [eye](const MeshItem* a, const MeshItem* b) {
    return distanceSquared(a->box.center(), eye) > distanceSquared(b->box.center(), eye);
  });
  // Glows add up in any order, so they go last, after the blended ones far to near.
  auto glows = std::stable_partition(transparent_.begin(), transparent_.end(),
                                     [](const MeshItem* i) { return !glow(*i->renderer->material); });
  std::vector<const MeshItem*> added(glows, transparent_.end());
  transparent_.erase(glows, transparent_.end());
  blend(Blend::Over);
  drawAll(transparent_, scene, viewProj, light, stats);
  if (!added.empty()) {
    blend(Blend::Add);
    drawAll(added, scene, viewProj, light, stats);
  }
  blend(Blend::None);
}

// See-through meshes are drawn without writing depth, so those behind still show.
void WorldPass::blend(Blend b) {
  if (b == Blend::Add) {
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // The frame's usual blend, also while blending is off: a driver may tell its
    // programs apart by the blend they were set up with.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  b == Blend::None ? gl_.Disable(GL_BLEND) : gl_.Enable(GL_BLEND);
  gl_.DepthMask(b == Blend::None ? GL_TRUE : GL_FALSE);
}

void WorldPass::warm(unsigned f, Blend b, const GpuMeshes::Entry& triangle) {
  Lit* p = f < kBuilds ? program(f) : nullptr;
  if (!p) return;
  useLighting(*p, SceneSnapshot{}, Mat4{}, FrameLighting{});
  useMaterial(*p, warmMaterial_);
  blend(b);
  drawMesh(*p, triangle, Mat4{});
  blend(Blend::None);
}

}  // namespace engine
