// The frame: gather the scene and lay out the widgets; stop there when nothing would look
// different from the last frame drawn; else draw the shadow map, clear, draw the solid world, the sky
// in the pixels left over, the see-through meshes and the lines (into the offscreen
// picture below render scale 1, then stretched over the framebuffer), then the widgets on
// top and the platform's overlay over them.
#include "platform/gl/gl_renderer.h"

#include <stb/stb_image_write.h>

#include <cmath>
#include <cstring>

#include "platform/engine.h"
#include "platform/fnv_hash.h"

namespace engine {

std::unique_ptr<GlRenderer> GlRenderer::create(GlApi::Loader loader, std::string& error, const std::string& fontPath) {
  return create(loader, error, FontAtlas::readLater(fontPath));
}

std::unique_ptr<GlRenderer> GlRenderer::create(GlApi::Loader loader, std::string& error,
                                               std::future<FontAtlas::Loaded> font) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  if (!r->init(loader, std::move(font), error)) return nullptr;
  return r;
}

bool GlRenderer::init(GlApi::Loader loader, std::future<FontAtlas::Loaded> font, std::string& error) {
  if (!gl_.load(loader, error)) return false;
  auto text = [&](GLenum what) {
    const auto* s = reinterpret_cast<const char*>(gl_.GetString(what));
    return std::string(s ? s : "?");
  };
  description_ = text(GL_VERSION) + " on " + text(GL_RENDERER);
  meshes_ = std::make_unique<GpuMeshes>(gl_);
  textures_ = std::make_unique<GpuTextures>(gl_);
  shadows_ = std::make_unique<ShadowMap>(gl_, *meshes_);
  world_ = std::make_unique<WorldPass>(gl_, *meshes_, *textures_, *shadows_);
  sky_ = std::make_unique<SkyPass>(gl_);
  lines_ = std::make_unique<LinePass>(gl_);
  ui_ = std::make_unique<UiPass>(gl_, *textures_);
  sceneTarget_ = std::make_unique<SceneTarget>(gl_);
  // The shadow maps (2.3 MB) are made when a view with a sun first needs them: menus have none.
  if (!world_->init(error) || !sky_->init(error) || !lines_->init(error) || !ui_->init(font.get(), error)) return false;
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
  gl_.CullFace(GL_BACK);
  gl_.FrontFace(GL_CW);  // see Mesh: outward cross products look clockwise on screen
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return gl_.GetError() == GL_NO_ERROR || (error = "OpenGL reported an error while starting", false);
}

namespace {

// A frame's signature, to tell a frame that would look the same as the last one drawn.
struct Signature {
  FnvHash h;
  std::uint64_t hash() const { return h.value; }
  void mix(std::uint64_t v) { h.word(v); }
  void mix(float v) { h.number(v); }
  void mix(const void* p) { mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void mix(Vec3 v) { mix(v.x), mix(v.y), mix(v.z); }
  void mix(Color c) { mix(c.r), mix(c.g), mix(c.b), mix(c.a); }
};

std::uint64_t worldSignature(const SceneSnapshot& scene, const FrameLighting& light) {
  Signature s;
  const Camera* cam = scene.camera;
  s.mix(cam);
  if (!cam) return s.hash();  // nothing of the world is drawn
  s.mix(scene.cameraPosition);
  s.mix(scene.cameraRotation.x), s.mix(scene.cameraRotation.y), s.mix(scene.cameraRotation.z),
      s.mix(scene.cameraRotation.w);
  s.mix(cam->fieldOfView), s.mix(cam->nearClip), s.mix(cam->farClip), s.mix(cam->background);
  s.mix(static_cast<std::uint64_t>(light.hasSky));
  for (Vec3 v : {light.zenith, light.horizon, light.ground, light.skyAmbient, light.groundAmbient, light.toSun,
                 light.sunColor, light.fogColor, light.shadowDirection})
    s.mix(v);
  s.mix(light.starCutoff), s.mix(light.fogDensity), s.mix(light.shadowStrength), s.mix(light.shadowRadius);
  for (const MeshItem& m : scene.meshes) {
    s.mix(m.renderer);
    s.mix(m.look);
    const Material& mat = *m.renderer->material;
    s.mix(&mat), s.mix(static_cast<std::uint64_t>(mat.kind)), s.mix(mat.color), s.mix(mat.emissionColor);
    s.mix(mat.mainTexture.get()), s.mix(mat.emissionMap.get()), s.mix(mat.textureScale.x), s.mix(mat.textureScale.y);
  }
  for (const LineRenderer* l : scene.lines) {
    s.mix(l), s.mix(l->startColor), s.mix(l->endColor), s.mix(l->startWidth), s.mix(l->endWidth);
    for (Vec3 p : l->points) s.mix(p);
  }
  return s.hash();
}

}  // namespace

bool GlRenderer::draw(const Engine& engine, int width, int height, float uiSeconds,
                      const std::unordered_set<const SceneObject*>& pressed, const std::vector<OverlayShape>& overlay,
                      bool onlyIfChanged, double secondsSinceDrawn) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  RenderStats previous = stats_;
  stats_ = {};
  scene_.gather(engine);
  FrameLighting light = FrameLighting::from(scene_);
  layout_.build(engine, width, height, uiSeconds);
  ui_->prepare(layout_, pressed, stats_, overlay);
  Signature look;
  look.mix(static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint64_t>(height));
  look.mix(renderScale_);
  std::uint64_t world = worldSignature(scene_, light), widgets = ui_->signature(look.hash());
  if (width != lastWidth_ || height != lastHeight_) {
    lastWidth_ = width;
    lastHeight_ = height;
    redrawsAfterResize_ = 3;
  }
  const Camera* cam = scene_.camera;
  bool worldMayWait = widgets == lastUi_ && pressed.empty() && cam && cam->showpieceFramesPerSecond > 0 &&
                      secondsSinceDrawn * cam->showpieceFramesPerSecond < 0.9;  // a tenth early: whole frames
  if (redrawsAfterResize_ > 0) {
    --redrawsAfterResize_;
  } else if (onlyIfChanged && !warmingUp() && widgets == lastUi_ && (world == lastWorld_ || worldMayWait)) {
    stats_ = previous;
    return false;
  }
  lastWorld_ = world;
  lastUi_ = widgets;
  // Before anything of the frame: the frame then draws over every pixel it touched.
  if (warmUp_) warmUp_->frame(renderScale_ < 1);

