// The stops stand in four rows (z = -24, -8, 8, 24) of ten (x = -27 .. 27, 6 m apart);
// a taxi parks in a bay facing +Z and its passenger waits 2.5 m to the right. The taxis
// start at the south-west corner facing north; the checkpoint course runs up the west
// edge (x = -35) and the fuel station stands on the east edge (x = 35).
#include "tests/taxi/GamePlayTestScene.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/animator.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/DrivingControlsPiece.h"
#include "scenes/vehicles/TaxiPiece.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "taxi/CheckPoints.h"
#include "taxi/FinsihPoint.h"
#include "taxi/HumanMove.h"
#include "taxi/MyFuelTank.h"
#include "taxi/Parking.h"
#include "taxi/PessangerSeats.h"
#include "taxi/Timer.h"
#include "vehicle/FollowCam.h"
#include "vehicle/MyArrow.h"

namespace taxi_testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

const scenes::TaxiTuning kTaxi{};  // the classic taxi as it comes

constexpr float kGround = 80;
constexpr float kNavTile = 8;
const Vec3 kTaxiStart{-35, 0.05f, -30};   // where a passenger-mode run puts the taxi
const Vec3 kTaxiParked{-30, 0.05f, -36};  // where the scene leaves the taxis
constexpr float kSeatReach = 1.0f;  // how far the seat trigger reaches out of the kerb side
constexpr float kMarkerSize = 0.3f;
const Vec3 kBay{3, 2, 6};

std::shared_ptr<const engine::TriangleMesh> flatSquare(float side, int cells) {
  auto m = std::make_shared<engine::TriangleMesh>();
  float step = side / static_cast<float>(cells), half = side / 2;
  for (int i = 0; i <= cells; ++i)
    for (int j = 0; j <= cells; ++j)
      m->vertices.push_back({-half + static_cast<float>(i) * step, 0, -half + static_cast<float>(j) * step});
  auto at = [cells](int i, int j) { return static_cast<std::uint32_t>(i * (cells + 1) + j); };
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j)
      for (std::uint32_t k : {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)})
        m->indices.push_back(k);
  return m;
}

SceneObject& trigger(engine::Engine& e, const std::string& name, Vec3 at, Vec3 size, SceneObject* parent = nullptr) {
  auto& o = e.create(name, parent);
  o.setPosition(at);
  auto& box = o.add<engine::BoxCollider>();
  box.isTrigger = true;
  box.center = {0, size.y / 2, 0};
  box.size = size;
  return o;
}

// ---- Widgets ----

SceneObject& panel(engine::Engine& e, SceneObject& parent, const char* name, bool shown) {
  auto& o = e.create(name, &parent);
  o.add<engine::Panel>();
  o.setActive(shown);
  return o;
}

engine::Text& text(engine::Engine& e, SceneObject& parent, const std::string& name) {
  return e.create(name, &parent).add<engine::Text>();
}

SceneObject& button(engine::Engine& e, SceneObject& parent, const char* name, engine::Behaviour& target,
                    const char* operation, std::optional<int> argument = std::nullopt) {
  auto& o = e.create(name, &parent);
  o.add<engine::Button>().onClick.add(target, operation, argument);
  o.add<engine::Image>();
  return o;
}

engine::Slider& slider(engine::Engine& e, SceneObject& parent, const char* name, engine::Behaviour& target,
                       const char* operation) {
  auto& s = e.create(name, &parent).add<engine::Slider>();
  s.onValueChanged.add(target, operation);
  return s;
}

// ---- The taxis ----

struct TestTaxi {
  SceneObject *taxi, *arrow, *mount, *seat;
};

