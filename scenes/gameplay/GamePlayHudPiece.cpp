// Layout of the HUD on the 1280x720 canvas: the coins, the minimap and the radio top
// left; the trip countdown and the clock top centre; pause, the scheme button and the
// fuel gauge top right; speed and the parking progress bottom centre; the distance to
// the stop beside the arrow and the next turn under the minimap; the driving controls in the bottom corners
// (DrivingControlsPiece), with the horn by the steering thumb. The controls are icons
// on see-through plates and take about a seventh of a 16:9 screen. The countdown is not
// part of the HUD: it keeps counting while the HUD is away during a refuelling stop.
#include "scenes/gameplay/GamePlayHudPiece.h"

#include "art/ui_icons.h"
#include "platform/render.h"
#include "scenes/gameplay/GamePlayPanelsPiece.h"
#include "scenes/town/TownPlan.h"
#include "scenes/ui/DrivingControlsPiece.h"
#include "scenes/ui/UiKit.h"
#include "taxi/CanavasMannager.h"
#include "taxi/Timer.h"

namespace scenes {

engine::RectLayout parkingRingLayout() { return ui::centred({0.5f, 0}, {0, 215}, {150, 150}); }

engine::Text& speedDial(engine::Engine& e, engine::SceneObject& parent) {
  auto& dial = ui::plate(e, parent, "SpeedBox", ui::centred({0.5f, 0}, {0, 48}, {150, 76}), ui::kShade);
  auto& speed = ui::text(e, dial, "SpeedText", ui::centred({0.5f, 0.5f}, {0, 9}, {140, 48}), "0", 42);
  ui::text(e, dial, "SpeedUnit", ui::centred({0.5f, 0}, {0, 12}, {100, 20}), "km/h", 16, {0.85f, 0.85f, 0.85f, 1});
  return speed;
}

namespace {

using engine::Vec2;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0};
constexpr engine::Color kFuelGreen{0.3f, 0.85f, 0.35f, 1};
constexpr float kMapRadiusMetres = 150;

void coins(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& box = ui::plate(e, hudPanel, "CoinBox", ui::centred(kTopLeft, {125, -38}, {210, 52}), ui::kShade);
  auto& coin = e.create("CoinIcon", &box).add<engine::Image>();
  coin.layout = ui::centred({0, 0.5f}, {28, 0}, {38, 38});
  coin.sprite = "ui/coin";
  coin.raycastTarget = false;
  auto& t = ui::text(e, box, "CoinText", ui::centred({0.5f, 0.5f}, {20, 0}, {150, 48}), "0", 30);
  hud.coinTexts.push_back(&t);
}

// The map of the town round the taxi, top left, under the coins.
void miniMap(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud, const town::Roads& roads) {
  auto& map = e.create("MiniMap", &hudPanel).add<engine::MiniMap>();
  map.layout = ui::centred(kTopLeft, {125, -180}, {210, 210});
  map.raycastTarget = false;
  map.radius = kMapRadiusMetres;
  // The grid of roads, each from the first cross road to the last (and half a road on).
  float lo = roads.coordinate(0) - town::kRoadWidth * 0.5f;
  float hi = roads.coordinate(roads.count - 1) + town::kRoadWidth * 0.5f;
  for (int i = 0; i < roads.count; ++i) {
    float c = roads.coordinate(i);
    map.roads.push_back({{lo, c}, {hi, c}, town::kRoadWidth});
    map.roads.push_back({{c, lo}, {c, hi}, town::kRoadWidth});
  }
  hud.miniMap = &map;
}

void fuelGauge(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& gauge = ui::plate(e, hudPanel, "MainFuelBar", ui::centred(kTopRight, {-150, -145}, {260, 44}), ui::kShade);
  auto& low = gauge.add<engine::Animator>();
  low.setBool("Low", false);
  auto& pump = e.create("FuelIcon", &gauge).add<engine::Image>();
  pump.layout = ui::centred({0, 0.5f}, {24, 0}, {32, 32});
  pump.sprite = "ui/fuel";
  pump.raycastTarget = false;
  auto& bar = e.create("FuelBar", &gauge);
  auto& fill = bar.add<engine::Image>();
  fill.layout = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {48, 0}, {196, 18}};
  fill.color = kFuelGreen;
  fill.trackColor = {1, 1, 1, 0.18f};  // the track the level empties along
  fill.filled = true;
  fill.fillAmount = 1;
  fill.raycastTarget = false;
  // Under the gauge while the fuel is low (LowFuelFlash shows it), on a plate of its own
  // so it reads over grass and sky.
  auto& warning = ui::plate(e, gauge, "LowFuelWarning", ui::centred({0.5f, 0}, {0, -26}, {170, 40}), ui::kShade);
  ui::text(e, warning, "LowFuelLabel", ui::fill(), "LOW FUEL", 28, {1, 0.32f, 0.24f, 1});
  warning.setActive(false);
  hud.lowFuelLabel = &warning;
  hud.fuelGauge = &gauge;
  hud.fuelBar = &bar;
  hud.fuelLooks = {&fill, &pump};
}

