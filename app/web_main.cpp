// The game in a browser page. The page (web/page.js) reads the saved game into memory
// before main runs and turns its address into a command line (`?script` drives the game
// through window.curbside.run, as --script does; `?verbose`, `?seed=N`, `?sim=...`).
// Nothing here waits: each animation frame the browser calls one engine frame, and a
// script's lines run between them. The page also tells the game the network's state and
// the screen's safe area, and asks it to write its store now (the page is going away);
// after each frame the game tells the page whether to keep the screen awake and whether
// a settings panel is up.
#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/QualityPacing.h"
#include "app/ScriptSession.h"
#include "platform/sdl/render_scale_tuner.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/store/preference_files.h"
#include "platform/web/web_device.h"
#include "platform/web/web_motion.h"
#include "platform/web/web_page.h"
#include "platform/web/web_saves.h"
#include "scenes/SceneCatalog.h"

namespace {

using curbside::Json;
using curbside::ScriptSession;

constexpr const char* kFont = "/fonts/DejaVuSans.ttf";  // packed with the assets
constexpr float kLongestFrame = 0.1f;

struct WebGame {
  std::unique_ptr<engine::Engine> engine;
  engine::SdlPlatform* window = nullptr;
  std::unique_ptr<ScriptSession> session;
  bool scripted = false;  // time moves only with the script's frames
  std::optional<engine::RenderScaleTuner> tuner;
  bool fixedScale = false;  // ?render-scale: that scale is drawn whatever the quality
  double minFrameGap = 0;   // seconds between engine frames (the quality's frames a second)
  double lastFrame = 0;
  bool readySent = false;
  std::string answer;     // the last answer to the page, alive until the next
  int sleepTimeout = -3;  // as the page was last told
  bool settingsShown = false;
};

WebGame* game = nullptr;

void useRenderScale(float scale) {
  game->window->renderer().setRenderScale(scale);
  std::ostringstream line;
  line << "Render scale " << game->window->renderer().renderScale();
  game->engine->log().info(line.str());
}

void tuneRenderScale(float seconds, float busySeconds) {
  if (!game->tuner) return;
  if (auto scale = game->tuner->frame(seconds, busySeconds)) useRenderScale(*scale);
}

// The player's quality (QualityPacing): at 30 frames a second every other animation frame
// is let go by (a tick of the display early still counts).
void pace(const curbside::Pace& p) {
  game->minFrameGap = 0.9 / p.framesPerSecond;
  if (!game->tuner) game->window->setPace(p.framesPerSecond, game->fixedScale ? 1 : p.scaleCeiling);
  else if (auto scale = game->tuner->setCeiling(p.scaleCeiling)) useRenderScale(*scale);
}

// A settings panel (the main menu's or the drive's, both "SettingPannel") is up and takes taps.
bool settingsShown() {
  for (const engine::UiItem& item : game->window->renderer().layout().items())
    if (item.hittable && item.alpha > 0.5f && item.object->name() == "SettingPannel") return true;
  return false;
}

void tellPage() {
  int sleepTimeout = game->engine->system().sleepTimeout;
  if (sleepTimeout != game->sleepTimeout) {
    game->sleepTimeout = sleepTimeout;
    engine::WebPage::keepAwake(sleepTimeout == -1);
  }
  bool shown = settingsShown();
  if (shown != game->settingsShown) {
    game->settingsShown = shown;
    engine::WebPage::settingsShown(shown);
  }
}

void frame() {
  double now = emscripten_get_now() / 1000.0;
  if (!game->scripted && game->lastFrame > 0 && now - game->lastFrame < game->minFrameGap) return;
  float dt = game->lastFrame > 0 ? static_cast<float>(now - game->lastFrame) : 1.0f / 60.0f;
  game->lastFrame = now;
  if (!game->scripted) {
    game->engine->frame(std::clamp(dt, 0.0f, kLongestFrame));
    // The frame's drawing finishes in the browser's GPU process, after this call: the time
    // between animation frames is what tells a slow phone.
    tuneRenderScale(std::min(dt, kLongestFrame), std::min(dt, kLongestFrame));
  }
  if (!game->readySent) {
    game->readySent = true;
    engine::WebPage::gameReady(game->scripted);
  }
  tellPage();
  if (game->engine->system().quitRequested()) {
    game->engine->quit();
    emscripten_cancel_main_loop();
  }
}

std::string base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? digits[n & 63] : '=';
  }
  return out;
}

// `screenshot [FILE]`: as in the window, and the picture comes back as a data URL too.
Json screenshot(const curbside::Words& args) {
  if (args.size() > 1) return ScriptSession::fail("usage: screenshot [FILE]");
  std::string path = args.empty() ? "/tmp/screenshot.png" : args[0];
  if (!game->window->screenshot(path)) return ScriptSession::fail("could not write '" + path + "'");
  std::string png;
  std::string why;
  engine::PreferenceFiles::read(path, png, why);
  return Json{{"ok", true},
              {"file", path},
              {"width", game->window->width()},
              {"height", game->window->height()},
              {"dataUrl", "data:image/png;base64," + base64(png)}};
}

// `onscreen TARGET`: where a widget is on the page, in CSS pixels from the top left, so a
// test can touch it as a finger would.
Json onScreen(const curbside::Words& args) {
  if (args.size() != 1) return ScriptSession::fail("usage: onscreen TARGET");
  std::string error;
  engine::SceneObject* target = game->session->resolveTarget(args[0], error);
  if (!target) return ScriptSession::fail(error);
  int w = game->window->width(), h = game->window->height();
  engine::UiLayout& layout = game->window->renderer().layout();
  layout.build(*game->engine, w, h, 0);
  float css = static_cast<float>(engine::WebPage::cssWidth()) / static_cast<float>(w);
  for (const engine::UiItem& item : layout.items()) {
    if (item.object != target) continue;
    float s = layout.scale() * css;
    float x = item.rect.x * s, y = static_cast<float>(h) * css - (item.rect.y + item.rect.h) * s;
    return Json{{"ok", true},
                {"x", x},
                {"y", y},
                {"width", item.rect.w * s},
                {"height", item.rect.h * s},
                {"centerX", x + item.rect.w * s / 2},
                {"centerY", y + item.rect.h * s / 2}};
  }
  return ScriptSession::fail("'" + args[0] + "' is not on screen");
}

