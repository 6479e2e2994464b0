// The headless runner: a script in, one JSON line per command out, flushed after each
// line so another program can drive the game through pipes.
#include "app/Runner.h"

#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "scenes/SceneCatalog.h"

namespace curbside {

int playScript(ScriptSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  while (!session.quitRequested() && std::getline(in, line)) {
    if (auto answer = session.run(line)) out << answer->dump() << '\n' << std::flush;
  }
  return session.anyFailed() ? 1 : 0;
}

int runMain(int argc, char** argv) {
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
  if (!options->headless) {
    std::cerr << "curbside: the windowed game is not built yet; run with --headless --script FILE\n";
    return 2;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (*options->script != "-") {
    file.open(*options->script);
    if (!file) {
      std::cerr << "curbside: cannot read script '" << *options->script << "'\n";
      return 2;
    }
    in = &file;
  }
  auto engine = createEngine(*options, error);
  if (!engine) {
    std::cerr << "curbside: " << error << "\n";
    return 2;
  }
  ScriptSession session(*engine, options->frameTime);
  addSubsystemCommands(*engine, session);
  int code = playScript(session, *in, std::cout);
  if (!session.quitRequested()) engine->quit();  // a script's end is a normal exit
  return code;
}

}  // namespace curbside
