// Bakes the town scenes' navigation tiles while the game is built, so a town's first
// load reads them instead of running Recast over the whole town:
//   nav_bake FOLDER
// For each town scene (scenes/SceneCatalog), plays the start of a passenger run in it
// headless, exactly as a player's first load does (fresh saved game, the same engine
// set-up), and writes every tile that build made to FOLDER/<scene>.navtiles. The game
// checks each baked tile against its own input when it loads, so a bake that does not
// match the town only costs the time it was meant to save.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "app/ScriptSession.h"
#include "platform/recast/navigation.h"
#include "scenes/SceneCatalog.h"

namespace {

// One scene's tiles into `file`; false (and the reason on standard error) on a failure.
bool bakeScene(const std::string& scene, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path data =
      std::filesystem::temp_directory_path(ec) / ("curbside-nav-bake-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data, ec);

  curbside::Options options;
  options.headless = true;
  options.dataDir = data.string();
  std::string error;
  auto engine = curbside::createEngine(options, error);
  auto* nav = engine ? engine->subsystem<engine::Navigation>() : nullptr;
  if (!nav) {
    std::fprintf(stderr, "nav_bake: no engine: %s\n", error.c_str());
    return false;
  }
  nav->useBakedTiles({});  // never bake from an older bake
  nav->setFrameBudget(0);  // every tile in the first build, even where the game spreads them
  engine::NavBakedTiles tiles;
  nav->keepBuiltTiles(&tiles);

  curbside::ScriptSession session(*engine, options.frameTime);
  for (const std::string& line : {std::string("pref set LevelMode int 0"), "load " + scene}) {
    auto answer = session.run(line);
    if (!answer || !answer->value("ok", false)) {
      std::fprintf(stderr, "nav_bake: '%s' failed: %s\n", line.c_str(), answer ? answer->dump().c_str() : "");
      return false;
    }
  }
  nav->keepBuiltTiles(nullptr);
  for (const std::string& e : engine->log().allErrors()) std::fprintf(stderr, "nav_bake: game error: %s\n", e.c_str());
  engine.reset();
  std::filesystem::remove_all(data, ec);
  if (tiles.empty()) {
    std::fprintf(stderr, "nav_bake: the town of %s built no tiles\n", scene.c_str());
    return false;
  }
  if (!tiles.write(file, error)) {
    std::fprintf(stderr, "nav_bake: %s\n", error.c_str());
    return false;
  }
  std::printf("nav_bake: %zu tiles, %zu bytes, in %s\n", tiles.size(), tiles.serialise().size(), file.c_str());
  return true;
}

int bake(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nav_bake FOLDER\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  for (const std::string& scene : scenes::townScenes())
    if (!bakeScene(scene, engine::Navigation::bakedTilesOf(folder, scene))) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return bake(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nav_bake: %s\n", e.what());
    return 1;
  }
}