TestTaxi addTestTaxi(engine::Engine& e, const std::string& name, Vec3 at) {
  scenes::Taxi car = scenes::addTaxi(e, name, kTaxi, at, 0);
  SceneObject& taxi = *car.root;
  auto& doors = taxi.add<engine::Animator>();
  doors.setBool("OpenDoor", false);
  doors.setBool("CloseDoor", false);
  for (const char* tag : {"FL", "FR", "BL", "BR"}) {
    auto& box = taxi.findChild(std::string("Marker_") + tag)->add<engine::BoxCollider>();
    box.isTrigger = true;
    box.center = {0, kMarkerSize / 2, 0};
    box.size = {kMarkerSize, kMarkerSize, kMarkerSize};
  }
  // The seat is inside the cabin on the kerb side; its trigger reaches out of the side to
  // where a passenger walking up to the door stands.
  float half = kTaxi.bodySize.x / 2;
  Vec3 seatAt{half * 0.45f, 0.2f, -0.5f};
  auto& seat = e.create("SeatPoint", &taxi);
  seat.setLocalPosition(seatAt);
  seat.add<PessangerSeats>();
  auto& box = seat.add<engine::BoxCollider>();
  box.isTrigger = true;
  float inner = 0, outer = half + kSeatReach;
  box.center = {(inner + outer) / 2 - seatAt.x, 0.8f - seatAt.y, 0};
  box.size = {outer - inner, 1.6f, 2.0f};

  auto& mount = e.create("DoorCameraPos", &taxi);
  mount.setLocalPosition({half + 3.5f, 2.2f, -4.5f});
  mount.setLocalRotation(engine::Quat::lookRotation(Vec3{half, 0.9f, 0} - mount.localPosition()));
  taxi.setActive(false);
  return {&taxi, &car.arrow->object(), &mount, &seat};
}

// ---- The world ----

void addStops(engine::Engine& e, CanavasMannager& screen, SceneObject& barCanvas) {
  auto& stops = e.create("Stops");
  for (int i = 0; i < kStops; ++i) {
    float x = -27 + 6 * static_cast<float>(i % 10), z = -24 + 16 * static_cast<float>(i / 10);
    std::string n = std::to_string(i);
    auto& stop = trigger(e, "Stop" + n, {x, 0, z}, kBay, &stops);
    auto& bay = stop.add<Parking>();
    auto& bar = e.create("StopBar" + n, &barCanvas);
    bar.add<engine::Image>().filled = true;
    bar.setActive(false);
    bay.MyFinalStopBar = bar;
    stop.setActive(false);
    screen.PickupStops.push_back(stop);

    auto& standing = e.create("StandingPoint" + n, &stops);
    standing.setPosition({x + kStandingOffset, 0, z});
    standing.setEuler({0, -90, 0});
    screen.PessangersPos.push_back(standing);
  }
}

void addPassengers(engine::Engine& e, CanavasMannager& screen) {
  for (int i = 0; i < 3; ++i) {
    auto& person = e.create("Passenger" + std::to_string(i));
    person.setTag("Pessanger");
    person.setPosition({-14 + 2 * static_cast<float>(i), 0, -36});
    auto& pose = person.add<engine::Animator>();
    pose.setBool("Idle", true);
    auto& agent = person.add<engine::NavAgent>();
    agent.speed = 1.5f;
    agent.radius = 0.3f;
    auto& body = person.add<engine::BoxCollider>();
    body.isTrigger = true;
    body.center = {0, 0.875f, 0};
    body.size = {0.5f, 1.75f, 0.4f};
    person.add<HumanMove>().MyAGENT = agent;
    person.setActive(false);
    screen.Pessangers.push_back(person);
  }
}

void addFuelStation(engine::Engine& e, CanavasMannager& screen) {
  auto& templates = e.create("Templates");
  auto& marker = e.create("FuelMarker", &templates);
  marker.setTag("Untagged");
  templates.setActive(false);  // the template itself never shows; its copies do
  screen.MyFuelPrefeb = marker;

  auto& group = e.create("FuelStations");
  auto& station = trigger(e, "FuelStation", {35, 0, 0}, {4, 3, 6}, &group);
  station.add<MyFuelTank>();
  group.setActive(false);
  screen.PumpFuelObjects = group;
}

// A car that is not the player's, for the triggers to ignore.
void addTrafficCar(engine::Engine& e) {
  auto& car = e.create("TrafficCar");
  car.setPosition({10, 0.05f, -36});
  car.add<engine::RigidBody>().setKinematic(true);
  auto& box = car.add<engine::BoxCollider>();
  box.center = {0, 0.8f, 0};
  box.size = {1.8f, 1.4f, 4.2f};
}

