// Window and context set-up, the event pump, and the mapping of the player's devices
// onto the engine's input: arrow keys, A/D as a stand-in for tilting the phone, the
// mouse as one more finger, controllers through the same widgets a finger presses, and
// the pointer state (fingers and mouse, with their movement this frame).
#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/display_loss.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "platform/pad_reading.h"

namespace engine {
namespace {

bool driverIsHidden(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool requestedByEnvironment(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && driver && std::strcmp(asked, driver) == 0;
}

void contextAttributes(bool es) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

std::optional<Key> arrow(SDL_Keycode k) {
  switch (k) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(Engine& engine, const WindowOptions& options, std::string& error) {
  // Rasterised while the display and the context open (a good share of the start).
  auto font = FontAtlas::readLater(options.fontPath);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The game reads keys, never typed text: without this, opening the display reads the
  // locale's whole compose table (thousands of dead-key sequences, about 10 ms of the
  // start). A compose table the player chose is kept.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("No display to open the game's window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->engine_ = &engine;
  p->limiter_ = FrameLimiter(options.framesPerSecond);
  p->ads_ = AdPresenter(options.playerAnswersAds);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driverIsHidden(driver) && !options.allowHiddenDisplay && !requestedByEnvironment(driver)) {
    error = "No display to open the game's window on: set DISPLAY (or WAYLAND_DISPLAY), or run under Xvfb";
    return nullptr;  // the destructor shuts SDL down again
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                 std::max(options.width, 1), std::max(options.height, 1)};
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Made the screen's size from the start: without a window manager nobody would resize
    // it, and SDL would report the screen's size for a window that is smaller.
    if (SDL_Rect screen; SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) place = screen;
  }
  std::string why;
  for (bool es : {false, true}) {
    if (!es && options.glesOnly) continue;
    contextAttributes(es);
    p->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!p->window_) {
      why = SDL_GetError();
      continue;
    }
    p->context_ = SDL_GL_CreateContext(p->window_);
    if (p->context_) break;
    why = SDL_GetError();
    SDL_DestroyWindow(p->window_);
    p->window_ = nullptr;
  }
  if (!p->context_) {
    error = "Could not open a window with OpenGL 3.3 or OpenGL ES 3.0 (" + why + ")";
    return nullptr;
  }
  if (options.vsync) SDL_GL_SetSwapInterval(1);  // may be refused (virtual displays): the limiter paces anyway
  p->renderer_ = GlRenderer::create(SDL_GL_GetProcAddress, error, std::move(font));
  if (!p->renderer_) {
    error = "Could not start drawing: " + error;
    return nullptr;
  }
  p->description_ = std::string(driver ? driver : "?") + ", " + p->renderer_->description();
  p->renderer_->setRenderScale(options.renderScale);
  p->renderer_->setWarmUp(options.warmUpShaders);
  p->fixedScale_ = p->renderer_->renderScale();
  if (options.autoRenderScale) p->scaleTuner_.emplace(p->renderer_->renderScale());
  p->logWarning(engine);
  p->wantsSound_ = options.sound;
  p->lifecycle_ = std::make_unique<AppLifecycle>(engine);
  if (driver && std::strcmp(driver, "x11") == 0) DisplayLoss::watch(engine);
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  engine.system().mobilePlatform = true;
#endif
  return p;
}

// Sound, controllers and the motion sensor wait until the first frame is on screen: the
// first screen makes no sound and takes no pad, and opening them (the sound server, the
// device scan) would hold the player's first sight of the game back.
void SdlPlatform::openDevices(Engine& engine) {
  devicesOpen_ = true;
  // Controllers and sensors are extras: without them the game still plays by touch and keys.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
  if (!wantsSound_) return;
  std::string why;
  sound_ = SoundDevice::open(why);
  if (sound_->silent()) engine.log().info("No sound device (" + why + "): the game plays silently");
}

SdlPlatform::~SdlPlatform() {
  lifecycle_.reset();  // before SDL's events go
  DisplayLoss::stopWatching();
  router_.cancelAll();
  sound_.reset();
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  renderer_.reset();  // needs the context
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int SdlPlatform::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(w, 1);
}

int SdlPlatform::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(h, 1);
}

bool SdlPlatform::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPlatform::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  if (!on) {
    SDL_SetWindowFullscreen(window_, 0);
    if (windowed_.w > 0) {  // back where it was, whoever resized it for full screen
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  // The window takes the screen's size itself first, as at start, in case no window
  // manager does it for the full-screen request.
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) == 0 && screen.w > 0 &&
      screen.h > 0) {
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::resize(int windowWidth, int windowHeight) {
  if (fullscreen()) setFullscreen(false);
  SDL_SetWindowSize(window_, windowWidth, windowHeight);
  SDL_PumpEvents();
}

const UiLayout& SdlPlatform::currentLayout(Engine& engine) {
  // Laid out afresh for the first pointer event of a frame: last frame's layout may name
  // objects destroyed since.
  if (!layoutFresh_) {
    renderer_->layout().build(engine, width(), height(), 0);
    layoutFresh_ = true;
  }
  return renderer_->layout();
}

Vec2 SdlPlatform::windowToCanvas(Engine& engine, float x, float y) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const UiLayout& layout = currentLayout(engine);
  return layout.toCanvas(x * static_cast<float>(width()) / std::max(ww, 1),
                         y * static_cast<float>(height()) / std::max(wh, 1));
}

