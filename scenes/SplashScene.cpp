// The splash screen: the game's emblem and name over the dusk skyline while the menu
// music starts and the app-open ad is fetched.
#include "scenes/SplashScene.h"

#include "menus/SplashMannager.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/UiKit.h"

namespace scenes {

using namespace ui;

void buildSplash(engine::Engine& e) {
  addAudioManager(e);
  addAdManager(e);
  auto& screen = canvas(e);
  backdrop(e, screen);
  image(e, screen, "Emblem", pin({0.5f, 0.5f}, {0, 180}, {340, 340}), "menu/taxi");
  text(e, screen, "Title", pin({0.5f, 0.5f}, {0, -10}, {1000, 130}), "CURBSIDE", 120, kTaxiYellow);
  text(e, screen, "Tagline", pin({0.5f, 0.5f}, {0, -95}, {900, 50}), "CITY TAXI DRIVER", 36, {1, 1, 1, 1});
  text(e, screen, "Loading", pin({0.5f, 0}, {0, 60}, {600, 40}), "Loading...", 28, kSoft);
  e.create("SplashManager").add<SplashMannager>();
}

}  // namespace scenes
