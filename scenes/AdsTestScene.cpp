// The ads test scene: the ad manager with its overlay templates, and a title.
#include "scenes/AdsTestScene.h"

#include "platform/ui.h"
#include "scenes/managers/AdManagerPiece.h"

namespace scenes {

void buildAdsTest(engine::Engine& e) {
  addAdManager(e);
  auto& canvas = e.create("Canvas");
  canvas.add<engine::Panel>();
  auto& title = e.create("Title", &canvas).add<engine::Text>();
  title.layout = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 60}};
  title.text = "Ads test";
}

}  // namespace scenes
