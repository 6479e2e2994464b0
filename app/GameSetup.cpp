// The one place that decides which subsystems the game runs with.
#include "app/GameSetup.h"

#include <cstdio>

#include "scenes/SceneCatalog.h"

namespace curbside {

std::unique_ptr<engine::Engine> createEngine(const Options& options) {
  auto e = std::make_unique<engine::Engine>();
  if (options.verbose)
    e->log().sink = [](bool isError, const std::string& line) {
      std::fprintf(stderr, "%s%s\n", isError ? "error: " : "", line.c_str());
    };
  if (options.seedGiven) e->random().reseed(options.seed);
  engine::Log& log = e->log();
  e->prefs().open(options.dataDir.value_or(defaultDataDir()),
                  [&log](const std::string& line) { log.error(line); });
  scenes::registerAll(e->scenes());
  return e;
}

void addSubsystemCommands(engine::Engine&, ScriptSession&) {}

}  // namespace curbside
