// Reads the JSON object key by key; the first mistake refuses the whole file.
#include "scenes/menus/GameLinks.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/small_file.h"
#include "platform/web_address.h"

namespace scenes {
namespace {

// How long each promoted game stays on the button.
constexpr double kShortestSwap = 0.1, kLongestSwap = 3600;

// The type test comes first because `get<std::string>()` throws on a value that is not a string.
// `out` is written only on success; a refusal leaves it alone and puts the key's name in `error`.
bool readAddress(const nlohmann::json& v, const std::string& key, std::string& out, std::string& error) {
  if (!v.is_string() || !GameLinks::isWebAddress(v.get<std::string>())) {
    error = "'" + key + "' must be an http:// or https:// address";
    return false;
  }
  out = v.get<std::string>();
  return true;
}

// Any non-empty string passes; whether a picture is registered under that name is not looked up
// here.
bool readSprite(const nlohmann::json& v, const std::string& key, std::string& out, std::string& error) {
  if (!v.is_string() || v.get<std::string>().empty()) {
    error = "'" + key + "' must be a sprite name";
    return false;
  }
  out = v.get<std::string>();
  return true;
}

}  // namespace

bool GameLinks::isWebAddress(const std::string& url) { return engine::isWebAddress(url); }

std::optional<GameLinks> GameLinks::parse(const std::string& text, std::string& error) {
  // The JSON reader would stop at a NUL and take only what comes before it.
  if (text.find('\0') != std::string::npos) {
    error = "the file holds a NUL byte";
    return std::nullopt;
  }
  // With exceptions off, a syntax error comes back as a discarded value, which the next test
  // catches. Comments in the file are allowed.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                             /*ignore_comments=*/true);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "the links must be a JSON object";
    return std::nullopt;
  }
  GameLinks links;
  // The library keeps an object's keys sorted, so the mistake reported is the first in key order,
  // not in file order: with both `TIME` and `GameOneURL` wrong, the error names `GameOneURL`. An
  // empty object skips the loop and yields the defaults.
  for (auto& [key, v] : doc.items()) {
    bool good = true;
    if (key == "privacyUrl") good = readAddress(v, key, links.privacyUrl, error);
    else if (key == "termsAndConditionsUrl") good = readAddress(v, key, links.termsAndConditionsUrl, error);
    else if (key == "GameOneURL") good = readAddress(v, key, links.GameOneURL, error);
    else if (key == "GameTwoURL") good = readAddress(v, key, links.GameTwoURL, error);
    else if (key == "GameOneImage") good = readSprite(v, key, links.GameOneImage, error);
    else if (key == "GameTwoImage") good = readSprite(v, key, links.GameTwoImage, error);
    else if (key == "TIME") {
      // The range is tested on the double, before narrowing to float, and both ends are allowed:
      // 0.1 and 3600 pass, 3601 and the quoted "5" do not.
      good = v.is_number() && std::isnormal(v.get<double>()) && v.get<double>() >= kShortestSwap &&
             v.get<double>() <= kLongestSwap;
      if (good) links.TIME = v.get<float>();
      else error = "'TIME' must be a number of seconds from 0.1 to 3600";
    } else {
      // Refusing unknown keys makes a misspelling such as `privacyURL` show up as an error instead
      // of quietly leaving the default in place.
      error = "unknown key '" + key + "'";
      good = false;
    }
    // Values already copied into `links` are dropped with it, so a caller never gets a partly read
    // set.
    if (!good) return std::nullopt;
  }
  return links;
}

std::optional<GameLinks> GameLinks::load(const std::filesystem::path& file, std::string& error) {
  // Six addresses of at most 2 KB and a few words: far below this.
  constexpr std::size_t kLongestFile = 64 * 1024;
  std::string text, why;
  if (engine::SmallFile::read(file, kLongestFile, text, why) != engine::SmallFile::Status::Read) {
    error = why.empty() ? "cannot be read" : "cannot be read (" + why + ")";
    return std::nullopt;
  }
  return parse(text, error);
}

const GameLinks& gameLinks(engine::Engine& e) {
  // The initialiser runs on the first call only, so later calls neither reread the file nor use
  // their `e`; an edited file takes effect at the next start.
  static const GameLinks links = [&e] {
    std::filesystem::path file = engine::assetPath("links.cfg");
    std::string why;
    if (auto read = GameLinks::load(file, why)) return *read;
    e.log().error("Links " + file.string() + " were not used: " + why);
    return GameLinks{};
  }();
  return links;
}

}  // namespace scenes
