// The one place that decides which subsystems the game runs with.
#include "app/GameSetup.h"

#include "app/LayoutCommands.h"

#include <cstdio>
#include <stdexcept>

#include "platform/bullet/physics_world.h"
#include "platform/recast/navigation.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"
#include "platform/sim/simulation_settings.h"
#include "scenes/SceneCatalog.h"

namespace curbside {

// Sets up the log and the store first, then the simulated services with their settings, then the
// subsystems and scenes. A failure on the way returns null with `error` set, and the half-built
// engine goes with `e`.
std::unique_ptr<engine::Engine> createEngine(const Options& options, std::string& error,
                                             std::shared_ptr<engine::Device> device) {
  auto e = std::make_unique<engine::Engine>();
  // The sink is set before the store is opened, so complaints from opening it can reach standard
  // error too.
  if (options.verbose)
    e->log().sink = [](bool isError, const std::string& line) {
      std::fprintf(stderr, "%s%s\n", isError ? "error: " : "", line.c_str());
    };
  if (options.seedGiven) e->random().reseed(options.seed);
  // The two callbacks below capture this reference, so neither may be called once the engine is
  // gone. Returning `e` moves the pointer and not the engine, so the reference stays good.
  engine::Log& log = e->log();
  std::optional<std::string> folder = options.dataDir;
  // The device is asked only when the options name no folder. A reason it leaves in `error` is
  // kept, and the general message below fills in only for an empty one.
  if (!folder && device) folder = device->saveFolder(error);
  if (!folder) {
    if (error.empty()) error = "no save folder (give one with --data-dir)";
    return nullptr;
  }
  if (device) e->addService<engine::Device>(device);
  const std::string& dataDir = *folder;
  e->prefs().open(dataDir, [&log](const std::string& line) { log.error(line); });

  auto ads = engine::SimulatedAdNetwork::create();
  auto consent = engine::SimulatedConsentService::create(dataDir, [&log](const std::string& line) { log.error(line); });
  engine::SimulationSettings settings;
  std::vector<std::string> args = options.simulation;
  if (auto bad = settings.takeArguments(args)) {
    error = *bad;
    return nullptr;
  }
  if (auto bad = settings.applyTo(*ads, *consent)) {
    error = *bad;
    return nullptr;
  }
  engine::addSimulatedSdks(*e, ads, consent);
  e->addSubsystem(std::make_unique<engine::PhysicsWorld>());
  // Navigation rebuilds run off the frame. A script's runs must repeat: its frames take the
  // worker's tiles at the next frame; a player's take them whenever they are ready.
  auto navigation = std::make_unique<engine::Navigation>();
  // A window alone does not make a player: a script that drives a window also takes its tiles at
  // the next frame.
  const bool player = !options.headless && !options.script;
  navigation->setTileLanding(player ? engine::TileLanding::WhenReady : engine::TileLanding::AtTheNextFrame);
  e->addSubsystem(std::move(navigation));

  // Scenes are only registered here; loading the first one is left to the caller.
  scenes::registerAll(e->scenes());
  return e;
}

void addSubsystemCommands(engine::Engine& engine, ScriptSession& session) {
  addLayoutCommands(engine, session, nullptr);  // the window, when there is one, adds its own
  if (auto* pump = engine.subsystem<engine::SimulatedSdkPump>()) {
    auto forward = [pump](const char* name, bool isAds) {
      // The session hands over the words without the command's own name, so the name is put back
      // in front: "ads load error no-fill" arrives as three words and is passed on as four.
      return [pump, name, isAds](const Words& args) {
        Words words{name};
        words.insert(words.end(), args.begin(), args.end());
        nlohmann::json answer = isAds ? pump->ads().command(words) : pump->consent().command(words);
        return Json::parse(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      };
    };
    session.addCommand("ads", forward("ads", true));
    session.addCommand("consent", forward("consent", false));
  }
}

}  // namespace curbside
