// The map looks along the sun's direction with an orthographic box centred on a point
// ahead of the camera. The box moves in whole texels, so shadow edges do not crawl as
// the camera drives. A caster is drawn when the space its shadow can sweep, from the
// caster down to the lowest surface of the scene along the sun's direction, meets both
// the map's box and the camera's view. The aim is kept while it still covers the ground
// ahead (the sun turns slowly), so the held map of still casters stays good for many
// frames while driving; copying it is far cheaper than drawing the town's blocks again.
#include "platform/gl/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/fnv_hash.h"
#include "platform/gl/shaders.h"

namespace engine {

ShadowMap::~ShadowMap() {
  release(fbo_, depth_);
  release(heldFbo_, held_);
  endWarmUp();
}

bool ShadowMap::init(std::string& error) {
  startBuild();
  if (!finishBuild(error)) return false;
  endWarmUp();
  if (makeMap(kSize, fbo_, depth_) && makeMap(kSize, heldFbo_, held_)) return true;
  release(fbo_, depth_);
  error = "the shadow map's framebuffer is not complete";
  return false;
}

void ShadowMap::startBuild() { depthOnly_.start(gl_, "shadow", shaders::kShadowVertex, shaders::kShadowFragment); }

bool ShadowMap::buildReady() const { return depthOnly_.ready(); }

bool ShadowMap::finishBuild(std::string& error) {
  using State = ShaderProgram::State;
  startBuild();
  if (depthOnly_.state() == State::Started && depthOnly_.finish(error)) mvp_ = depthOnly_.uniform("uMvp");
  if (depthOnly_.state() == State::Failed && error.empty()) error = "the shadow program did not build";
  return depthOnly_.state() == State::Built;
}

bool ShadowMap::makeMap(int size, GLuint& fbo, GLuint& depth) {
  gl_.GenTextures(1, &depth);
  gl_.BindTexture(GL_TEXTURE_2D, depth);
  // 16 bits: steps of 2.4 mm over the map's 160 m of depth (the polygon offset's units
  // grow with them, to about 1 cm), the same picture in half the memory of 24 bits,
  // which a software driver keeps in 32.
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl_.GenFramebuffers(1, &fbo);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  GLenum none = GL_NONE;
  gl_.DrawBuffers(1, &none);
  gl_.ReadBuffer(GL_NONE);
  bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) release(fbo, depth);
  return complete;
}

void ShadowMap::release(GLuint& fbo, GLuint& depth) {
  if (fbo) gl_.DeleteFramebuffers(1, &fbo);
  if (depth) gl_.DeleteTextures(1, &depth);
  fbo = depth = 0;
}

// Casters are drawn from both sides (thin parts, awnings and signs, throw shadows from
// either), pushed back a little against acne.
void ShadowMap::beginCasters(GLuint fbo, int size) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl_.Viewport(0, 0, size, size);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  gl_.PolygonOffset(2.0f, 4.0f);
  depthOnly_.use();
}