void addCheckpointCourse(engine::Engine& e) {
  auto& finish = trigger(e, "FinishPoint", {-35, 0, 15}, {6, 3, 2});
  finish.add<FinsihPoint>();
  finish.setActive(false);
  auto& second = trigger(e, "CheckPoint2", {-35, 0, 0}, {6, 3, 2});
  e.create("Ring2", &second);
  second.add<CheckPoints>().NextPoint = finish;
  second.setActive(false);
  auto& first = trigger(e, "CheckPoint1", {-35, 0, -15}, {6, 3, 2});
  e.create("Ring1", &first);
  first.add<CheckPoints>().NextPoint = second;
}

// ---- The screen ----

void addScreen(engine::Engine& e, CanavasMannager& s, SceneObject& canvas) {
  s.MyCanvasAnimator = canvas.add<engine::Animator>();

  auto& hud = panel(e, canvas, "GamePlayPannel", true);
  s.GamePlayPannel = hud;
  s.TotalCoins.push_back(text(e, hud, "CoinText"));
  auto& fuel = e.create("FuelBar", &hud);
  fuel.add<engine::Image>().filled = true;
  s.FuelBar = fuel;
  auto& gauge = e.create("MainFuelBar", &hud);
  gauge.add<engine::Image>();
  gauge.add<engine::Animator>();
  s.MainFuelBar = gauge;
  s.SpeedText = text(e, hud, "SpeedText");
  s.PercantageText = text(e, hud, "PercantageText");
  button(e, hud, "PauseBtn", s, "PauseBtnFunction");
  button(e, hud, "RadioBtn", s, "RadioBtnFunction");
  button(e, hud, "HornBtn", s, "HronBtnFunction");
  scenes::DrivingControls controls = scenes::addDrivingControls(e, hud);
  s.RaceBtn = *controls.accelerator;

  // The countdown counts while it is shown, and it is not part of the HUD: a refuelling
  // stop hides the HUD but the countdown runs on.
  auto& countdown = e.create("Timmer", &canvas);
  countdown.add<Timer>().timertext = countdown.add<engine::Text>();
  countdown.setActive(false);
  s.Timmer = countdown;

  auto& pause = panel(e, canvas, "GamePausePannel", false);
  s.GamePausePannel = pause;
  s.TotalCoins.push_back(text(e, pause, "PauseCoinText"));
  button(e, pause, "ResumeBtn", s, "ResumeBtnFunction");
  button(e, pause, "SettingBtn", s, "SettingBtnFunction");
  button(e, pause, "MainMenuBtn", s, "MainMenuBtnFunction");
  button(e, pause, "RestartBtn", s, "RestartBtnFunction");
  button(e, pause, "FreeCoinsBtn", s, "GetFreeCoinShowPannel");

  auto& settings = panel(e, canvas, "GameSettingPannel", false);
  s.GameSettingPannel = settings;
  s.MyMusicSlider = slider(e, settings, "MusicSlider", s, "MusicSliderBtnFunction");
  s.MySoundSlider = slider(e, settings, "SoundSlider", s, "SoundSliderBtnFuntion");
  s.UIBtn = button(e, settings, "UIBtn", s, "ChangeControllerBtnFunction", 0);
  s.SteeringBtn = button(e, settings, "SteeringBtn", s, "ChangeControllerBtnFunction", 1);
  s.TiltBtn = button(e, settings, "TiltBtn", s, "ChangeControllerBtnFunction", 2);
  button(e, settings, "BackBtn", s, "BackSettingBtnFunc");

  auto& fail = panel(e, canvas, "GameFailPannel", false);
  s.GameFailPannel = fail;
  s.failText = text(e, fail, "FailText");
  s.ExteraTimeBtn = button(e, fail, "ExteraTimeBtn", s, "GetExteraTimeShowPannel");
  s.ExteraFuelBtn = button(e, fail, "ExteraFuelBtn", s, "GetFuelShowPannel");
  button(e, fail, "FailRestartBtn", s, "RestartBtnFunction");
  button(e, fail, "FailMainMenuBtn", s, "MainMenuBtnFunction");

  auto& clear = panel(e, canvas, "GameClearPannel", false);
  s.GameClearPannel = clear;
  for (const char* name : {"TripsText", "JobMoneyText", "TimeBonusText", "RevenueText"})
    s.CompleteInfoText.push_back(text(e, clear, name));
  s.NextBtn = button(e, clear, "NextBtn", s, "NextBtnFunction");
  s.PlaySprite = "play";

  auto& call = panel(e, canvas, "CallingPessangerPannel", false);
  s.CallingPessangerPannel = call;
  button(e, call, "YesBtn", s, "YesCallingBtnFunction");
  button(e, call, "NoBtn", s, "NoCallingBtnFunction");

  auto& doors = panel(e, canvas, "DoorPannel", false);
  s.DoorPannel = doors;
  s.OpenDoorParkBtn = button(e, doors, "OpenDoorParkBtn", s, "OpenDoorParkBtnFunction");
  s.CloseDoorParkBtn = button(e, doors, "CloseDoorParkBtn", s, "CloseDoorParkBtnFunction");
  s.OpenDoorFinalBtn = button(e, doors, "OpenDoorFinalBtn", s, "OpenDoorFinalBtnFunction");
  s.CloseDoorFinalBtn = button(e, doors, "CloseDoorFinalBtn", s, "CloseDoorFinalBtnFunction");
  for (auto* b : {&s.OpenDoorParkBtn, &s.CloseDoorParkBtn, &s.OpenDoorFinalBtn, &s.CloseDoorFinalBtn})
    (*b)->setActive(false);

  auto& coins = panel(e, canvas, "GetFreeCoinPannel", false);
  s.GetFreeCoinPannel = coins;
  button(e, coins, "WatchCoinsBtn", s, "GetFreeCoinsBtnFunction");
  button(e, coins, "CloseCoinsBtn", s, "GetFreeCoinHidePannel");
  auto& time = panel(e, canvas, "GetExteraTimePannel", false);
  s.GetExteraTimePannel = time;
  button(e, time, "WatchTimeBtn", s, "ExteraTimeBtnFunction");
  button(e, time, "CloseTimeBtn", s, "GetExteraTimeHidePannel");
  auto& fuelOffer = panel(e, canvas, "GetExteraFuelPannel", false);
  s.GetExteraFuelPannel = fuelOffer;
  button(e, fuelOffer, "WatchFuelBtn", s, "ExteraFuelBtnFunction");
  button(e, fuelOffer, "CloseFuelBtn", s, "GetFuelHidePannel");
}

}  // namespace

