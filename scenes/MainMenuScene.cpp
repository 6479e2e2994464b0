// The main menu over the dusk skyline. The canvas carries the menu's animator, whose
// parameters "MainMenuPannel", "SettingPannel" and "ExitPannel" fade the panels of the
// same names in and out. The coin counter and its free-coins button sit above the
// panels; the promotion button sits on the main panel.
//
// Objects: MainMenuPannel (PlayBtn, GarageBtn, SettingBtn, ExitBtn, SponsorBtn),
// SettingPannel (SoundSlider, MusicSlider, UIBtn, SteeringBtn, TiltBtn, PrivacyBtn,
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
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using namespace ui;

// Builds the panel the menu opens on. Click handlers are given as strings, so a handler renamed in
// MainMenuMannager has to be renamed here too, with the same spelling.
void buildMainPanel(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& main = panel(e, screen, "MainMenuPannel", fill());
  m.MainMenuPannel = main;
  image(e, main, "Emblem", pin({0.5f, 1}, {-300, -40}, {200, 200}), "menu/taxi");
  text(e, main, "Title", pin({0.5f, 1}, {70, -95}, {620, 110}), "CURBSIDE", 100, kTaxiYellow);
  text(e, main, "Tagline", pin({0.5f, 1}, {70, -190}, {620, 44}), "CITY TAXI DRIVER", 32);
  button(e, main, "PlayBtn", pin({0.5f, 0.5f}, {0, -40}, {360, 96}), "PLAY", Style::Primary, 50)
      .onClick.add(m, "PlayBtnFuntion");
  button(e, main, "GarageBtn", pin({0.5f, 0.5f}, {0, -150}, {360, 76}), "GARAGE", Style::Secondary, 36)
      .onClick.add(m, "GarageBtnFuntion");
  button(e, main, "SettingBtn", pin({0.5f, 0}, {-140, 50}, {240, 64}), "SETTINGS", Style::Plain, 28)
      .onClick.add(m, "SettingBtn");
  button(e, main, "ExitBtn", pin({0.5f, 0}, {140, 50}, {240, 64}), "EXIT", Style::Plain, 28)
      .onClick.add(m, "ExitBtnFuntion");

  // The promotion button: its picture and address swap every TIME seconds.
  const GameLinks& links = gameLinks(e);
  // Built by hand rather than with button(), because the picture, the button and the SponserUrls
  // component all have to sit on this one object.
  auto& promo = e.create("SponsorBtn", &main);
  auto& art = promo.add<engine::Image>();
  art.layout = pin({0, 0}, {40, 40}, {150, 150});
  // The first game's picture is set here as well as on the component, so the button has its art
  // from the start, before any swap.
  art.sprite = links.GameOneImage;
  auto& press = promo.add<engine::Button>();
  auto& sponsor = promo.add<SponserUrls>();
  sponsor.GameOneURL = links.GameOneURL;
  sponsor.GameTwoURL = links.GameTwoURL;
  sponsor.GameOneImage = links.GameOneImage;
  sponsor.GameTwoImage = links.GameTwoImage;
  sponsor.TIME = links.TIME;
  press.onClick.add(sponsor, "GameLinkBTnFunction");
  // Stretched along the top edge of the button and placed 6 above it. The width of 40 is added to
  // the button's own 150, so the caption gets 190.
  text(e, promo, "Caption", {{0, 1}, {1, 1}, {0.5f, 0}, {0, 6}, {40, 32}}, "MORE GAMES", 22, kSoft);
}

void buildSettings(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& c = overlay(e, screen, "SettingPannel", "SETTINGS", {820, 560});
  // overlay() hands back the inner card that the widgets go on; its parent is the whole panel. The
  // manager needs the parent, or showing and hiding would leave the rest of the overlay behind.
  m.SettingPannel = *c.parent();
  auto& sound = labelledSlider(e, c, "SoundSlider", pin({0.5f, 1}, {0, -130}, {660, 56}), "Sound", 1);
  sound.onValueChanged.add(m, "SoundSliderBtnFuntion");
  m.MySoundSlider = sound;
  auto& music = labelledSlider(e, c, "MusicSlider", pin({0.5f, 1}, {0, -200}, {660, 56}), "Music", 1);
  music.onValueChanged.add(m, "MusicSliderBtnFunction");
  m.MyMusicSlider = music;

  text(e, c, "ControlsCaption", pin({0.5f, 1}, {0, -268}, {660, 40}), "Controls", 28, kSoft, engine::Text::Align::Left);
  // The pressed scheme's button is the one made unavailable: 0 buttons, 1 wheel, 2 tilt.
  struct Scheme {
    const char* name;
    const char* caption;
    // A pointer to the manager's member for this button, so one loop can fill three separately
    // named fields.
    engine::Ref<engine::Button> MainMenuMannager::*field;
  };
  // The order carries meaning: an entry's place in this array is the number its button passes to
  // the manager. Reordering the rows to change the layout would also change which scheme each
  // button selects.
  const Scheme schemes[] = {{"UIBtn", "BUTTONS", &MainMenuMannager::UIBtn},
                            {"SteeringBtn", "WHEEL", &MainMenuMannager::SteeringBtn},
                            {"TiltBtn", "TILT", &MainMenuMannager::TiltBtn}};
  // The centres fall at -220, 0 and 220; with buttons 200 wide that leaves gaps of 20.
  for (int s = 0; s < 3; ++s) {
    auto& b = button(e, c, schemes[s].name, pin({0.5f, 1}, {-220.0f + 220.0f * s, -330}, {200, 64}), schemes[s].caption,
                     Style::Secondary, 28);
    // s is bound now as the handler's argument: pressing WHEEL calls it with 1.
    b.onClick.add(m, "ChangeControllerBtnFunction", s);
    m.*schemes[s].field = b;
  }
  button(e, c, "PrivacyBtn", pin({0.5f, 0}, {-170, 50}, {280, 56}), "Privacy Policy", Style::Link, 26)
      .onClick.add(m, "PrivecyBtnFunction");
  // Both back buttons share BackForAllBtn and differ only in the number passed: 1 from the
  // settings, 0 from the exit question.
  button(e, c, "SettingsBackBtn", pin({0.5f, 0}, {170, 50}, {240, 64}), "BACK", Style::Primary, 30)
      .onClick.add(m, "BackForAllBtn", 1);
}

