// The game's web addresses and promotions: the privacy policy and the terms and
// conditions (the consent screen and the main menu's privacy link), and the two promoted
// games of the main menu's promotion button with their pictures and swap time. Read once
// from assets/links.cfg; keys the file leaves out keep the defaults below. A file with
// any mistake is refused whole, with one error line naming the key, so a broken file can
// never send the player to a half-configured address.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace scenes {

struct GameLinks {
  std::string privacyUrl = "https://curbside.example.com/privacy";
  std::string termsAndConditionsUrl = "https://curbside.example.com/terms";
  std::string GameOneURL = "https://curbside.example.com/games/harbour-tug";
  std::string GameTwoURL = "https://curbside.example.com/games/night-bus";
  std::string GameOneImage = "menu/sponsor_one";
  std::string GameTwoImage = "menu/sponsor_two";
  float TIME = 5;

  // The defaults with the text's keys over them; nullopt and a reason for a bad text.
  static std::optional<GameLinks> parse(const std::string& text, std::string& error);
  static std::optional<GameLinks> load(const std::filesystem::path& file, std::string& error);
  static bool isWebAddress(const std::string& url);
};

// The links of this run of the game: assets/links.cfg read on first use (a bad or
// missing file: the defaults, and one error line in `e`'s log).
const GameLinks& gameLinks(engine::Engine& e);

}  // namespace scenes