void addPageCommands(ScriptSession& session) {
  session.addCommand("screenshot", screenshot);
  session.addCommand("onscreen", onScreen);
}

int start(int argc, char** argv) {
  std::string error;
  auto options = curbside::parseCommandLine(argc, argv, error);
  if (!options) {
    engine::WebPage::fatal("bad address options: " + error);
    return 2;
  }
  setenv("CURBSIDE_ASSETS", "/assets", 1);
  bool player = !options->script;
  if (player) options->simulation.insert(options->simulation.begin(), {"--sim", "ads user wait"});
  game = new WebGame();
  auto device = std::make_shared<engine::WebDevice>();
  game->engine = curbside::createEngine(*options, error, device);
  if (!game->engine) {
    engine::WebPage::fatal(error);
    return 2;
  }
  // The menus' links open in a new tab, as the window opens them in the system's browser.
  game->engine->system().urlOpener = [device](const std::string& url) { return device->openUrl(url); };
  engine::WebSaves::watchStore();
  game->engine->system().motor = engine::WebPage::vibrate;
  game->engine->system().reachability = engine::WebPage::network();

  engine::WindowOptions wo;
  wo.width = engine::WebPage::cssWidth();
  wo.height = engine::WebPage::cssHeight();
  wo.glesOnly = true;       // WebGL 2 is OpenGL ES 3.0
  wo.warmUpShaders = true;  // WebGL compiles at a build's first draw, and the page waits for it
  wo.fontPath = kFont;
  wo.playerAnswersAds = player;
  // The canvas has at most two pixels per CSS pixel (WebPage::canvasPixelRatio), and the
  // town starts at all of them; the tuner lowers that on slow phones.
  wo.renderScale = options->renderScale.value_or(1.0f);
  auto created = engine::SdlPlatform::create(*game->engine, wo, error);
  if (!created) {
    engine::WebPage::fatal("cannot draw: " + error + " (this browser may lack WebGL 2)");
    return 1;
  }
  game->window = created.get();
  game->engine->addSubsystem(std::move(created));
  game->engine->addSubsystem(std::make_unique<engine::WebMotion>());
  if (player && !options->renderScale) game->tuner.emplace(game->window->renderer().renderScale());
  game->fixedScale = options->renderScale.has_value();
  game->engine->addSubsystem(std::make_unique<curbside::QualityPacing>(pace));

  const char* first = options->scene ? options->scene->c_str() : scenes::firstScene();
  if (game->engine->scenes().indexOf(first) < 0) {
    engine::WebPage::fatal(std::string("there is no scene '") + first + "'");
    return 2;
  }
  // The player's page takes script lines too; they act between the real frames.
  game->scripted = !player;
  game->session = std::make_unique<ScriptSession>(*game->engine, options->frameTime);
  curbside::addSubsystemCommands(*game->engine, *game->session);
  addPageCommands(*game->session);
  if (player) game->engine->loadSceneNow(first);
  else game->session->run(std::string("load ") + first);
  emscripten_set_main_loop(frame, 0, false);  // 0: the browser's animation frame paces it
  return 0;
}

}  // namespace

extern "C" {

// One line of the script protocol; the answer as one line of JSON ("" for a comment).
EMSCRIPTEN_KEEPALIVE const char* curbside_run(const char* line) {
  if (!game || !game->session) return R"({"ok":false,"error":"the game has not started"})";
  // The page shows one picture per line however many frames it runs: the last.
  auto before = game->engine->clock().frame;
  game->window->setDrawing(false);
  auto answer = game->session->run(line);
  game->window->setDrawing(true);
  if (game->engine->clock().frame != before && !game->session->quitRequested()) game->window->draw(*game->engine);
  game->answer = answer ? answer->dump() : "";
  tellPage();
  return game->answer.c_str();
}

// The page is hidden or going away (closed, reloaded, paused under a card, or another tab
// takes the game over): as an app sent to the background, the store's unsaved change is
// written now, and its timer waits until the page is back.
EMSCRIPTEN_KEEPALIVE void curbside_background(int away) {
  if (!game || !game->engine) return;
  if (away) game->engine->enterBackground();
  else game->engine->enterForeground();
}

// The browser's network state: offline, or online by mobile data (the carrier's) or not.
EMSCRIPTEN_KEEPALIVE void curbside_online(int online, int cellular) {
  if (!game || !game->engine) return;
  using engine::Reachability;
  game->engine->system().reachability = !online    ? Reachability::None
                                        : cellular ? Reachability::Carrier
                                                   : Reachability::Lan;
}

// The screen's safe area, in CSS pixels from each edge.
EMSCRIPTEN_KEEPALIVE void curbside_safe_area(float left, float top, float right, float bottom) {
  if (!game || !game->window) return;
  float pixels = static_cast<float>(game->window->width()) / static_cast<float>(engine::WebPage::cssWidth());
  auto inset = [&](float css) { return std::isfinite(css) && css > 0 ? css * pixels : 0.0f; };
  game->engine->system().safeArea = {inset(left), inset(top), inset(right), inset(bottom)};
}

}  // extern "C"

int main(int argc, char** argv) { return start(argc, argv); }