void ShadowMap::endCasters() {
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  gl_.Enable(GL_CULL_FACE);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::warm(const GpuMeshes::Entry& triangle) {
  std::string error;
  if (!finishBuild(error)) return;
  // The small map is of the same kind as the real one, down to its sides being a power
  // of two or not: a software driver compiles its lookups for each kind of texture.
  constexpr int kStandInSize = (kSize & (kSize - 1)) ? 3 : 1;
  if (!fbo_ && !standInFbo_ && !makeMap(kStandInSize, standInFbo_, standInDepth_)) return;
  beginCasters(fbo_ ? fbo_ : standInFbo_, fbo_ ? kSize : kStandInSize);
  depthOnly_.set(mvp_, Mat4{});
  gl_.BindVertexArray(triangle.vao);
  gl_.DrawElements(GL_TRIANGLES, triangle.indexCount, GL_UNSIGNED_INT, nullptr);
  endCasters();
}

void ShadowMap::endWarmUp() { release(standInFbo_, standInDepth_); }

namespace {

// The box around `b` and everything below it along `travel` down to the height `floor`.
Bounds shadowSweep(const Bounds& b, Vec3 travel, float floor) {
  float drop = std::max(b.max.y - floor, 0.0f) / std::max(-travel.y, 0.05f);
  Vec3 far = travel * drop;
  return {{std::min(b.min.x, b.min.x + far.x), std::min(b.min.y, b.min.y + far.y), std::min(b.min.z, b.min.z + far.z)},
          {std::max(b.max.x, b.max.x + far.x), std::max(b.max.y, b.max.y + far.y), std::max(b.max.z, b.max.z + far.z)}};
}

}  // namespace

void ShadowMap::aim(Vec3 d, Vec3 target, float radius) {
  Mat4 view = Mat4::view({}, Quat::lookRotation(d, std::fabs(d.y) > 0.99f ? Vec3::forward() : Vec3::up()));
  Vec3 f = view.transformPoint(target);
  float texel = 2 * radius / kSize;
  f.x = std::round(f.x / texel) * texel;
  f.y = std::round(f.y / texel) * texel;
  float depth = -f.z;
  Mat4 proj = Mat4::ortho(f.x - radius, f.x + radius, f.y - radius, f.y + radius, depth - kDepthRange * 0.5f,
                          depth + kDepthRange * 0.5f);
  lightViewProj_ = proj * view;
  Mat4 bias;
  for (int i = 0; i < 3; ++i) {
    bias.at(i, i) = 0.5f;
    bias.at(i, 3) = 0.5f;
  }
  matrix_ = bias * lightViewProj_;
  box_ = Frustum(lightViewProj_);
  focus_ = target;
  direction_ = d;
  radius_ = radius;
  ++aims_;
}

std::uint64_t ShadowMap::sortCasters(const SceneSnapshot& scene) {
  ++frame_;
  settled_.clear();
  moving_.clear();
  FnvHash held;
  held.word(aims_);
  for (const MeshItem& item : scene.meshes) {
    const MeshRenderer& r = *item.renderer;
    if (!r.castShadows || r.material->kind == Material::Kind::Transparent || r.material->kind == Material::Kind::Sky)
      continue;
    Still& s = still_[&r];
    s.frames = s.seen + 1 == frame_ && s.look == item.look ? std::min(s.frames + 1, kSettleFrames) : 0;
    s.look = item.look;
    s.seen = frame_;
    if (box_.outside(item.box)) continue;
    if (s.frames >= kSettleFrames) {
      settled_.push_back(&item);
      held.word(reinterpret_cast<std::uintptr_t>(&r));
      held.word(s.look);
    } else {
      moving_.push_back(&item);
    }
  }
  // Renderers gone from the scene (or no longer casting) are forgotten.
  for (auto it = still_.begin(); it != still_.end();) it = it->second.seen == frame_ ? std::next(it) : still_.erase(it);
  return held.value;
}

bool ShadowMap::draw(const MeshItem& item, RenderStats& stats) {
  const GpuMeshes::Entry* e = meshes_.get(item.renderer->mesh);
  if (!e) return false;
  depthOnly_.set(mvp_, lightViewProj_ * item.world);
  gl_.BindVertexArray(e->vao);
  gl_.DrawElements(GL_TRIANGLES, e->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  return true;
}

bool ShadowMap::render(const SceneSnapshot& scene, const FrameLighting& light, const Mat4& viewProj,
                       RenderStats& stats) {
  if (light.shadowStrength <= 0.01f || !scene.camera) return false;
  Vec3 d = light.shadowDirection;
  // Focus on the ground ahead of the camera, where the player looks.
  Vec3 ahead = scene.cameraRotation * Vec3::forward();
  ahead.y = 0;
  ahead = length(ahead) > 0.01f ? normalized(ahead) : Vec3{};
  const float radius = light.shadowRadius, slack = radius * kFocusSlack;
  Vec3 target = scene.cameraPosition + ahead * (radius * 0.6f);
  target.y = 0;
  Vec3 drift = target - focus_;
  if (aims_ == 0 || dot(d, direction_) < kSunSlack || radius != radius_) {
    aim(d, target, radius);
  } else if (dot(drift, drift) > slack * slack) {
    // Driving on: the new focus leads the ground ahead by nearly the slack, so it is kept
    // for twice as long.
    aim(d, target + normalized(drift) * (slack * 0.9f), radius);
  }
  std::uint64_t held = sortCasters(scene);
  float lowest = 0;  // the lowest surface a shadow can fall on
  for (const MeshItem& item : scene.meshes) lowest = std::min(lowest, item.box.min.y);

  bool redraw = held != heldSignature_;
  beginCasters(redraw ? heldFbo_ : fbo_, kSize);
  if (redraw) {
    // Every still caster in the box, seen or not: the view may turn while this map is kept.
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
    for (const MeshItem* item : settled_) draw(*item, stats);
    heldSignature_ = held;
  }
  Frustum inView(viewProj);
  auto shadowInView = [&](const MeshItem& item) { return !inView.outside(shadowSweep(item.box, d, lowest)); };
  if (settled_.empty()) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
  } else {
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, heldFbo_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    gl_.BlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    for (const MeshItem* item : settled_) stats.shadowsDrawn += shadowInView(*item) ? 1 : 0;
  }
  for (const MeshItem* item : moving_)
    if (shadowInView(*item) && draw(*item, stats)) ++stats.shadowsDrawn;
  endCasters();
  return true;
}

}  // namespace engine
