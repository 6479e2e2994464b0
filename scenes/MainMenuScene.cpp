// The main menu over the dusk skyline. The canvas carries the menu's animator, whose
// parameters "MainMenuPannel", "SettingPannel" and "ExitPannel" fade the panels of the
// same names in and out. The coin counter and its free-coins button sit above the
// panels; the promotion button sits on the main panel.
//
// Objects: MainMenuPannel (PlayBtn, GarageBtn, SettingBtn, ExitBtn, SponsorBtn),
// SettingPannel (SoundSlider, MusicSlider, the shared rows of SettingsRowsPiece: UIBtn,
// SteeringBtn, TiltBtn, TiltSensitivitySlider, RecentreBtn, the quality buttons; PrivacyBtn,
// SettingsBackBtn), ExitPannel (YesBtn, ExitBackBtn), GetFreeCoinsPannel
// (WatchVideoBtn, FreeCoinsCloseBtn), the coin texts TotalCoins and FreeCoinsBalance,
// FreeCoinsBtn.
#include "scenes/MainMenuScene.h"

#include "menus/MainMenuMannager.h"
#include "menus/SponserUrls.h"
#include "platform/animator.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/menus/GameLinks.h"
#include "scenes/ui/SettingsRowsPiece.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using namespace ui;

// Creates the main panel and hands it to the manager. Clicks are bound by method name as a string,
// so each string must match the name the manager uses, odd spellings included; renaming one side
// alone breaks the button.
void buildMainPanel(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& main = panel(e, screen, "MainMenuPannel", fill());
  m.MainMenuPannel = main;
  image(e, main, "Emblem", pin({0.5f, 1}, {-300, -40}, {200, 200}), "menu/taxi");
  text(e, main, "Title", pin({0.5f, 1}, {70, -95}, {620, 110}), "CURBSIDE", 100, kTaxiYellow);
  text(e, main, "Tagline", pin({0.5f, 1}, {70, -190}, {620, 44}), "CITY TAXI DRIVER", 32);
  button(e, main, "PlayBtn", pin({0.5f, 0.5f}, {0, -40}, {360, 96}), "PLAY", Style::Primary, 50)
      .onClick.add(m, "PlayBtnFuntion");
  button(e, main, "GarageBtn", pin({0.5f, 0.5f}, {0, -150}, {360, kTapSize}), "GARAGE", Style::Secondary, 36)
      .onClick.add(m, "GarageBtnFuntion");
  button(e, main, "SettingBtn", pin({0.5f, 0}, {-140, 40}, {240, kTapSize}), "SETTINGS", Style::Plain, 28)
      .onClick.add(m, "SettingBtn");
  button(e, main, "ExitBtn", pin({0.5f, 0}, {140, 40}, {240, kTapSize}), "EXIT", Style::Plain, 28)
      .onClick.add(m, "ExitBtnFuntion");

  // The promotion button: its picture and address swap every TIME seconds.
  const GameLinks& links = gameLinks(e);
  auto& promo = e.create("SponsorBtn", &main);
  auto& art = promo.add<engine::Image>();
  art.layout = pin({0, 0}, {40, 40}, {150, 150});
  // The first game's picture is set here as well as on the sponsor component, so the button has a
  // picture from the moment it is built.
  art.sprite = links.GameOneImage;
  auto& press = promo.add<engine::Button>();
  auto& sponsor = promo.add<SponserUrls>();
  sponsor.GameOneURL = links.GameOneURL;
  sponsor.GameTwoURL = links.GameTwoURL;
  sponsor.GameOneImage = links.GameOneImage;
  sponsor.GameTwoImage = links.GameTwoImage;
  sponsor.TIME = links.TIME;
  // The click goes to the component on this same object and not to the menu manager, since that
  // component holds both addresses and both pictures.
  press.onClick.add(sponsor, "GameLinkBTnFunction");
  text(e, promo, "Caption", {{0, 1}, {1, 1}, {0.5f, 0}, {0, 6}, {40, 32}}, "MORE GAMES", 22, kSoft);
}

// Builds the settings card from top to bottom: volume sliders, the shared rows, then the two
// buttons beneath them. Each control is wired to the manager, and those it must reach later are
// also stored in its fields.
void buildSettings(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& c = overlay(e, screen, "SettingPannel", "SETTINGS", {kSettingsCardWidth, 600});
  // overlay returns the inner card, while the manager needs the whole panel, which is the card's
  // parent. Storing the card instead would leave the rest of the overlay out of the manager's
  // reach.
  m.SettingPannel = *c.parent();
  VolumeSliders volumes = addVolumeRow(e, c, "SoundSlider", "MusicSlider", 1, 1);
  volumes.sound->onValueChanged.add(m, "SoundSliderBtnFuntion");
  m.MySoundSlider = *volumes.sound;
  volumes.music->onValueChanged.add(m, "MusicSliderBtnFunction");
  m.MyMusicSlider = *volumes.music;

  // Passed to addSettingsRows so that the shared rows get their buttons in this menu's style. It
  // captures the engine by reference, so it must not be kept beyond the engine's life.
  auto make = [&e](engine::SceneObject& parent, const std::string& name, const RectLayout& layout,
                   const std::string& caption) -> engine::Button& {
    return button(e, parent, name, layout, caption, Style::Secondary, 26);
  };
  SettingsRows rows = addSettingsRows(e, c, kSettingsRowsTop, make, kSoft);
  // Pointers to the manager's fields, in the same order as rows.schemes. The loop uses one index
  // for three things: the button, the argument of its click and the field that stores it. Index 1,
  // for example, wires schemes[1] to call with 1 and stores it in SteeringBtn. Reordering this
  // list alone would put buttons in the wrong fields.
  engine::Ref<engine::Button> MainMenuMannager::*fields[] = {&MainMenuMannager::UIBtn, &MainMenuMannager::SteeringBtn,
                                                             &MainMenuMannager::TiltBtn};
  for (int s = 0; s < 3; ++s) {
    rows.schemes[static_cast<std::size_t>(s)]->onClick.add(m, "ChangeControllerBtnFunction", s);
    m.*fields[s] = *rows.schemes[static_cast<std::size_t>(s)];
  }
  // rows.below is how far down the card the shared rows end; it is negated because the offset runs
  // down from the top edge. Both bottom buttons use it, so they stay level and move along if the
  // rows grow.
  button(e, c, "PrivacyBtn", pin({0.5f, 1}, {-200, -rows.below}, {280, kTapSize}), "Privacy Policy", Style::Link, 26)
      .onClick.add(m, "PrivecyBtnFunction");
  button(e, c, "SettingsBackBtn", pin({0.5f, 1}, {200, -rows.below}, {240, kTapSize}), "BACK", Style::Primary, 30)
      .onClick.add(m, "BackForAllBtn", 1);
}