void buildExit(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& c = overlay(e, screen, "ExitPannel", "LEAVING ALREADY?", {640, 340});
  // The whole overlay, not the card, as in buildSettings.
  m.ExitPannel = *c.parent();
  text(e, c, "Question", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20}, {-80, 90}},
       "Your passengers will miss you. Do you really want to quit?", 28, kSoft);
  button(e, c, "YesBtn", pin({0.5f, 0}, {-130, 50}, {220, 68}), "QUIT", Style::Danger, 30)
      .onClick.add(m, "YesBtnFunction");
  // The 0 tells BackForAllBtn that the exit question is the one being left.
  button(e, c, "ExitBackBtn", pin({0.5f, 0}, {130, 50}, {240, 68}), "KEEP DRIVING", Style::Go, 26)
      .onClick.add(m, "BackForAllBtn", 0);
}

// Builds the free coins offer. It has its own show and hide handlers, and buildMainMenu sets no
// animator parameter for it as it does for the other three panels.
void buildFreeCoins(engine::Engine& e, engine::SceneObject& screen, MainMenuMannager& m) {
  auto& c = overlay(e, screen, "GetFreeCoinsPannel", "FREE COINS", {620, 420});
  m.GetFreeCoinsPannel = *c.parent();
  image(e, c, "Coin", pin({0.5f, 0.5f}, {-90, 40}, {90, 90}), "ui/coin");
  // The amount is fixed text, repeated in the offer below and not read from the manager, so a
  // change to the reward means changing both strings.
  text(e, c, "Amount", pin({0.5f, 0.5f}, {40, 40}, {200, 90}), "+500", 64, kTaxiYellow);
  text(e, c, "Offer", pin({0.5f, 0.5f}, {0, -40}, {520, 40}), "Watch a short video and get 500 coins.", 26, kSoft);
  auto& watch = button(e, c, "WatchVideoBtn", pin({0.5f, 0}, {0, 50}, {320, 76}), "WATCH VIDEO", Style::Go, 32);
  watch.onClick.add(m, "GetFreeCoinsBtn");
  // This animator belongs to the button alone and is separate from the one on the canvas that
  // drives the panels.
  watch.object().add<engine::Animator>();  // the button's pulse
  m.WatchVideoBtn = watch;
  iconButton(e, c, "FreeCoinsCloseBtn", pin({1, 1}, {-16, -16}, {56, 56}), "menu/close", Style::Plain)
      .onClick.add(m, "GetFreeCoinsHidePannel");
  // A second view of the balance, appended after the counter that buildMainMenu has already put at
  // the front of TotalCoins.
  m.TotalCoins.push_back(coinCounter(e, c, "FreeCoinsBalance", pin({0, 1}, {24, -24}, {160, 48})));
}

}  // namespace

// Sets up the shared managers, the canvas and the backdrop, then creates the menu's manager before
// any panel, since each panel builder binds its buttons to that manager and stores its panels in
// it.
void buildMainMenu(engine::Engine& e) {
  addAudioManager(e);
  addAdManager(e);
  auto& screen = canvas(e);
  auto& animator = screen.add<engine::Animator>();
  // The starting state: the main panel on, the other two off. The names must match those the
  // manager uses to switch panels, as they are looked up as strings.
  animator.setBool("MainMenuPannel", true);
  animator.setBool("SettingPannel", false);
  animator.setBool("ExitPannel", false);
  backdrop(e, screen);

  auto& m = e.create("MainMenuManager").add<MainMenuMannager>();
  // The manager is given the canvas's animator directly and so does not have to search for it.
  m.MyMainMenuAnimator = animator;
  m.PrivacyUrl = gameLinks(e).privacyUrl;

  buildMainPanel(e, screen, m);
  // The balance and the way to free coins stay above the panels.
  m.TotalCoins.insert(m.TotalCoins.begin(), coinCounter(e, screen, "TotalCoins", pin({1, 1}, {-96, -24}, {220, 56})));
  iconButton(e, screen, "FreeCoinsBtn", pin({1, 1}, {-24, -24}, {56, 56}), "menu/video", Style::Go)
      .onClick.add(m, "GetFreeCoinsShowPannel");
  buildSettings(e, screen, m);
  buildExit(e, screen, m);
  // Has to follow the insertion of the main counter only in spirit: that one goes in at begin(),
  // so it is first in TotalCoins whichever runs first.
  buildFreeCoins(e, screen, m);
}

}  // namespace scenes