void SdlPlatform::pointer(Engine& engine, PointerRouter::FingerId id, Uint32 type, float x, float y) {
  Vec2 at = windowToCanvas(engine, x, y);
  const UiLayout& layout = currentLayout(engine);
  // Ads lie over the game: a press they take never reaches its widgets.
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
    if (!ads_.down(engine, at, layout.canvasSize())) router_.down(id, at, layout);
  } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
    ads_.up(engine, at, layout.canvasSize());
    router_.up(id, at, layout);  // a finger that pressed a widget before the ad came lifts cleanly
  } else {
    router_.move(id, at, layout);
  }
}

Vec2 SdlPlatform::toScreenPixels(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(width()) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(height()) / static_cast<float>(std::max(wh, 1));
  return {x * sx, static_cast<float>(height()) - y * sy};
}

void SdlPlatform::trackPointer(const SDL_Event& e) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  auto fw = static_cast<float>(ww), fh = static_cast<float>(wh);
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      {
        Vec2 at = toScreenPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        Vec2 before = toScreenPixels(static_cast<float>(e.motion.x - e.motion.xrel),
                                     static_cast<float>(e.motion.y - e.motion.yrel));
        mouseMoved_ = mouseMoved_ + (at - before);
        mouseAt_ = at;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID)
        mouseAt_ = toScreenPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      PointerRouter::FingerId id{e.tfinger.touchId, e.tfinger.fingerId};
      Vec2 at = toScreenPixels(e.tfinger.x * fw, e.tfinger.y * fh);
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
      if (e.type == SDL_FINGERDOWN) {
        if (it == touches_.end()) touches_.push_back({id, at});
      } else if (it != touches_.end()) {
        if (it == touches_.begin()) touchMoved_ = touchMoved_ + (at - it->at);
        if (e.type == SDL_FINGERUP) touches_.erase(it);
        else it->at = at;
      }
      break;
    }
    default: break;
  }
}

void SdlPlatform::handle(Engine& engine, const SDL_Event& e) {
  trackPointer(e);
  if (lifecycle_ && lifecycle_->handle(e)) return;
  switch (e.type) {
    case SDL_QUIT:
      // The loop ends; the app then calls Engine::quit, so behaviours hear it once.
      engine.system().quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        router_.cancelAll();
        touches_.clear();
        std::fill(std::begin(keyboard_), std::end(keyboard_), false);
        tiltLeft_ = tiltRight_ = false;
      } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        visible_ = false;
      } else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        visible_ = true;
        redraw_ = true;  // what was shown may be gone
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        redraw_ = true;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode k = e.key.keysym.sym;
      if (auto a = arrow(k)) keyboard_[static_cast<int>(*a)] = down;
      if (k == SDLK_a) tiltLeft_ = down;
      if (k == SDLK_d) tiltRight_ = down;
      if (down && !e.key.repeat) {
        if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) setFullscreen(!fullscreen());
        if (k == SDLK_F12) {
          std::string path = "curbside-" + std::to_string(++shots_) + ".png";
          if (screenshot(path)) engine.log().info("Screenshot written to " + path);
        }
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointer(engine, PointerRouter::kMouse, e.type, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        pointer(engine, PointerRouter::kMouse, e.type, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      pointer(engine, {e.tfinger.touchId, e.tfinger.fingerId}, e.type, e.tfinger.x * static_cast<float>(ww),
              e.tfinger.y * static_cast<float>(wh));
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: gamepadDevice_.handle(e); break;
    case SDL_SENSORUPDATE:
      if (accelerometer_ && e.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
        // SDL reports m/s^2 along the device's natural axes, the reaction to gravity
        // (+z lying face up); the game reads units of g along the screen's axes with
        // -z lying face up, as phones' own engines report it.
        const float* d = e.sensor.data;
        float g = SDL_STANDARD_GRAVITY;
        Vec3 a{-d[0] / g, -d[1] / g, -d[2] / g};
        switch (SDL_GetDisplayOrientation(0)) {
          case SDL_ORIENTATION_LANDSCAPE: a = {-a.y, a.x, a.z}; break;
          case SDL_ORIENTATION_LANDSCAPE_FLIPPED: a = {a.y, -a.x, a.z}; break;
          default: break;
        }
        engine.input().setAcceleration(a);
      }
      break;
    default: break;
  }
}

void SdlPlatform::applyKeys(Engine& engine) {
  for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
    int i = static_cast<int>(k);
    engine.input().setDeviceKey(k, keyboard_[i]);
  }
}

