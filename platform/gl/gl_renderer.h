// Draws a frame of the engine with OpenGL: the sun's shadow map, the active camera's
// view of the world (solid meshes, sky, see-through meshes, line ribbons), then the
// widgets. The world may be drawn at a fraction of the resolution and stretched over the
// window (slow devices spend most of a frame shading pixels); widgets stay sharp.
// Needs a current GL 3.3 core or GLES 3.0 context; knows nothing of windows.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/gl/gpu_meshes.h"
#include "platform/gl/gpu_textures.h"
#include "platform/gl/line_pass.h"
#include "platform/gl/program_warm_up.h"
#include "platform/gl/render_stats.h"
#include "platform/gl/scene_target.h"
#include "platform/gl/sky_pass.h"
#include "platform/gl/ui_layout.h"
#include "platform/gl/ui_pass.h"
#include "platform/gl/world_pass.h"

namespace engine {

class GlRenderer {
 public:
  // Loads GL through `loader` and builds the shaders and the font. nullptr and the reason
  // in `error` when the context lacks something.
  static std::unique_ptr<GlRenderer> create(GlApi::Loader loader, std::string& error,
                                            const std::string& fontPath = FontAtlas::kDefaultFont);
  // The same with the font already on its way (FontAtlas::readLater).
  static std::unique_ptr<GlRenderer> create(GlApi::Loader loader, std::string& error,
                                            std::future<FontAtlas::Loaded> font);
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into the current framebuffer of `width` x `height` pixels. `uiSeconds` moves
  // the panel transitions on; `pressed` are the objects fingers hold down; `overlay` is
  // drawn over every widget. With `onlyIfChanged`, a frame that would look exactly like
  // the last one drawn is not drawn (the framebuffer is left alone): false then; nor is
  // one where only the world moved, nothing is pressed, and the camera's
  // showpieceFramesPerSecond says it is too soon after the last one drawn, which was
  // `secondsSinceDrawn` ago.
  bool draw(const Engine& engine, int width, int height, float uiSeconds,
            const std::unordered_set<const SceneObject*>& pressed = {}, const std::vector<OverlayShape>& overlay = {},
            bool onlyIfChanged = false, double secondsSinceDrawn = 0);
  const RenderStats& stats() const { return stats_; }

  static constexpr float kSmallestRenderScale = 0.25f;
  // The share of the framebuffer's width and height the world is drawn at, clamped to
  // kSmallestRenderScale..1. Below 1 the world goes into an offscreen picture that is
  // stretched over the framebuffer; widgets and the overlay are drawn at full size.
  void setRenderScale(float scale);
  // 1 again if GL could not make the offscreen picture.
  float renderScale() const { return renderScale_; }
  // The widget layout of the last frame drawn.
  const UiLayout& layout() const { return layout_; }
  UiLayout& layout() { return layout_; }
  const FontAtlas& font() const { return ui_->font(); }

  // The framebuffer's pixels, RGBA, rows from the top.
  std::vector<std::uint8_t> readPixels(int width, int height) const;
  // The framebuffer as a PNG file. False if it cannot be written.
  bool writePng(const std::string& path, int width, int height) const;
  const std::string& description() const { return description_; }
  // Something that works less well than it should (no font, a world build the driver
  // refused when a screen first drew with it), for the log; empty if none.
  const std::string& warning() const { return ui_->warning().empty() ? world_->warning() : ui_->warning(); }
  // Whether the shader builds a scene may ask for are made ready on the first screens
  // (ProgramWarmUp). Worth it where the driver's first draw with a build is slow (a
  // browser's WebGL); a software driver holds every build it compiled, about 12 MB more
  // on a menu, for the 40 ms it takes off the first street. Off unless asked for.
  void setWarmUp(bool on);
  // The builds are still being made ready: until then frames are drawn even where
  // nothing changed.
  bool warmingUp() const { return warmUp_ && !warmUp_->done(renderScale_ < 1); }

 private:
  GlRenderer() = default;
  bool init(GlApi::Loader loader, std::future<FontAtlas::Loaded> font, std::string& error);
  void afterFrame();

  GlApi gl_;
  std::unique_ptr<GpuMeshes> meshes_;
  std::unique_ptr<GpuTextures> textures_;
  std::unique_ptr<ShadowMap> shadows_;
  int shadowsMade_ = 0;  // 1 once the shadow map is made, -1 if GL refused it
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<SkyPass> sky_;
  std::unique_ptr<LinePass> lines_;
  std::unique_ptr<UiPass> ui_;
  std::unique_ptr<SceneTarget> sceneTarget_;
  std::unique_ptr<ProgramWarmUp> warmUp_;  // only while asked for
  float renderScale_ = 1;
  SceneSnapshot scene_;
  UiLayout layout_;
  RenderStats stats_;
  std::uint64_t frames_ = 0;
  std::uint64_t lastWorld_ = 0, lastUi_ = 0;  // signatures of the last frame drawn
  // After the drawable changes size the window system may hand over its new buffers a
  // swap or two later: a few frames are drawn whatever their signature says.
  int lastWidth_ = 0, lastHeight_ = 0, redrawsAfterResize_ = 0;
  std::string description_;
};

}  // namespace engine
