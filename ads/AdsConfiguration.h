// The advertising configuration of the game: the SDK's application identifier, the five
// ad-unit identifiers, test mode, the hashed test devices and the banner anchors, read
// from a JSON file (assets/ads.cfg). Each key the file sets overrides the scene's value;
// keys it leaves out keep them. A file with any mistake is refused as a whole, with one
// reason that names the key but never its value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"

class AdsConfiguration {
 public:
  std::optional<std::string> appID, bannerID, rectangleBannerID, interstitialID, rewardedVideoID, AppOpenADID;
  std::optional<bool> enableTestMode;
  // Hashed device identifiers: 32 upper-case hexadecimal digits each.
  std::optional<std::vector<std::string>> testDeviceIds;
  std::optional<engine::ScreenAnchor> bannerGamePlayPosition, bannerLargePosition;

  // nullopt and a reason when the text is not a valid configuration.
  static std::optional<AdsConfiguration> parse(const std::string& text, std::string& error);
  // nullopt and a reason when the file cannot be read or is not valid.
  static std::optional<AdsConfiguration> load(const std::filesystem::path& file, std::string& error);

  static const char* anchorName(engine::ScreenAnchor anchor);
  static std::optional<engine::ScreenAnchor> anchorByName(const std::string& name);
  static bool isHashedDeviceId(const std::string& id);
};
