// The executable: the headless runner (a script in, one JSON line per command out,
// flushed after each line so another program can drive the game through pipes) and the
// windowed game (the same engine with a window, sound and touch; a script may drive it
// too, and then time moves only with the script's frames, as in the headless runner).
#include "app/Runner.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/LayoutCommands.h"
#include "app/QualityPacing.h"
#include "platform/posix/interruptible_input.h"
#include "platform/posix/posix_device.h"
#include "platform/posix/quit_signals.h"
#include "platform/save_folder_lock.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_platform.h"
#include "scenes/SceneCatalog.h"

namespace curbside {

int playScript(ScriptSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  while (!session.quitRequested() && !engine::quitSignal() && std::getline(in, line)) {
    if (auto answer = session.run(line)) out << ScriptSession::answerText(*answer) << '\n' << std::flush;
  }
  return session.anyFailed() ? 1 : 0;
}

namespace {

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);  // every thread, the GL driver's included
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void addWindowCommands(ScriptSession& session, engine::Engine& engine, engine::SdlPlatform* window) {
  // The window on its own clock, as the game runs without a script: what a resting
  // screen costs, measured by the bench.
  session.addCommand("realtime", [&engine, window](const Words& args) {
    auto s = args.size() == 1 ? parseFloat(args[0]) : std::nullopt;
    if (!s || *s < 0 || *s > 3600) return ScriptSession::fail("usage: realtime SECONDS (0 to 3600)");
    if (!window) return ScriptSession::fail("realtime needs a window (the runner is headless)");
    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*s));
    double cpu = processCpuSeconds();
    auto start = Clock::now();
    long frames = 0, drawnBefore = window->framesDrawn();
    while (Clock::now() < end && !engine.system().quitRequested()) {
      engine.frame(window->waitForNextFrame());
      ++frames;
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    cpu = processCpuSeconds() - cpu;
    return Json{{"ok", true},
                {"frames", frames},
                {"drawn", window->framesDrawn() - drawnBefore},
                {"cpuSeconds", cpu},
                {"cores", wall > 0 ? cpu / wall : 0.0}};
  });
  session.addCommand("screenshot", [window](const Words& args) {
    if (args.size() != 1) return ScriptSession::fail("usage: screenshot FILE");
    if (!window) return ScriptSession::fail("there is no window to take a picture of (the runner is headless)");
    if (!window->screenshot(args[0])) return ScriptSession::fail("could not write '" + args[0] + "'");
    return Json{{"ok", true}, {"file", args[0]}, {"width", window->width()}, {"height", window->height()}};
  });
  // The phone's system sending the app away and back, as SDL reports it (the event a phone's
  // SDL sends first, then the one after), or ending it.
  session.addCommand("app", [window](const Words& args) {
    static const std::map<std::string, std::vector<SDL_EventType>> kEvents = {
        {"background", {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND}},
        {"foreground", {SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND}},
        {"terminating", {SDL_APP_TERMINATING}}};
    const auto it = args.size() == 1 ? kEvents.find(args[0]) : kEvents.end();
    if (it == kEvents.end()) return ScriptSession::fail("usage: app background|foreground|terminating");
    if (!window) return ScriptSession::fail("app needs a window (the runner is headless)");
    for (SDL_EventType type : it->second) {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    }
    return Json{{"ok", true}};
  });
  // The player resizing the window, or the phone turning: the next frames follow the new size.
  session.addCommand("window", [window](const Words& args) {
    auto w = args.size() == 2 ? parseInt(args[0]) : std::nullopt;
    auto h = args.size() == 2 ? parseInt(args[1]) : std::nullopt;
    if (!w || !h || *w < kSmallestScreen || *h < kSmallestScreen || *w > kLargestScreen || *h > kLargestScreen)
      return ScriptSession::fail("usage: window WIDTH HEIGHT (64 to 8192 pixels each)");
    if (!window) return ScriptSession::fail("there is no window to resize (the runner is headless)");
    window->resize(static_cast<int>(*w), static_cast<int>(*h));
    return Json{{"ok", true}, {"width", window->width()}, {"height", window->height()}};
  });
}

void noteQuitSignal(engine::Engine& engine) {
  if (int s = engine::quitSignal()) engine.log().info(std::string("Quitting on ") + engine::quitSignalName(s) + ".");
}

// The game quits (once, however many ways asked it to); a store it could not write makes the
// exit a failure, so whoever started the game learns that the progress was lost.
int quitGame(engine::Engine& engine, int code) {
  if (engine.quit()) return code;
  const std::string& why = engine.prefs().whyNotSaving();
  std::cerr << "curbside: the game could not be saved at quit"
            << (why.empty() ? std::string(" (the log's error lines say why)") : " (" + why + ")") << "\n";
  return code == 0 ? 1 : code;
}

}  // namespace