void SdlPlatform::applyTilt(Engine& engine) {
  if (accelerometer_) return;  // a real one reports by itself
  // A/D (and a controller's stick) lean the phone that is not there, smoothly.
  float stick = readDriverPad(engine.input().pad()).steer;
  float target = (tiltRight_ ? 0.5f : 0.0f) - (tiltLeft_ ? 0.5f : 0.0f) + stick * 0.5f;
  // A phone lying still is left to whoever else sets it (a script's `tilt`).
  if (target == 0 && tilt_ == 0) return;
  float k = std::min(1.0f, engine.clock().unscaledDeltaTime * 8.0f);
  tilt_ += (std::clamp(target, -0.7f, 0.7f) - tilt_) * k;
  if (std::fabs(tilt_) < 1e-4f && target == 0) tilt_ = 0;
  float x = tilt_;
  engine.input().setAcceleration({x, 0, -std::sqrt(std::max(0.0f, 1 - x * x))});
}

void SdlPlatform::beforeFrame(Engine& engine) {
  layoutFresh_ = false;
  // A full-screen ad coming up takes the screen: fingers on the game are lifted.
  ads_.update(engine);
  if (ads_.takeCameUp()) router_.cancelAll();
  touchMoved_ = mouseMoved_ = {};
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(engine, e);
  Input& input = engine.input();
  input.setMouse(mouseAt_, mouseMoved_);
  if (touches_.empty()) input.setTouches(0, {}, {});
  else input.setTouches(static_cast<int>(touches_.size()), touches_.front().at, touchMoved_);
  input.setDevicePad(gamepadDevice_.read());
  applyKeys(engine);
  applyTilt(engine);
  System& sys = engine.system();
  sys.screenWidth = width();
  sys.screenHeight = height();
  if (sys.sleepTimeout != sleepTimeout_) {
    sleepTimeout_ = sys.sleepTimeout;
    sleepTimeout_ == -1 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

std::vector<OverlayShape> SdlPlatform::overlay(Engine& engine, int w, int h) {
  const Vec2 canvas = UiLayout::canvasFor(w, h);
  std::vector<OverlayShape> shapes = ads_.shapes(engine, canvas);
  // The player must know that what they win now will be gone at the next start.
  if (const std::string& why = engine.prefs().whyNotSaving(); !why.empty()) {
    OverlayShape notice;
    notice.rect = {0, canvas.y - 44, canvas.x, 44};
    notice.color = {0.55f, 0.08f, 0.05f, 0.85f};
    notice.text = "Your progress is not being saved: " + why;
    notice.fontSize = 22;
    shapes.push_back(std::move(notice));
  }
  return shapes;
}

void SdlPlatform::draw(Engine& engine) {
  if (!visible_) return;  // nobody would see it
  ads_.update(engine);
  int w = width(), h = height();
  if (!drawing_) {
    renderer_->layout().build(engine, w, h, engine.clock().unscaledDeltaTime);
    return;
  }
  // A screen where nothing moved is not drawn again (a phone's battery), but at least
  // once a second in case something changed that the renderer cannot see.
  double now = engine.clock().unscaledTime;
  bool due = redraw_ || now - lastDrawn_ >= kLongestRest;
  if (!renderer_->draw(engine, w, h, engine.clock().unscaledDeltaTime, router_.pressedObjects(), overlay(engine, w, h),
                       !due, now - lastDrawn_))
    return;
  SDL_GL_SwapWindow(window_);
  logWarning(engine);
  redraw_ = false;
  lastDrawn_ = now;
  ++framesDrawn_;
}

float SdlPlatform::waitForNextFrame() {
  float dt = limiter_.wait();
  if (!scaleTuner_) return dt;
  if (auto scale = scaleTuner_->frame(dt, limiter_.busySeconds())) useRenderScale(*scale);
  return dt;
}

void SdlPlatform::setPace(double framesPerSecond, float scaleCeiling) {
  limiter_.setFramesPerSecond(framesPerSecond);
  if (scaleTuner_) {
    if (auto scale = scaleTuner_->setCeiling(scaleCeiling)) useRenderScale(*scale);
  } else if (float scale = std::min(fixedScale_, scaleCeiling); scale != renderer_->renderScale()) {
    useRenderScale(scale);
  }
}

void SdlPlatform::useRenderScale(float scale) {
  renderer_->setRenderScale(scale);
  std::ostringstream line;
  line << "Render scale " << renderer_->renderScale();
  engine_->log().info(line.str());
}

void SdlPlatform::endOfFrame(Engine& engine) {
  if (!devicesOpen_) openDevices(engine);
  if (sound_) sound_->update(engine);
}

std::vector<std::uint8_t> SdlPlatform::capture() {
  int w = width(), h = height();
  renderer_->draw(*engine_, w, h, 0, router_.pressedObjects(), overlay(*engine_, w, h));
  return renderer_->readPixels(w, h);
}

bool SdlPlatform::screenshot(const std::string& path) {
  int w = width(), h = height();
  renderer_->draw(*engine_, w, h, 0, router_.pressedObjects(), overlay(*engine_, w, h));
  return renderer_->writePng(path, w, h);
}

}  // namespace engine