void buildExit(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& c = overlay(e, screen, "ExitPannel", "LEAVING ALREADY?", {640, 340});
  m.ExitPannel = *c.parent();
  text(e, c, "Question", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20}, {-80, 90}},
       "Your passengers will miss you. Do you really want to quit?", 28, kSoft);
  button(e, c, "YesBtn", pin({0.5f, 0}, {-130, 40}, {220, kTapSize}), "QUIT", Style::Danger, 30)
      .onClick.add(m, "YesBtnFunction");
  // Both back buttons call BackForAllBtn and differ only in the number: 0 from here, 1 from the
  // settings card.
  button(e, c, "ExitBackBtn", pin({0.5f, 0}, {130, 40}, {240, kTapSize}), "KEEP DRIVING", Style::Go, 26)
      .onClick.add(m, "BackForAllBtn", 0);
}

// Builds the free-coins offer. Its panel has no animator parameter set in buildMainMenu, unlike
// the other three; the manager's GetFreeCoinsShowPannel and GetFreeCoinsHidePannel are wired to
// its opening and closing buttons instead.
void buildFreeCoins(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& c = overlay(e, screen, "GetFreeCoinsPannel", "FREE COINS", {620, 420});
  m.GetFreeCoinsPannel = *c.parent();
  image(e, c, "Coin", pin({0.5f, 0.5f}, {-90, 40}, {90, 90}), "ui/coin");
  // This amount and the one in the offer below are plain text, typed separately, so a change to
  // the reward has to be made in both.
  text(e, c, "Amount", pin({0.5f, 0.5f}, {40, 40}, {200, 90}), "+500", 64, kTaxiYellow);
  text(e, c, "Offer", pin({0.5f, 0.5f}, {0, -40}, {520, 40}), "Watch a short video and get 500 coins.", 26, kSoft);
  auto& watch = button(e, c, "WatchVideoBtn", pin({0.5f, 0}, {0, 40}, {320, kTapSize}), "WATCH VIDEO", Style::Go, 32);
  watch.onClick.add(m, "GetFreeCoinsBtn");
  watch.object().add<engine::Animator>();  // the button's pulse
  m.WatchVideoBtn = watch;
  iconButton(e, c, "FreeCoinsCloseBtn", pin({1, 1}, {-16, -16}, {kTapSize, kTapSize}), "menu/close", Style::Plain)
      .onClick.add(m, "GetFreeCoinsHidePannel");
  // Goes to the end of the list; buildMainMenu has by then inserted the main screen's counter at
  // the front, so that one stays first.
  m.TotalCoins.push_back(coinCounter(e, c, "FreeCoinsBalance", pin({0, 1}, {24, -24}, {160, 48})));
}

}  // namespace

void buildMainMenu(engine::Engine& e) {
  addAudioManager(e);
  addAdManager(e);
  auto& screen = canvas(e);
  auto& animator = screen.add<engine::Animator>();
  // The starting state of the menu: the main panel shown, settings and exit hidden. The parameter
  // names are the panels' own names.
  animator.setBool("MainMenuPannel", true);
  animator.setBool("SettingPannel", false);
  animator.setBool("ExitPannel", false);
  backdrop(e, screen);

  // The manager is created before the panels because each builder below fills in its fields and
  // binds clicks to it.
  auto& m = e.create("MainMenuManager").add<MainMenuMannager>();
  m.MyMainMenuAnimator = animator;
  m.PrivacyUrl = gameLinks(e).privacyUrl;

  buildMainPanel(e, screen, m);
  // The balance and the way to free coins stay above the panels.
  m.TotalCoins.insert(m.TotalCoins.begin(), coinCounter(e, screen, "TotalCoins", pin({1, 1}, {-124, -38}, {220, 56})));
  iconButton(e, screen, "FreeCoinsBtn", pin({1, 1}, {-24, -24}, {kTapSize, kTapSize}), "menu/video", Style::Go)
      .onClick.add(m, "GetFreeCoinsShowPannel");
  buildSettings(e, screen, m);
  buildExit(e, screen, m);
  buildFreeCoins(e, screen, m);
}

}  // namespace scenes