int runMain(int argc, char** argv) {
  engine::catchQuitSignals();
  std::string error;
  auto options = parseCommandLine(argc, argv, error);
  if (!options) {
    std::cerr << "curbside: " << error << "\n" << usageText();
    return 2;
  }
  if (options->help) {
    std::cout << usageText();
    return 0;
  }
  std::ifstream file;
  engine::InterruptibleInput standardInput(0);
  std::istream stdinLines(&standardInput);
  std::istream* in = &stdinLines;
  if (options->script && *options->script != "-") {
    file.open(*options->script);
    if (!file) {
      std::cerr << "curbside: cannot read script '" << *options->script << "'\n";
      return 2;
    }
    in = &file;
  }
  bool playerAtTheWindow = !options->headless && !options->script;
  if (playerAtTheWindow) {
    // The player's taps answer the ads on screen; settings given after this still win.
    options->simulation.insert(options->simulation.begin(), {"--sim", "ads user wait"});
  }
  // The window's device is SDL's; the headless runner's is the system's own.
  std::shared_ptr<engine::Device> device;
  if (options->headless) device = std::make_shared<engine::PosixDevice>();
  else device = std::make_shared<engine::SdlDevice>();
  // The save folder is ours alone before anything reads it, and for the rest of the run.
  if (!options->dataDir) {
    options->dataDir = device->saveFolder(error);
    if (!options->dataDir) {
      std::cerr << "curbside: " << error << "\n";
      return 2;
    }
  }
  engine::SaveFolderLock folderLock;
  switch (folderLock.take(*options->dataDir, error)) {
    case engine::SaveFolderLock::Status::Held: break;
    case engine::SaveFolderLock::Status::HeldByAnother:
      std::cerr << "Curbside is already running with this save folder (" << *options->dataDir << ")\n";
      return 1;
    case engine::SaveFolderLock::Status::Failed:
      // Nothing can be saved there either; the store says so once it tries.
      std::cerr << "curbside: " << error << "; going on without the save folder's lock\n";
      break;
  }
  auto engine = createEngine(*options, error, device);
  if (!engine) {
    std::cerr << "curbside: " << error << "\n";
    return 2;
  }
  const char* first = options->scene ? options->scene->c_str() : scenes::firstScene();
  if (engine->scenes().indexOf(first) < 0) {
    std::cerr << "curbside: there is no scene '" << first << "'\n";
    return 2;
  }

  engine::SdlPlatform* window = nullptr;
  if (!options->headless) {
    engine::WindowOptions wo;
    wo.fullscreen = options->fullscreen;
    wo.allowHiddenDisplay = options->script.has_value();  // scripted captures may run offscreen
    wo.playerAnswersAds = playerAtTheWindow;
    // A script's screenshots must come out the same every time: its scale is fixed.
    wo.renderScale = options->renderScale.value_or(1.0f);
    wo.autoRenderScale = playerAtTheWindow && !options->renderScale;
    auto created = engine::SdlPlatform::create(*engine, wo, error);
    if (!created) {
      std::cerr << "curbside: cannot open a window: " << error
                << " (use --headless --script FILE to run without one)\n";
      return 1;
    }
    window = created.get();
    engine->system().urlOpener = [device](const std::string& url) { return device->openUrl(url); };
    engine->addSubsystem(std::move(created));
    // A scale given on the command line is the one drawn; the quality paces the rest.
    bool fixedScale = options->renderScale.has_value();
    engine->addSubsystem(std::make_unique<QualityPacing>(
        [window, fixedScale](const Pace& p) { window->setPace(p.framesPerSecond, fixedScale ? 1 : p.scaleCeiling); }));
  }

  int code = 0;
  if (options->script) {
    ScriptSession session(*engine, options->frameTime);
    addSubsystemCommands(*engine, session);
    addWindowCommands(session, *engine, window);
    addLayoutCommands(*engine, session, window);
    code = playScript(session, *in, std::cout);
    // A script's end, like a quit signal, is a normal exit.
    if (!session.quitRequested()) noteQuitSignal(*engine);
    return quitGame(*engine, code);
  }
  engine->loadSceneNow(first);
  while (!engine->system().quitRequested() && !engine::quitSignal()) engine->frame(window->waitForNextFrame());
  noteQuitSignal(*engine);
  return quitGame(*engine, 0);
}

}  // namespace curbside
