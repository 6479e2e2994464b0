// Settings lines for the simulated SDKs (see simulation_settings.h).
#include "platform/sim/simulation_settings.h"

#include <sstream>

#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/small_file.h"

namespace engine {
namespace {

// A settings file is a few lines; /dev/zero or a log file given by mistake is not one.
constexpr std::size_t kLongestFile = 1024 * 1024;

}  // namespace

// Without a '#', find() gives npos and substr() keeps the whole text. Words split on whitespace
// alone, with no quoting, so "ads load empty # today" is stored as ads, load, empty.
void SimulationSettings::add(std::string_view text, std::string origin) {
  text = text.substr(0, text.find('#'));
  std::istringstream in{std::string(text)};
  Line line{std::move(origin), {}};
  for (std::string word; in >> word;) line.words.push_back(word);
  // Keeps every stored line non-empty, which applyTo() relies on when it calls words.front().
  if (!line.words.empty()) lines_.push_back(std::move(line));
}

std::optional<std::string> SimulationSettings::readFile(const std::filesystem::path& file) {
  std::string text, why;
  switch (SmallFile::read(file, kLongestFile, text, why)) {
    case SmallFile::Status::Missing: return "cannot read the settings file " + file.string();
    case SmallFile::Status::Unreadable:
    case SmallFile::Status::Unopenable: return "cannot read the settings file " + file.string() + " (" + why + ")";
    case SmallFile::Status::Read: break;
  }
  std::istringstream in(text);
  int number = 0;
  // The number goes up for blank and comment lines too, so an origin such as "settings.txt:3"
  // matches the line an editor shows.
  for (std::string line; std::getline(in, line);) add(line, file.filename().string() + ":" + std::to_string(++number));
  return std::nullopt;
}

// On an error `args` is left as it was, but settings added before the bad argument stay in lines_.
std::optional<std::string> SimulationSettings::takeArguments(std::vector<std::string>& args) {
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--sim" && a != "--sim-settings") {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) return a + " needs a value";
    // The next argument is the value whatever it looks like, even another "--sim". `a` still
    // refers to the option, as `args` isn't changed until the loop is over.
    const std::string& value = args[++i];
    if (a == "--sim") {
      add(value, "--sim");
    } else if (auto error = readFile(value)) {
      return error;
    }
  }
  args = std::move(rest);
  return std::nullopt;
}

std::optional<std::string> SimulationSettings::applyTo(SimulatedAdNetwork& ads,
                                                       SimulatedConsentService& consent) const {
  for (const Line& line : lines_) {
    const std::string& target = line.words.front();
    std::optional<std::string> error;
    if (target == "ads") error = ads.check(line.words);
    else if (target == "consent") error = consent.check(line.words);
    else error = "unknown setting \"" + target + "\" (expected ads or consent)";
    if (error) return line.origin + ": " + *error;
  }
  // A second pass, so that an error in the last line is found before the first takes effect.
  for (const Line& line : lines_) {
    if (line.words.front() == "ads") ads.command(line.words);
    else consent.command(line.words);
  }
  return std::nullopt;
}

}  // namespace engine
