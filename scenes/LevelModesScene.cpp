// The mode screen: three cards on the mode panel — the passenger mode (mode 0), free
// driving (mode 1) and the level mode's vehicle store — and the offer to start the
// last chosen mode through a rewarded video instead of an interstitial. The loading
// panel covers everything while "GamePlay" loads.
//
// Objects: LevelModePannel (PassengerModeBtn, FreeDriveBtn, LevelModeBtn,
// RewardYesBtn), LoadingPannel, BackBtn, TotalCoinsText.
#include "scenes/LevelModesScene.h"

#include "menus/LevelModeMannager.h"
#include "menus/SceneLoadButton.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using namespace ui;

constexpr int kPassengerMode = 0;
constexpr int kFreeDriving = 1;
constexpr const char* kVehicleStore = "VehicleStore";

// A card-shaped button: a title, a line of explanation and a picture.
engine::Button& modeCard(engine::Engine& e, engine::SceneObject& parent, const std::string& name, float x,
                         const std::string& title, const std::string& words, const std::string& sprite, Color accent) {
  auto& b = button(e, parent, name, pin({0.5f, 0.5f}, {x, 10}, {340, 380}), "", Style::Plain);
  auto& plate = *b.object().get<engine::Image>();
  plate.color = kLevelModePlate;
  image(e, b.object(), "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170}}, "rounded", accent);
  image(e, b.object(), "Picture", pin({0.5f, 1}, {0, -5}, {160, 160}), sprite);
  text(e, b.object(), "Title", pin({0.5f, 0}, {0, 140}, {320, 50}), title, 34, {1, 1, 1, 1});
  text(e, b.object(), "Text", pin({0.5f, 0}, {0, 30}, {290, 100}), words, 24, kSoft);
  return b;
}

}  // namespace

void buildLevelModes(engine::Engine& e) {
  addAudioManager(e);
  addAdManager(e);
  auto& screen = canvas(e);
  backdrop(e, screen);
  auto& m = e.create("LevelModeManager").add<LevelModeMannager>();

  auto& modes = panel(e, screen, "LevelModePannel", fill());
  m.LevelModePannel = modes;
  text(e, modes, "Title", pin({0.5f, 1}, {0, -40}, {800, 70}), "CHOOSE YOUR SHIFT", 56, kTaxiYellow);
  modeCard(e, modes, "PassengerModeBtn", -370, "PASSENGERS",
           "Pick up callers and drive them to their stops against the clock.", "menu/taxi",
           {0.99f, 0.77f, 0.13f, 0.85f})
      .onClick.add(m, "PickDroupLevel", kPassengerMode);
  modeCard(e, modes, "FreeDriveBtn", 0, "FREE DRIVE", "Cruise the city at your own pace: no calls, no clock.",
           "menu/road", {0.18f, 0.7f, 0.35f, 0.85f})
      .onClick.add(m, "PickDroupLevel", kFreeDriving);
  auto& levels =
      modeCard(e, modes, "LevelModeBtn", 370, "LEVELS", "Beat the challenge levels with the cars of the level store.",
               "menu/flag", {0.35f, 0.45f, 0.95f, 0.85f});
  auto& store = levels.object().add<SceneLoadButton>();
  store.SceneName = kVehicleStore;
  levels.onClick.add(store, "LoadSceneBtnFunction");
  auto& reward = button(e, modes, "RewardYesBtn", pin({0.5f, 0}, {0, 40}, {560, kTapSize}),
                        "WATCH A VIDEO: REPLAY YOUR LAST SHIFT", Style::Go, 26);
  reward.onClick.add(m, "RewardYesBtnFunction");

  button(e, screen, "BackBtn", pin({0, 1}, {24, -24}, {160, kTapSize}), "BACK", Style::Plain, 26)
      .onClick.add(m, "BackBtnFun");
  m.TotalCoinsText = coinCounter(e, screen, "TotalCoinsText", pin({1, 1}, {-24, -24}, {220, 56}));

  auto& loading = panel(e, screen, "LoadingPannel", fill(), {0.05f, 0.05f, 0.09f, 1});
  image(e, loading, "Emblem", pin({0.5f, 0.5f}, {0, 80}, {260, 260}), "menu/taxi");
  text(e, loading, "Loading", pin({0.5f, 0.5f}, {0, -60}, {600, 70}), "LOADING...", 48, kTaxiYellow);
  text(e, loading, "Hint", pin({0.5f, 0}, {0, 60}, {1000, 40}),
       "Tip: park with all four wheels inside the bay to pick up a passenger.", 24, kSoft);
  loading.setActive(false);
  m.LoadingPannel = loading;
}

}  // namespace scenes