void speedAndParking(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  hud.speed = &speedDial(e, hudPanel);
  // The per cent in the middle of the bay's ring (StopPiece draws the ring); shown only
  // while a ring is (ParkingReadout).
  auto& readout = e.create("ParkingReadout", &hudPanel);
  readout.add<engine::Panel>().layout = parkingRingLayout();
  readout.get<engine::Panel>()->raycastTarget = false;
  hud.parkingPercent = &ui::text(e, readout, "PercantageText", ui::centred({0.5f, 0.5f}, {-8, 10}, {80, 44}), "0", 38);
  ui::text(e, readout, "PercentSign", ui::centred({0.5f, 0.5f}, {34, 12}, {30, 30}), "%", 22);
  readout.setActive(false);
  hud.parkingReadout = &readout;
}

// The distance to the stop, beside the arrow (ArrowDistanceLabel moves it there).
void distance(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& label = ui::plate(e, hudPanel, "DistanceLabel", ui::centred({0.5f, 0.5f}, {0, 0}, {130, 44}), ui::kShade);
  hud.distanceText = &ui::text(e, label, "DistanceText", ui::fill(), "0 m", 28);
  label.setActive(false);
  hud.distanceLabel = &label;
}

// The next turn of the route along the streets, under the minimap (RouteAlongStreets
// fills it in and shows it while there is a route).
void nextTurn(engine::Engine& e, engine::SceneObject& hudPanel, GamePlayHud& hud) {
  auto& label = ui::plate(e, hudPanel, "NextTurnLabel", ui::centred(kTopLeft, {140, -312}, {260, 44}), ui::kShade);
  hud.nextTurnText = &ui::text(e, label, "NextTurnText", ui::fill(), "Destination ahead", 26);
  label.setActive(false);
  hud.nextTurnLabel = &label;
}

void countdown(engine::Engine& e, engine::SceneObject& canvas, GamePlayHud& hud) {
  auto& widget = ui::plate(e, canvas, "Timmer", ui::centred(kTop, {0, -45}, {190, 64}), {0.55f, 0.1f, 0.08f, 0.8f});
  auto& text = ui::text(e, widget, "TimerText", ui::fill(), "2:60", 44);
  widget.add<Timer>().timertext = text;
  widget.setActive(false);
  hud.countdown = &widget;
}

engine::SceneObject& buildHud(engine::Engine& e, CanavasMannager& screen, GamePlayHud& hud, const town::Roads& roads) {
  auto& panel = ui::panel(e, *hud.canvas, "GamePlayPannel", ui::fill());
  coins(e, panel, hud);
  miniMap(e, panel, hud, roads);
  controlButton(e, panel, "RadioBtn", ui::centred(kTopLeft, {290, -60}, {100, 100}), "ui/radio")
      .get<engine::Button>()
      ->onClick.add(screen, "RadioBtnFunction");
  controlButton(e, panel, "HornBtn", ui::centred(kBottomLeft, {370, 70}, {100, 100}), "ui/horn")
      .get<engine::Button>()
      ->onClick.add(screen, "HronBtnFunction");
  controlButton(e, panel, "PauseBtn", ui::centred(kTopRight, {-70, -60}, {100, 100}), "ui/pause")
      .get<engine::Button>()
      ->onClick.add(screen, "PauseBtnFunction");
  hud.clock = &ui::text(e, panel, "ClockText", ui::centred(kTop, {0, -102}, {220, 40}), "9:00 AM", 26);
  fuelGauge(e, panel, hud);
  speedAndParking(e, panel, hud);
  distance(e, panel, hud);
  nextTurn(e, panel, hud);
  DrivingControls controls = addDrivingControls(e, panel);
  hud.accelerator = controls.accelerator;
  hud.pad = controls.pad;
  return panel;
}

}  // namespace

GamePlayHud addGamePlayHud(engine::Engine& e, CanavasMannager& screen, const town::Roads& roads) {
  engine::UiIcons::registerAll();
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
  hud.hud = &buildHud(e, screen, hud, roads);
  countdown(e, canvas, hud);
  addGamePlayPanels(e, screen, hud);
  setPadStart(*hud.pad, canvas, {"PauseBtn", "ResumeBtn"});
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
