// Reads the JSON object key by key; the first mistake refuses the whole file, so a
// configuration is either taken completely or not at all.
#include "ads/AdsConfiguration.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

using engine::ScreenAnchor;

// Both lookups walk this one list, so a name given by anchorName reads back as the same anchor. A
// new row also needs the array length raised and the name added to the message in readAnchor,
// which is written out by hand.
constexpr std::array<std::pair<ScreenAnchor, const char*>, 7> kAnchors{{
    {ScreenAnchor::Top, "Top"},
    {ScreenAnchor::Bottom, "Bottom"},
    {ScreenAnchor::TopLeft, "TopLeft"},
    {ScreenAnchor::TopRight, "TopRight"},
    {ScreenAnchor::BottomLeft, "BottomLeft"},
    {ScreenAnchor::BottomRight, "BottomRight"},
    {ScreenAnchor::Center, "Center"},
}};

// Writes out only on success. The message carries the key and leaves the value out.
bool readText(const nlohmann::json& v, const std::string& key, std::optional<std::string>& out, std::string& error) {
  if (!v.is_string()) {
    error = "'" + key + "' must be a text";
    return false;
  }
  out = v.get<std::string>();
  return true;
}

bool readAnchor(const nlohmann::json& v, const std::string& key, std::optional<ScreenAnchor>& out, std::string& error) {
  // The type is tested before the lookup because get<std::string>() throws on a number or a list.
  // A wrong type and an unknown name therefore end in the same message.
  auto anchor = v.is_string() ? AdsConfiguration::anchorByName(v.get<std::string>()) : std::nullopt;
  if (!anchor) {
    error = "'" + key + "' must be one of Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center";
    return false;
  }
  out = anchor;
  return true;
}

}  // namespace

const char* AdsConfiguration::anchorName(ScreenAnchor anchor) {
  for (auto& [a, name] : kAnchors)
    if (a == anchor) return name;
  // An anchor without a row still gets a name that anchorByName accepts.
  return "Top";
}

std::optional<ScreenAnchor> AdsConfiguration::anchorByName(const std::string& name) {
  for (auto& [a, n] : kAnchors)
    if (name == n) return a;
  return std::nullopt;
}

// Case counts: 32 digits with one lower-case 'a' among them fail, and so do 31 correct ones.
bool AdsConfiguration::isHashedDeviceId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

std::optional<AdsConfiguration> AdsConfiguration::parse(const std::string& text, std::string& error) {
  // With exceptions off, malformed text comes back as a discarded value, tested next. Comments
  // inside the JSON are accepted.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                             /*ignore_comments=*/true);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "the configuration must be a JSON object";
    return std::nullopt;
  }
  // Filled key by key and returned only at the end, so a mistake in the last key also drops
  // everything read before it. Keys that never appear stay nullopt.
  AdsConfiguration c;
  for (auto& [key, v] : doc.items()) {
    bool good = true;
    if (key == "appID") good = readText(v, key, c.appID, error);
    else if (key == "bannerID") good = readText(v, key, c.bannerID, error);
    else if (key == "rectangleBannerID") good = readText(v, key, c.rectangleBannerID, error);
    else if (key == "interstitialID") good = readText(v, key, c.interstitialID, error);
    else if (key == "rewardedVideoID") good = readText(v, key, c.rewardedVideoID, error);
    else if (key == "AppOpenADID") good = readText(v, key, c.AppOpenADID, error);
    else if (key == "bannerGamePlayPosition") good = readAnchor(v, key, c.bannerGamePlayPosition, error);
    else if (key == "bannerLargePosition") good = readAnchor(v, key, c.bannerLargePosition, error);
    else if (key == "enableTestMode") {
      good = v.is_boolean();
      if (good) c.enableTestMode = v.get<bool>();
      else error = "'enableTestMode' must be true or false";
    } else if (key == "testDeviceIds") {
      good = v.is_array();
      std::vector<std::string> ids;
      // Testing good in the condition stops at the first bad entry, so the message names that one,
      // counted from 0. An empty list passes and gives a set but empty value.
      for (std::size_t i = 0; good && i < v.size(); ++i) {
        good = v[i].is_string() && isHashedDeviceId(v[i].get<std::string>());
        if (good) ids.push_back(v[i].get<std::string>());
        else error = "'testDeviceIds' entry " + std::to_string(i) + " is not 32 upper-case hexadecimal digits";
      }
      // For a value that is not a list the loop above never ran, so this is the only message
      // written.
      if (!v.is_array()) error = "'testDeviceIds' must be a list of hashed device identifiers";
      if (good) c.testDeviceIds = std::move(ids);
    } else {
      // A misspelt key such as "bannerId" is refused here; ignoring it would leave the scene's
      // value in force unnoticed.
      error = "unknown key '" + key + "'";
      good = false;
    }
    if (!good) return std::nullopt;
  }
  return c;
}

std::optional<AdsConfiguration> AdsConfiguration::load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives an empty text, which parse refuses as not valid JSON.
  text << in.rdbuf();
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return parse(text.str(), error);
}
