// The promotion button of a menu: it alternates forever between two promoted games,
// swapping its picture and the address it opens every TIME seconds; a press opens the
// game it shows at that moment. The script sits on the button, whose image it changes.
#pragma once

#include <string>

#include "platform/scene.h"

class SponserUrls : public engine::BehaviourOf<SponserUrls> {
 public:
  static constexpr const char* kClassName = "SponserUrls";

  std::string GameOneURL;
  std::string GameTwoURL;
  std::string GameOneImage;  // sprite names
  std::string GameTwoImage;
  float TIME = 5;         // seconds each game stays on the button
  std::string ChangeURL;  // the address a press opens now

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<SponserUrls>& o);

  void onFirstFrame() override;

  void ChangeOneFunction();
  void ChangeTwoFunction();
  void GameLinkBTnFunction();

 private:
  void show(const std::string& url, const std::string& image);
};
