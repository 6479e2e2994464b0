// Each modal panel is a full-screen dim cover (it takes the taps meant for the game
// behind it) holding a card with a title; buttons sit in a column or a row on the card.
// Panels start hidden: the controller shows them. The scheme buttons start as the stored
// scheme has them (its own button unavailable) and the sliders at the stored volumes,
// since the controller sets neither when the screen opens.
#include "scenes/gameplay/GamePlayPanelsPiece.h"

#include <string>

#include "menus/SoundWhileShown.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "scenes/ui/SafeArea.h"
#include "scenes/ui/SettingsRowsPiece.h"
#include "scenes/ui/UiKit.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "taxi/ShownWith.h"

namespace scenes {
namespace {

using engine::Vec2;

// Anchor for things placed from a card's centre. Offsets grow to the right and upwards, so a
// negative y lies below the middle.
constexpr Vec2 kMiddle{0.5f, 0.5f};

// Both pointers refer to objects that belong to the scene, so a Card can be copied or dropped
// freely. Toggle the panel rather than the card, or the dim cover would stay behind.
struct Card {
  engine::SceneObject* panel;  // what is shown and hidden
  engine::SceneObject* card;   // where its contents go
};

// The name is more than a label: addGamePlayHud sets animator parameters called "PausePannel",
// "SettingPannel", "FailPannel" and "CompletePannel", so those panels must be renamed in both
// places. The panel is already inactive when it is returned, and callers fill the card while it is
// hidden.
Card modal(engine::Engine& e, engine::SceneObject& canvas, const std::string& name, Vec2 size,
           const std::string& title) {
  auto& panel = ui::panel(e, canvas, name, ui::fill(), ui::kPlayDim);
  auto& card = ui::plate(e, panel, name + "Card", ui::centred(kMiddle, {0, 0}, size), ui::kPlayCard);
  card.get<engine::Image>()->keepClearOf = {kLargeBannerArea};  // the banner shows with these panels
  ui::text(e, card, name + "Title", ui::centred({0.5f, 1}, {0, -42}, {size.x - 40, 56}), title, 40, ui::kPlayYellow);
  panel.setActive(false);
  return {&panel, &card};
}

// A button on a card at `y` from the card's middle (and `x` across).
engine::SceneObject& cardButton(engine::Engine& e, engine::SceneObject& card, const std::string& name, float x, float y,
                                const std::string& label, ui::Style style, CanavasMannager& screen,
                                const std::string& operation, std::optional<int> argument = std::nullopt,
                                float width = 230) {
  // At the default width of 230, a pair placed at -125 and 125 covers -240 to -10 and 10 to 240,
  // leaving a gap of 20 between them.
  auto& b = ui::plateButton(e, card, name, ui::centred(kMiddle, {x, y}, {width, ui::kTapSize}), label, style);
  // With no argument given, an empty optional is passed on to the listener along with the
  // operation's name.
  b.onClick.add(screen, operation, argument);
  return b.object();
}

// Returns the figure, not the label. Callers add it to hud.coinTexts, from which
// connectGamePlayHud fills the controller's TotalCoins.
engine::Text& coinLine(engine::Engine& e, engine::SceneObject& card, const std::string& name, float y) {
  ui::text(e, card, name + "Label", ui::centred(kMiddle, {-60, y}, {160, 40}), "Coins", 28, ui::kPlayGrey);
  return ui::text(e, card, name, ui::centred(kMiddle, {70, y}, {160, 40}), "0", 30);
}

// Unlike the modal panels this one has no dim cover, just a plate near the top, so it does not
// block the rest of the screen. It reads hud.hud, so the HUD must have been built before.
void call(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  auto& panel =
      ui::plate(e, *hud.canvas, "CallingPessangerPannel", ui::centred({0.5f, 1}, {0, -250}, {560, 240}), ui::kPlayCard);
  ui::text(e, panel, "CallTitle", ui::centred({0.5f, 1}, {0, -40}, {520, 50}), "Incoming call", 36, ui::kPlayYellow);
  ui::text(e, panel, "CallText", ui::centred(kMiddle, {0, 12}, {520, 40}), "A passenger needs a taxi!", 26);
  ui::plateButton(e, panel, "AcceptCallBtn", ui::centred(kMiddle, {-120, -60}, {200, ui::kTapSize}), "ACCEPT",
                  ui::Style::Go)
      .onClick.add(screen, "YesCallingBtnFunction");
  ui::plateButton(e, panel, "DeclineCallBtn", ui::centred(kMiddle, {120, -60}, {200, ui::kTapSize}), "DECLINE",
                  ui::Style::Danger)
      .onClick.add(screen, "NoCallingBtnFunction");
  // Shown with the HUD: when the run ends the HUD goes, and a ringing call with it.
  panel.add<engine::Animator>().setBool("CallingPessangerPannel", true);
  // Dereferenced at once: a null hud.hud would fail here, while the screen is being built, and not
  // later when a call comes in.
  panel.add<ShownWith>().with = *hud.hud;
  // It rings while it waits for an answer.
  auto& ring = panel.add<engine::AudioSource>();
  ring.clip = engine::loadClip("ring.wav");
  // Looped because the wait for an answer has no fixed length.
  ring.loop = true;
  panel.add<SoundWhileShown>();
  panel.setActive(false);
  hud.call = &panel;
}

// The four buttons share one spot on the plate and start inactive, so showing the panel alone
// gives just its title. One button has to be activated with it, and the previous one hidden, or
// they would overlap.
void doors(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  auto& panel = ui::plate(e, *hud.canvas, "DoorPannel", ui::centred({0.5f, 0}, {0, 120}, {420, 160}), ui::kPlayCard);
  ui::text(e, panel, "DoorTitle", ui::centred({0.5f, 1}, {0, -30}, {400, 40}), "Taxi doors", 28, ui::kPlayYellow);
  // Captures by reference, which is fine because it is used only inside this function. The pointer
  // it returns is to the scene's object, not to a local.
  auto button = [&](const char* name, const char* label, ui::Style style, const char* op) {
    auto& b = ui::plateButton(e, panel, name, ui::centred(kMiddle, {0, -26}, {300, ui::kTapSize}), label, style);
    b.onClick.add(screen, op);
    b.object().setActive(false);
    return &b.object();
  };
  hud.openDoorPark = button("OpenDoorParkBtn", "OPEN DOOR", ui::Style::Go, "OpenDoorParkBtnFunction");
  hud.closeDoorPark = button("CloseDoorParkBtn", "CLOSE DOOR", ui::Style::Primary, "CloseDoorParkBtnFunction");
  hud.openDoorFinal = button("OpenDoorFinalBtn", "OPEN DOOR", ui::Style::Go, "OpenDoorFinalBtnFunction");
  hud.closeDoorFinal = button("CloseDoorFinalBtn", "CLOSE DOOR", ui::Style::Primary, "CloseDoorFinalBtnFunction");
  panel.setActive(false);
  hud.doors = &panel;
}

void pause(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  // Resume across the card, the other four in two rows of two under it.
  Card c = modal(e, *hud.canvas, "PausePannel", {540, 460}, "PAUSED");
  // The order of coinTexts follows the building order: the HUD's own figure, then pause, fail and
  // complete. Moving a call changes the positions in the controller's list as well.
  hud.coinTexts.push_back(&coinLine(e, *c.card, "PauseCoinText", 140));
  // 480 is two buttons of 230 plus the gap of 20, so RESUME lines up with the outer edges of the
  // rows below. The name "ResumeBtn" is also given to setPadStart in addGamePlayHud, so change
  // both together.
  cardButton(e, *c.card, "ResumeBtn", 0, 60, "RESUME", ui::Style::Go, screen, "ResumeBtnFunction", std::nullopt, 480);
  cardButton(e, *c.card, "SettingBtn", -125, -40, "SETTINGS", ui::Style::Secondary, screen, "SettingBtnFunction");
  cardButton(e, *c.card, "FreeCoinsBtn", 125, -40, "FREE COINS", ui::Style::Primary, screen, "GetFreeCoinShowPannel");
  cardButton(e, *c.card, "PauseRestartBtn", -125, -140, "RESTART", ui::Style::Secondary, screen, "RestartBtnFunction");
  cardButton(e, *c.card, "PauseMainMenuBtn", 125, -140, "MAIN MENU", ui::Style::Secondary, screen,
             "MainMenuBtnFunction");
  hud.pause = c.panel;
}

void settings(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  Card c = modal(e, *hud.canvas, "SettingPannel", {ui::kSettingsCardWidth, 600}, "SETTINGS");
  auto& prefs = e.prefs();
  // The stored volumes go in while the sliders are being made, before the listeners below are
  // attached, so setting the start values cannot call the controller.
  ui::VolumeSliders volumes = ui::addVolumeRow(e, *c.card, "MySoundSlider", "MyMusicSlider",
                                               prefs.getFloat(keys::MySoundValue), prefs.getFloat(keys::MyMusicValue));
  hud.soundSlider = volumes.sound;
  hud.soundSlider->onValueChanged.add(screen, "SoundSliderBtnFuntion");
  hud.musicSlider = volumes.music;
  hud.musicSlider->onValueChanged.add(screen, "MusicSliderBtnFunction");
  // Handed to addSettingsRows so that the rows' buttons get this screen's look. The written return
  // type matters: without it the lambda would deduce engine::Button and return by value instead of
  // a reference to the button in the scene.
  auto make = [&e](engine::SceneObject& parent, const std::string& name, const engine::RectLayout& layout,
                   const std::string& caption) -> engine::Button& {
    return ui::plateButton(e, parent, name, layout, caption, ui::Style::Secondary, 26);
  };
  ui::SettingsRows rows = ui::addSettingsRows(e, *c.card, ui::kSettingsRowsTop, make, ui::kPlayGrey);
  // The row's index is the argument the controller receives: 0 for the button kept as uiBtn, 1 for
  // steeringBtn and 2 for tiltBtn. Reordering the rows would change what each number selects.
  for (int s = 0; s < 3; ++s)
    rows.schemes[static_cast<std::size_t>(s)]->onClick.add(screen, "ChangeControllerBtnFunction", s);
  hud.uiBtn = &rows.schemes[0]->object();
  hud.steeringBtn = &rows.schemes[1]->object();
  hud.tiltBtn = &rows.schemes[2]->object();
  // rows.below is a distance down from the card's top, negated because offsets grow upwards. BACK
  // therefore follows the rows if their height changes.
  auto& back = ui::plateButton(e, *c.card, "BackSettingBtn", ui::pin({0.5f, 1}, {0, -rows.below}, {230, ui::kTapSize}),
                               "BACK", ui::Style::Primary);
  back.onClick.add(screen, "BackSettingBtnFunc");
  hud.settings = c.panel;
}

void fail(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  Card c = modal(e, *hud.canvas, "FailPannel", {640, 500}, "GAME OVER");
  // Starts empty; connectGamePlayHud passes it on as the controller's failText, to be filled with
  // the reason.
  hud.failText = &ui::text(e, *c.card, "FailText", ui::centred(kMiddle, {0, 130}, {600, 90}), "", 24);
  hud.coinTexts.push_back(&coinLine(e, *c.card, "FailCoinText", 65));
  // Extra time and extra fuel occupy the same place at y -10, so both are hidden below and at most
  // one should be shown for a given failure.
  hud.extraTimeBtn = &cardButton(e, *c.card, "ExteraTimeBtn", 0, -10, "EXTRA TIME", ui::Style::Primary, screen,
                                 "GetExteraTimeShowPannel");
  hud.extraFuelBtn =
      &cardButton(e, *c.card, "ExteraFuelBtn", 0, -10, "EXTRA FUEL", ui::Style::Primary, screen, "GetFuelShowPannel");
  hud.extraTimeBtn->setActive(false);
  hud.extraFuelBtn->setActive(false);
  cardButton(e, *c.card, "FailRestartBtn", -125, -110, "RESTART", ui::Style::Go, screen, "RestartBtnFunction");
  cardButton(e, *c.card, "FailMainMenuBtn", 125, -110, "MAIN MENU", ui::Style::Secondary, screen,
             "MainMenuBtnFunction");
  hud.fail = c.panel;
}

void complete(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  Card c = modal(e, *hud.canvas, "CompletePannel", {600, 540}, "TRIP COMPLETE");
  const char* rows[] = {"Trips", "Fare", "Time bonus", "Total"};
  // Rows step down by 52 from 150, giving 150, 98, 46 and -6, with the coin line following at -60.
  // A fifth row would land on it.
  for (int i = 0; i < 4; ++i) {
    float y = 150 - 52 * static_cast<float>(i);
    ui::text(e, *c.card, std::string("CompleteLabel") + std::to_string(i), ui::centred(kMiddle, {-90, y}, {260, 44}),
             rows[i], 28, ui::kPlayGrey);
    // Pushed in the order of the captions, and connectGamePlayHud copies the list in that order,
    // so position 1 must stay the fare and position 3 the total.
    hud.completeInfo.push_back(&ui::text(e, *c.card, "CompleteInfoText" + std::to_string(i),
                                         ui::centred(kMiddle, {130, y}, {180, 44}), "0", 32));
  }
  hud.coinTexts.push_back(&coinLine(e, *c.card, "CompleteCoinText", -60));
  // The label keeps to the plate's left part: the play sign of PlaySprite is on the right.
  auto& next = ui::plateButton(e, *c.card, "NextBtn", ui::centred(kMiddle, {-125, -170}, {230, ui::kTapSize}), "",
                               ui::Style::Go);
  next.onClick.add(screen, "NextBtnFunction");
  // A label of its own replaces the plate's caption, which is left empty above. Centred at 82 and
  // 140 wide, it covers 12 to 152 of the plate's 230 and leaves 78 on the right for the sign.
  ui::text(e, next.object(), "NextBtnLabel", ui::centred({0, 0.5f}, {82, 0}, {140, ui::kTapSize}), "NEXT", 30,
           ui::lookOf(ui::Style::Go).text);
  hud.nextBtn = &next.object();
  cardButton(e, *c.card, "CompleteMainMenuBtn", 125, -170, "MAIN MENU", ui::Style::Secondary, screen,
             "MainMenuBtnFunction");
  hud.complete = c.panel;
}

// The common form of the three video offers. The panel's name prefixes its children's names, which
// keeps the WATCH and CLOSE buttons of the three apart, and the two operations are passed as names
// for the controller.
engine::SceneObject* offer(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud, const std::string& name,
                           const std::string& title, const std::string& line, const char* watch, const char* close) {
  Card c = modal(e, *hud.canvas, name, {600, 360}, title);
  ui::text(e, *c.card, name + "Text", ui::centred(kMiddle, {0, 40}, {560, 60}), line, 26);
  cardButton(e, *c.card, name + "WatchBtn", -125, -90, "WATCH", ui::Style::Go, screen, watch);
  cardButton(e, *c.card, name + "CloseBtn", 125, -90, "CLOSE", ui::Style::Secondary, screen, close);
  return c.panel;
}

}  // namespace

// Needs hud.canvas and hud.hud set beforehand. Each panel and button pointer filled here is later
// dereferenced by connectGamePlayHud without a check, so leaving out a step would break that call.
void addGamePlayPanels(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  call(e, screen, hud);
  doors(e, screen, hud);
  pause(e, screen, hud);
  settings(e, screen, hud);
  fail(e, screen, hud);
  complete(e, screen, hud);
  // The 500 coins here and the 1:30 below are display text. The amounts are not passed to the
  // controller, so a change to what an offer gives needs its line changed by hand.
  hud.freeCoins = offer(e, screen, hud, "GetFreeCoinPannel", "FREE COINS", "Watch a video to get 500 coins.",
                        "GetFreeCoinsBtnFunction", "GetFreeCoinHidePannel");
  hud.extraTime =
      offer(e, screen, hud, "GetExteraTimePannel", "EXTRA TIME", "Watch a video for 1:30 more on the clock.",
            "ExteraTimeBtnFunction", "GetExteraTimeHidePannel");
  hud.extraFuel = offer(e, screen, hud, "GetExteraFuelPannel", "EXTRA FUEL", "Watch a video to fill the tank.",
                        "ExteraFuelBtnFunction", "GetFuelHidePannel");
}

}  // namespace scenes
