// The overlay templates wait inactive under the manager, so they travel with it across
// scene loads; the manager shows copies of them over whatever screen is current. The
// configuration (identifiers, test mode, anchors) comes from assets/ads.cfg.
#include "scenes/managers/AdManagerPiece.h"

#include "ads/MyAdmobAds_Manager.h"
#include "platform/ui.h"
#include "scenes/ui/UiStyle.h"

namespace scenes {
namespace {

// A dark cover over the whole screen with one line of text in its middle.
engine::SceneObject& overlayTemplate(engine::Engine& e, engine::SceneObject& parent, const char* name,
                                     const char* caption) {
  auto& overlay = e.create(name, &parent);
  auto& cover = overlay.add<engine::Panel>();
  cover.layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  cover.color = ui::kAdCover;
  auto& text = e.create("Caption", &overlay).add<engine::Text>();
  text.layout = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 80}};
  text.text = caption;
  text.fontSize = 48;
  overlay.setActive(false);
  return overlay;
}

}  // namespace

MyAdmobAds_Manager& addAdManager(engine::Engine& e) {
  auto& root = e.create("AdManager");
  auto& m = root.add<MyAdmobAds_Manager>();
  m.AdBreak = overlayTemplate(e, root, "AdBreak", "Ad break");
  m.AdBreakOpenAd = overlayTemplate(e, root, "AdBreakOpenAd", "Advertisement");
  // The game-play banner sits at the top and the large banner at the top right (the
  // manager's defaults); test mode is off unless the configuration turns it on.
  return m;
}

}  // namespace scenes
