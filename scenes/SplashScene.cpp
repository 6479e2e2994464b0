// The splash screen: the game's emblem and name over the dusk skyline while the menu
// music starts and the app-open ad is fetched.
#include "scenes/SplashScene.h"

#include "menus/SplashMannager.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/MenuPanelPiece.h"

namespace scenes {

using namespace menu;

void buildSplash(engine::Engine& e) {
  addAudioManager(e);
  addAdManager(e);
  auto& screen = canvas(e);
  backdrop(e, screen);
  picture(e, screen, "Emblem", "menu/taxi", pin({0.5f, 0.5f}, {0, 180}, {340, 340}));
  label(e, screen, "Title", "CURBSIDE", pin({0.5f, 0.5f}, {0, -10}, {1000, 130}), 120, kTaxiYellow);
  label(e, screen, "Tagline", "CITY TAXI DRIVER", pin({0.5f, 0.5f}, {0, -95}, {900, 50}), 36, {1, 1, 1, 1});
  label(e, screen, "Loading", "Loading...", pin({0.5f, 0}, {0, 60}, {600, 40}), 28, kSoft);
  e.create("SplashManager").add<SplashMannager>();
}

}  // namespace scenes