void buildGamePlayTest(engine::Engine& e, const GamePlayTestOptions& options) {
  e.create("GameState").add<MyStaticMannager>();
  scenes::addAudioManager(e);
  if (options.withAdManager) scenes::addAdManager(e);
  auto& s = e.create("GamePlayController").add<CanavasMannager>();
  s.FuelValues = options.fuel;

  auto& ground = e.create("Ground");
  ground.add<engine::MeshCollider>().mesh = flatSquare(kGround, 5);
  ground.add<engine::NavSurface>().tileSize = kNavTile;
  s.MyNavMeshSurface = ground;

  auto& start = e.create("TaxiStart");
  start.setPosition(kTaxiStart);
  s.MyPlayerIntailPos = start;
  for (int i = 0; i < 2; ++i) {
    TestTaxi t = addTestTaxi(e, "Taxi" + std::to_string(i + 1), kTaxiParked + Vec3{6.0f * static_cast<float>(i), 0, 0});
    s.MyPlayer.push_back(t.taxi);
    s.MyTaxiArrow.push_back(t.arrow);
    s.MyBusDoorCameraPos.push_back(t.mount);
    s.MyBusEndPos.push_back(t.seat);
  }

  auto& chase = e.create("MainCamera");
  chase.add<engine::Camera>().depth = 1;
  chase.add<FollowCam>().offset = {0, 3, -8};
  s.MainCamera = chase;
  auto& doorCamera = e.create("DoorCamera");
  doorCamera.add<engine::Camera>().depth = 2;
  doorCamera.setActive(false);
  s.DoorCamera = doorCamera;
  auto& line = e.create("GuideLine").add<engine::LineRenderer>();
  line.setEnabled(false);
  s.LineRenderer = line;

  auto& canvas = e.create("Canvas");
  canvas.add<engine::Panel>();
  addScreen(e, s, canvas);
  addStops(e, s, canvas);
  addPassengers(e, s);
  addFuelStation(e, s);
  addCheckpointCourse(e);
  addTrafficCar(e);
}

}  // namespace taxi_testing
