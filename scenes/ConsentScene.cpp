// The consent screen: the game's emblem over the dusk skyline while consent is being
// settled, and the local consent panel (inactive until the flow opens it) with its
// accept button and the links to the privacy policy and the terms and conditions. The
// addresses come from the game's links (assets/links.cfg). The ad manager is not here:
// consent comes before any ad, so the ad SDK is first started by the splash's manager,
// once this screen has settled consent and gone.
#include "scenes/ConsentScene.h"

#include "ads/GDPRScript.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/menus/GameLinks.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using namespace ui;

void buildConsent(engine::Engine& e) {
  addAudioManager(e);
  auto& screen = canvas(e);
  backdrop(e, screen);
  image(e, screen, "Emblem", pin({0.5f, 0.5f}, {0, 170}, {300, 300}), "menu/taxi");
  text(e, screen, "Title", pin({0.5f, 0.5f}, {0, 10}, {900, 110}), "CURBSIDE", 96, kTaxiYellow);
  text(e, screen, "Status", pin({0.5f, 0}, {0, 60}, {900, 40}), "Checking your privacy settings...", 26, kSoft);

  auto& consent = e.create("ConsentManager").add<GDPRScript>();
  const GameLinks& links = gameLinks(e);
  consent.privacyUrl = links.privacyUrl;
  consent.termsAndConditionsUrl = links.termsAndConditionsUrl;
  consent.SplashScreen = "Splash";

  auto& c = overlay(e, screen, "LocalConsent", "Your privacy matters", {760, 520});
  text(e, c, "Body", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-80, 200}},
       "Curbside is free to play because it shows ads. To show them, we and our advertising partners "
       "use your device's advertising identifier and measure how the ads do. Accept to go on driving; "
       "the links below tell you how your data is used.",
       26, kSoft);
  button(e, c, "PrivacyPolicyBtn", pin({0.5f, 0}, {-170, 136}, {300, kTapSize}), "Privacy Policy", Style::Link, 26)
      .onClick.add(consent, "PrivacyPolicy");
  button(e, c, "TermsBtn", pin({0.5f, 0}, {170, 136}, {300, kTapSize}), "Terms & Conditions", Style::Link, 26)
      .onClick.add(consent, "TermsAndConditions");
  button(e, c, "AcceptBtn", pin({0.5f, 0}, {0, 36}, {320, kTapSize}), "ACCEPT", Style::Primary, 34)
      .onClick.add(consent, "Accept");
  consent.localConsent = *c.parent();
}

}  // namespace scenes