  if (!cam) {
    // Only widgets: no world picture to scale, and no clear when a backdrop covers it all.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, width, height);
    if (!ui_->coversScreen(width, height)) {
      gl_.ClearColor(light.horizon.x, light.horizon.y, light.horizon.z, 1);
      gl_.Clear(GL_COLOR_BUFFER_BIT);
    }
    stats_.worldWidth = width;
    stats_.worldHeight = height;
    ui_->submit(width, height, stats_);
    gl_.BindVertexArray(0);
    afterFrame();
    return true;
  }

  float aspect = static_cast<float>(width) / static_cast<float>(height);
  float nearZ = std::max(cam->nearClip, 0.01f), farZ = std::max(cam->farClip, nearZ + 0.1f);
  Mat4 viewProj = Mat4::perspective(std::clamp(cam->fieldOfView, 1.0f, 179.0f), aspect, nearZ, farZ) *
                  Mat4::view(scene_.cameraPosition, scene_.cameraRotation);
  if (!shadowsMade_ && light.shadowStrength > 0.01f) {
    std::string why;
    shadowsMade_ = shadows_->init(why) ? 1 : -1;  // refused: the world is drawn without shadows
  }
  bool shadowed = shadowsMade_ > 0 && shadows_->render(scene_, light, viewProj, stats_);

  // The world's own size: the framebuffer's, or the scaled picture's.
  int worldWidth = width, worldHeight = height;
  bool scaled = false;
  if (renderScale_ < 1) {
    worldWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * renderScale_)));
    worldHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * renderScale_)));
    scaled = sceneTarget_->bind(worldWidth, worldHeight);
    if (!scaled) {
      renderScale_ = 1;  // GL refused the picture: full resolution it is
      worldWidth = width;
      worldHeight = height;
    }
  }
  if (!scaled) gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  stats_.worldWidth = worldWidth;
  stats_.worldHeight = worldHeight;
  gl_.Viewport(0, 0, worldWidth, worldHeight);
  gl_.DepthMask(GL_TRUE);
  // The sky fills every pixel the solid meshes leave, so under a sky only depth is cleared.
  gl_.ClearColor(light.horizon.x, light.horizon.y, light.horizon.z, 1);
  gl_.Clear(light.hasSky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  world_->drawSolid(scene_, viewProj, light, shadowed, stats_);
  if (light.hasSky) sky_->draw(scene_, viewProj, light);
  world_->drawTransparent(scene_, viewProj, light, stats_);
  lines_->draw(scene_, viewProj, stats_);
  if (scaled) {
    sceneTarget_->blitToWindow(width, height);
    gl_.Viewport(0, 0, width, height);
  }

  ui_->submit(width, height, stats_);
  gl_.BindVertexArray(0);
  afterFrame();
  return true;
}

void GlRenderer::afterFrame() {
  if (++frames_ % 120 == 0) {
    meshes_->purge();
    textures_->purge();
  }
}

void GlRenderer::setWarmUp(bool on) {
  if (!on) warmUp_.reset();
  else if (!warmUp_) warmUp_ = std::make_unique<ProgramWarmUp>(gl_, *meshes_, *shadows_, *world_, *sky_, *lines_);
}

void GlRenderer::setRenderScale(float scale) {
  renderScale_ = std::isfinite(scale) ? std::clamp(scale, kSmallestRenderScale, 1.0f) : 1.0f;
  if (renderScale_ >= 1) sceneTarget_->release();
}

std::vector<std::uint8_t> GlRenderer::readPixels(int width, int height) const {
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL's rows start at the bottom.
  std::vector<std::uint8_t> out(raw.size());
  std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(&raw[static_cast<std::size_t>(height - 1 - y) * row], row, &out[static_cast<std::size_t>(y) * row]);
  for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

bool GlRenderer::writePng(const std::string& path, int width, int height) const {
  auto pixels = readPixels(width, height);
  return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace engine
