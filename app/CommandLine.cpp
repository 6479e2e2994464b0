// Command-line parsing: every flag is checked, nothing is guessed.
#include "app/CommandLine.h"

#include <cstdlib>
#include <ctime>

#include "app/ScriptSession.h"

namespace curbside {

// runMain prints this for --help on standard output, and after a failed parse on standard error. A
// new flag needs its line here as well as its branch in parseCommandLine.
std::string usageText() {
  return "usage: curbside [--headless] [--script FILE|-] [--data-dir DIR] [--seed N]\n"
         "                [--frame-time S] [--scene NAME] [--fullscreen] [--render-scale S]\n"
         "                [--verbose] [--sim SETTING]...\n"
         "  --headless       run without a window (needs --script)\n"
         "  --fullscreen     open the window full screen\n"
         "  --render-scale S draw the town at S times the window's resolution (0.25 to 1; the\n"
         "                   buttons and texts stay sharp); by default the game lowers it\n"
         "                   by itself while frames are slow (1 under --script)\n"
         "  --script FILE    play the commands of FILE ('-' reads standard input), one JSON line each\n"
         "  --data-dir DIR   keep the saved game in DIR (default $XDG_DATA_HOME/curbside,\n"
         "                   else ~/.local/share/curbside)\n"
         "  --seed N         seed the game's random numbers\n"
         "  --frame-time S   seconds per frame in the headless runner (default 1/60)\n"
         "  --scene NAME     start in that scene instead of the first one\n"
         "  --verbose        copy the game's log lines to standard error\n"
         "  --sim SETTING    how the simulated ad network and consent service behave, in the\n"
         "                   words of the script commands (\"ads load error no-fill\")\n"
         "  --sim-settings FILE   the same, one setting per line\n";
}

// Walks argv once from left to right and stops at the first bad argument. A flag given twice keeps
// its last value, but simulation settings add up. --help is only noted, so the arguments after it
// are still checked.
std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the word after the flag and moves `i` past it, so the loop does not read it as a flag.
    // The word itself is not judged here, which is how "-" and a negative seed get through to
    // their own checks.
    auto value = [&](const char* flag) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--script") {
      // The assignment is also the test: an empty optional means the word was missing, and `error`
      // is already set.
      if (!(o.script = value("--script"))) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!(o.dataDir = value("--data-dir"))) return std::nullopt;
    } else if (a == "--scene") {
      if (!(o.scene = value("--scene"))) return std::nullopt;
    } else if (a == "--seed") {
      auto v = value("--seed");
      if (!v) return std::nullopt;
      auto n = parseInt(*v);
      // The sign is tested before the cast to unsigned, which would turn -1 into a huge seed.
      if (!n || *n < 0) {
        error = "--seed needs a whole number, 0 or more";
        return std::nullopt;
      }
      o.seed = static_cast<std::uint64_t>(*n);
      o.seedGiven = true;
    } else if (a == "--frame-time") {
      auto v = value("--frame-time");
      if (!v) return std::nullopt;
      auto f = parseFloat(*v);
      // Zero must stay out because ScriptSession::framesIn divides by the frame time.
      if (!f || *f <= 0 || *f > 1) {
        error = "--frame-time needs a number of seconds above 0 and at most 1";
        return std::nullopt;
      }
      o.frameTime = *f;
    } else if (a == "--render-scale") {
      auto v = value("--render-scale");
      if (!v) return std::nullopt;
      auto f = parseFloat(*v);
      if (!f || *f < 0.25f || *f > 1) {
        error = "--render-scale needs a number from 0.25 to 1 (the share of the window's resolution), not '" + *v + "'";
        return std::nullopt;
      }
      o.renderScale = *f;
    } else if (a == "--sim-settings" || a == "--sim") {
      auto v = value(a.c_str());
      if (!v) return std::nullopt;
      // Flag and value go in side by side, in command-line order. runMain later puts a pair of its
      // own in front, so these still come after it.
      o.simulation.push_back(a);
      o.simulation.push_back(*v);
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  // Scripted and headless runs without --seed leave seedGiven false, and createEngine then does
  // not reseed the generator.
  if (!o.headless && !o.script && !o.seedGiven) {
    o.seed = static_cast<std::uint64_t>(std::time(nullptr));  // a new game every launch
    o.seedGiven = true;
  }
  // This waits until the loop is over because --script may come before or after --headless.
  if (o.headless && !o.script) {
    error = "--headless needs --script FILE (or - for standard input)";
    return std::nullopt;
  }
  return o;
}

}  // namespace curbside
