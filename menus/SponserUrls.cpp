// Two named delayed calls, each scheduling the other: exactly one is pending at a time,
// for as long as the button lives.
#include "menus/SponserUrls.h"

#include "platform/engine.h"
#include "platform/ui.h"

void SponserUrls::fields(engine::FieldVisitor& v) {
  v("GameOneURL", GameOneURL);
  v("GameTwoURL", GameTwoURL);
  v("GameOneImage", GameOneImage);
  v("GameTwoImage", GameTwoImage);
  v("TIME", TIME);
  v("ChangeURL", ChangeURL);
}

void SponserUrls::operations(engine::Operations<SponserUrls>& o) {
  o("ChangeOneFunction", &SponserUrls::ChangeOneFunction)("ChangeTwoFunction", &SponserUrls::ChangeTwoFunction)(
      "GameLinkBTnFunction", &SponserUrls::GameLinkBTnFunction);
}

void SponserUrls::onFirstFrame() { ChangeOneFunction(); }

void SponserUrls::show(const std::string& url, const std::string& image) {
  ChangeURL = url;
  if (auto* picture = object().get<engine::Image>()) picture->sprite = image;
}

void SponserUrls::ChangeOneFunction() {
  show(GameOneURL, GameOneImage);
  invoke("ChangeTwoFunction", TIME);
}

void SponserUrls::ChangeTwoFunction() {
  show(GameTwoURL, GameTwoImage);
  invoke("ChangeOneFunction", TIME);
}

void SponserUrls::GameLinkBTnFunction() { object().engine().system().openUrl(ChangeURL); }
