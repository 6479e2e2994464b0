// Layout of the HUD on the 1280x720 canvas: coins, radio and horn top left; the trip
// countdown and the clock top centre; pause, the scheme button and the fuel gauge top
// right; speed and the parking progress bottom centre; the driving controls at the
// bottom corners (DrivingControlsPiece). The countdown is not part of the HUD: it keeps
// counting while the HUD is away during a refuelling stop.
#include "scenes/gameplay/GamePlayHudPiece.h"

#include <cmath>
#include <memory>

#include "platform/render.h"
#include "scenes/ui/DrivingControlsPiece.h"
#include "scenes/gameplay/GamePlayPanelsPiece.h"
#include "scenes/ui/UiKit.h"
#include "taxi/CanavasMannager.h"
#include "taxi/Timer.h"

namespace scenes {
namespace {

using engine::Vec2;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottom{0.5f, 0};

// A white triangle pointing right on a clear 64x64 texture.
void registerPlayIcon() {
  if (engine::textureExists(kPlaySprite)) return;
  auto t = std::make_shared<engine::Texture>(kPlaySprite, 64, 64);
  for (int py = 0; py < 64; ++py)
    for (int px = 0; px < 64; ++px) {
      float x = (static_cast<float>(px) + 0.5f) / 32 - 1, y = 1 - (static_cast<float>(py) + 0.5f) / 32;
      bool in = x > -0.45f && x < 0.6f && std::fabs(y) < (0.6f - x) * 0.55f;
      t->setPixel(px, py, in ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
    }
  engine::registerTexture(t);
}

void coins(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& box = ui::plate(e, hudPanel, "CoinBox", ui::centred(kTopLeft, {160, -45}, {270, 60}), ui::kShade);
  auto& coin = e.create("CoinIcon", &box).add<engine::Image>();
  coin.layout = ui::centred({0, 0.5f}, {32, 0}, {40, 40});
  coin.sprite = "circle";
  coin.color = {1, 0.8f, 0.15f, 1};
  coin.raycastTarget = false;
  auto& t = ui::text(e, box, "CoinText", ui::centred({0.5f, 0.5f}, {22, 0}, {200, 56}), "0", 34);
  hud.coinTexts.push_back(&t);
}

void fuelGauge(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& gauge = ui::plate(e, hudPanel, "MainFuelBar", ui::centred(kTopRight, {-190, -165}, {320, 44}), ui::kShade);
  auto& low = gauge.add<engine::Animator>();
  low.setBool("Low", false);
  ui::text(e, gauge, "FuelLabel", ui::centred({0, 0.5f}, {38, 0}, {70, 40}), "FUEL", 22);
  auto& bar = e.create("FuelBar", &gauge);
  auto& fill = bar.add<engine::Image>();
  fill.layout = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {78, 0}, {230, 24}};
  fill.color = {0.3f, 0.85f, 0.35f, 1};
  fill.filled = true;
  fill.fillAmount = 1;
  fill.raycastTarget = false;
  hud.fuelGauge = &gauge;
  hud.fuelBar = &bar;
}

void speedAndParking(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& dial = ui::plate(e, hudPanel, "SpeedBox", ui::centred(kBottom, {0, 70}, {200, 100}), ui::kShade);
  hud.speed = &ui::text(e, dial, "SpeedText", ui::centred({0.5f, 0.5f}, {0, 12}, {190, 64}), "0", 56);
  ui::text(e, dial, "SpeedUnit", ui::centred({0.5f, 0}, {0, 16}, {120, 26}), "km/h", 20, {0.85f, 0.85f, 0.85f, 1});
  auto& park = ui::plate(e, hudPanel, "ParkingBox", ui::centred(kBottom, {252, 178}, {96, 40}), ui::kShade);
  hud.parkingPercent = &ui::text(e, park, "PercantageText", ui::centred({0.5f, 0.5f}, {-12, 0}, {60, 36}), "0", 26);
  ui::text(e, park, "PercentSign", ui::centred({1, 0.5f}, {-18, 0}, {30, 36}), "%", 24);
}

void countdown(engine::Engine& e, engine::SceneObject& canvas, GamePlayHud& hud) {
  auto& widget = ui::plate(e, canvas, "Timmer", ui::centred(kTop, {0, -45}, {190, 64}), {0.55f, 0.1f, 0.08f, 0.8f});
  auto& text = ui::text(e, widget, "TimerText", ui::fill(), "2:60", 44);
  widget.add<Timer>().timertext = text;
  widget.setActive(false);
  hud.countdown = &widget;
}

engine::SceneObject& buildHud(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud) {
  auto& panel = ui::panel(e, *hud.canvas, "GamePlayPannel", ui::fill());
  coins(e, panel, hud);
  ui::plateButton(e, panel, "RadioBtn", ui::centred(kTopLeft, {75, -122}, {120, 56}), "RADIO", ui::kPlayButtonGrey, ui::kPlayInk)
      .onClick.add(screen, "RadioBtnFunction");
  ui::plateButton(e, panel, "HornBtn", ui::centred(kTopLeft, {210, -122}, {120, 56}), "HORN", ui::kPlayButtonGrey, ui::kPlayInk)
      .onClick.add(screen, "HronBtnFunction");
  ui::plateButton(e, panel, "PauseBtn", ui::centred(kTopRight, {-205, -80}, {100, 100}), "II", ui::kPlayButtonGrey, ui::kPlayInk)
      .onClick.add(screen, "PauseBtnFunction");
  hud.clock = &ui::text(e, panel, "ClockText", ui::centred(kTop, {0, -102}, {220, 40}), "9:00 AM", 26);
  fuelGauge(e, panel, hud);
  speedAndParking(e, panel, hud);
  DrivingControls controls = addDrivingControls(e, panel);
  hud.accelerator = controls.accelerator;
  return panel;
}

}  // namespace

GamePlayHud addGamePlayHud(engine::Engine& e, CanavasMannager& screen) {
  registerPlayIcon();
  GamePlayHud hud;
  hud.playSprite = kPlaySprite;
  auto& canvas = e.create("Canvas");
  canvas.add<engine::Panel>().layout = ui::fill();
  canvas.get<engine::Panel>()->raycastTarget = false;
  hud.canvas = &canvas;
  auto& animator = canvas.add<engine::Animator>();
  animator.setBool("GamePlayPannel", true);
  for (const char* p : {"SettingPannel", "PausePannel", "FailPannel", "CompletePannel"}) animator.setBool(p, false);
  hud.animator = &animator;
  hud.hud = &buildHud(e, screen, hud);
  countdown(e, canvas, hud);
  addGamePlayPanels(e, screen, hud);
  return hud;
}

void connectGamePlayHud(CanavasMannager& screen, const GamePlayHud& hud) {
  screen.MyCanvasAnimator = hud.animator;
  // The panels.
  screen.GamePlayPannel = *hud.hud;
  screen.GamePausePannel = *hud.pause;
  screen.GameFailPannel = *hud.fail;
  screen.GameClearPannel = *hud.complete;
  screen.CallingPessangerPannel = *hud.call;
  screen.DoorPannel = *hud.doors;
  screen.GameSettingPannel = *hud.settings;
  screen.GetFreeCoinPannel = *hud.freeCoins;
  screen.GetExteraTimePannel = *hud.extraTime;
  screen.GetExteraFuelPannel = *hud.extraFuel;
  // The buttons and sliders it shows, hides or sets.
  screen.OpenDoorParkBtn = *hud.openDoorPark;
  screen.OpenDoorFinalBtn = *hud.openDoorFinal;
  screen.CloseDoorParkBtn = *hud.closeDoorPark;
  screen.CloseDoorFinalBtn = *hud.closeDoorFinal;
  screen.SteeringBtn = *hud.steeringBtn;
  screen.UIBtn = *hud.uiBtn;
  screen.TiltBtn = *hud.tiltBtn;
  screen.ExteraTimeBtn = *hud.extraTimeBtn;
  screen.ExteraFuelBtn = *hud.extraFuelBtn;
  screen.NextBtn = *hud.nextBtn;
  screen.PlaySprite = hud.playSprite;
  screen.RaceBtn = *hud.accelerator;
  screen.MyMusicSlider = hud.musicSlider;
  screen.MySoundSlider = hud.soundSlider;
  // What the run shows.
  for (engine::Text* t : hud.coinTexts) screen.TotalCoins.push_back(t);
  for (engine::Text* t : hud.completeInfo) screen.CompleteInfoText.push_back(t);
  screen.Timmer = *hud.countdown;
  screen.FuelBar = *hud.fuelBar;
  screen.MainFuelBar = *hud.fuelGauge;
  screen.SpeedText = hud.speed;
  screen.PercantageText = hud.parkingPercent;
  screen.failText = hud.failText;
}

}  // namespace scenes
