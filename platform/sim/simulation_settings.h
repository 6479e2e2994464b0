// Settings for the simulated SDKs when a player runs the windowed game: the same words
// as the script protocol's `ads` and `consent` commands, one setting per line, from a
// settings file or from the command line. For example, a file holding
//
//     # no ads today
//     ads load error no-fill
//     consent status obtained
//
// or `--sim "ads load empty" --sim "ads init fail 3"`. Every line is checked before any
// is applied, so a bad line changes nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SimulatedAdNetwork;
class SimulatedConsentService;

class SimulationSettings {
 public:
  struct Line {
    std::string origin;  // "settings.txt:3" or "--sim"
    std::vector<std::string> words;
  };

  // Adds one setting; blank text and text after '#' add nothing.
  void add(std::string_view text, std::string origin);
  // Adds the lines of a settings file. The error names the file.
  std::optional<std::string> readFile(const std::filesystem::path& file);
  // Takes "--sim-settings FILE" and "--sim SETTING" out of `args` (reading the file at
  // once) and leaves every other argument in place.
  std::optional<std::string> takeArguments(std::vector<std::string>& args);

  // Checks every line, then applies them in order. The error names the bad line.
  std::optional<std::string> applyTo(SimulatedAdNetwork& ads, SimulatedConsentService& consent) const;

  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
