// The windowed platform: an SDL window with a GL context (GL 3.3 core, else GLES 3.0),
// the renderer, the sound device, the player's input (keyboard, mouse, touch, game
// controller, accelerometer) turned into the engine's keys, acceleration, pointer state
// and widget presses, and the ads the simulated network shows over the game. Added to the engine as a Subsystem: events
// are read before each frame, the frame is drawn and shown in the draw step, sound is topped up at its end
// (the sound device, controllers and sensors open once the first frame is shown).
//
// The windowed loop:
//   std::string error;
//   auto window = engine::SdlPlatform::create(engine, {}, error);
//   if (!window) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//   engine::SdlPlatform& w = *window;
//   engine.addSubsystem(std::move(window));
//   while (!engine.system().quitRequested()) engine.frame(w.waitForNextFrame());
//   engine.quit();   // closing the window only asks the loop to end
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/ad_presenter.h"
#include "platform/sdl/app_lifecycle.h"
#include "platform/sdl/frame_limiter.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/pointer_router.h"
#include "platform/sdl/render_scale_tuner.h"
#include "platform/sdl/sound_device.h"

namespace engine {

struct WindowOptions {
  std::string title = "Curbside";
  int width = 1280, height = 720;  // landscape
  bool fullscreen = false;
  bool vsync = true;
  double framesPerSecond = 60;
  bool sound = true;
  // Accept a display nobody sees (SDL's offscreen driver): tests and captures. Also
  // accepted when SDL_VIDEODRIVER names that driver.
  bool allowHiddenDisplay = false;
  // Skip desktop GL and ask for GLES 3.0 straight away (as a phone does).
  bool glesOnly = false;
  std::string fontPath = FontAtlas::kDefaultFont;
  // The player answers the full-screen ads with taps (the windowed game without a
  // script); otherwise the ads are only drawn and the simulated user decides.
  bool playerAnswersAds = false;
  // The town is drawn at this share of the window's width and height (0.25 to 1) and
  // stretched over it; widgets stay sharp. 1 draws at full resolution.
  float renderScale = 1;
  // Lower the render scale while frames are heavy and raise it again when they are light
  // (RenderScaleTuner), starting from renderScale; each change is one info line
  // ("Render scale 0.75").
  bool autoRenderScale = false;
  // Make the shader builds a street asks for ready while the first screens show
  // (GlRenderer::setWarmUp): for a browser, whose first draw with a build is slow.
  bool warmUpShaders = false;
};

class SdlPlatform final : public Subsystem {
 public:
  // The window, or nullptr and a one-line reason in `error` (no display, no GL context).
  static std::unique_ptr<SdlPlatform> create(Engine& engine, const WindowOptions& options, std::string& error);
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  void beforeFrame(Engine& engine) override;
  void draw(Engine& engine) override;
  void endOfFrame(Engine& engine) override;

  // Sleeps until the next frame is due; the frame time to pass to Engine::frame. With
  // autoRenderScale, the frame's work also tunes the render scale.
  float waitForNextFrame();
  // The player's quality: frames a second of the window's own clock, and the largest
  // render scale (the tuner's ceiling, or the fixed scale lowered to it). A change of
  // scale is an info line, as the tuner's are.
  void setPace(double framesPerSecond, float scaleCeiling);
  // Draws the present state and writes it to a PNG file (the shown frame is not changed).
  bool screenshot(const std::string& path);
  // Draws the present state and returns its pixels (RGBA, rows from the top).
  std::vector<std::uint8_t> capture();
  int width() const;  // drawable size in pixels
  int height() const;
  void setFullscreen(bool on);
  // Resizes the window (in window units; the drawable may have more pixels) and takes in
  // the resulting size events, so the next frame is drawn at the new size.
  void resize(int windowWidth, int windowHeight);
  bool fullscreen() const;
  // Off: frames run without being drawn (the widgets' transitions still move on). The
  // browser build runs a script's batch of frames so and draws only the last, the one the
  // page shows.
  void setDrawing(bool on) {
    redraw_ = redraw_ || (on && !drawing_);
    drawing_ = on;
  }

  // Whether a game controller is plugged in; its state goes to the engine's input every
  // frame, where the game's on-screen controls read it (vehicle/PadControls).
  bool gamepadConnected() const { return gamepadDevice_.connected(); }
  PointerRouter& pointers() { return router_; }
  AdPresenter& ads() { return ads_; }
  GlRenderer& renderer() { return *renderer_; }
  // Sound opens at the end of the first frame (see openDevices); silent before then.
  bool soundSilent() const { return !sound_ || sound_->silent(); }
  const std::string& description() const { return description_; }
  // Frames drawn and shown since the window opened.
  long framesDrawn() const { return framesDrawn_; }

 private:
  SdlPlatform() = default;
  void handle(Engine& engine, const SDL_Event& e);
  void pointer(Engine& engine, PointerRouter::FingerId id, Uint32 type, float px, float py);
  void applyKeys(Engine& engine);
  void applyTilt(Engine& engine);
  void useRenderScale(float scale);
  void openDevices(Engine& engine);
  void trackPointer(const SDL_Event& e);
  // The renderer's warning, once each time it changes (a build refused at its first use).
  void logWarning(Engine& engine) {
    if (renderer_->warning() == warned_) return;
    warned_ = renderer_->warning();
    if (!warned_.empty()) engine.log().error(warned_);
  }
  // The ads on screen, and the notice while the saved game cannot be written.
  std::vector<OverlayShape> overlay(Engine& engine, int w, int h);
  Vec2 toScreenPixels(float windowX, float windowY) const;
  const UiLayout& currentLayout(Engine& engine);
  Vec2 windowToCanvas(Engine& engine, float x, float y);

  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<SoundDevice> sound_;
  FrameLimiter limiter_;
  std::optional<RenderScaleTuner> scaleTuner_;
  float fixedScale_ = 1;  // the scale asked for, when no tuner moves it
  Gamepad gamepadDevice_;
  PointerRouter router_;
  AdPresenter ads_;
  std::unique_ptr<AppLifecycle> lifecycle_;
  // The engine's pointer state, gathered from this frame's events (screen pixels, y up).
  struct Touch {
    PointerRouter::FingerId id;
    Vec2 at;
  };
  std::vector<Touch> touches_;  // in the order they went down
  Vec2 touchMoved_{}, mouseAt_{}, mouseMoved_{};
  SDL_Sensor* accelerometer_ = nullptr;
  bool wantsSound_ = true;
  bool devicesOpen_ = false;
  std::string description_;
  std::string warned_;
  bool visible_ = true;
  bool drawing_ = true;
  bool layoutFresh_ = false;
  bool keyboard_[4] = {};  // arrow keys held
  bool tiltLeft_ = false, tiltRight_ = false;
  float tilt_ = 0;
  int sleepTimeout_ = -3;
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before it went full screen
  int shots_ = 0;
  long framesDrawn_ = 0;
  static constexpr double kLongestRest = 1.0;  // seconds a resting screen goes undrawn at most
  bool redraw_ = true;                         // draw the next frame even if it looks the same
  double lastDrawn_ = 0;
};

}  // namespace engine
