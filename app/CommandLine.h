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
  std::optional<std::string> scene;  // first scene (default: the launch chain's first)
  bool verbose = false;              // log lines also to standard error
  bool fullscreen = false;
  // The share of the window's resolution the town is drawn at (0.25 to 1); without it the
  // windowed game picks one from its frame times, and a scripted one draws at 1.
  std::optional<float> renderScale;
  std::vector<std::string> simulation;  // --sim / --sim-settings pairs, in order
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> parseCommandLine(int argc, char** argv, std::string& error);
std::string usageText();

}  // namespace curbside
