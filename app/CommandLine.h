// The executable's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace curbside {

struct Options {
  bool headless = false;
  std::optional<std::string> script;   // a file, or "-" for standard input
  std::optional<std::string> dataDir;  // where the preference store lives
  std::uint64_t seed = 0;
  bool seedGiven = false;
  float frameTime = 1.0f / 60.0f;
  std::optional<std::string> scene;    // first scene (default: the launch chain's first)
  bool verbose = false;                // log lines also to standard error
  bool fullscreen = false;
  std::vector<std::string> simulation; // --sim / --sim-settings pairs, in order
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error);
std::string usageText();

// $XDG_DATA_HOME/curbside, else ~/.local/share/curbside.
std::string defaultDataDir();

}  // namespace curbside
