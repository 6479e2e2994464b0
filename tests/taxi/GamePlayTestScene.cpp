// The stops stand in four rows (z = -24, -8, 8, 24) of ten (x = -27 .. 27, 6 m apart);
// a taxi parks in a bay facing +Z and its passenger waits 2.5 m to the right. The taxis
// wait at the south-west corner facing north; the checkpoint course runs up the west
// edge (x = -35) and the fuel station stands on the east edge (x = 35). The taxis, the
// figures, the stops and the whole screen (HUD, panels and how the controller is wired
// to them) are the game's own pieces; only the ground, the fuel station, the course
// and the traffic car are plain trigger boxes.
#include "tests/taxi/GamePlayTestScene.h"

#include <memory>
#include <string>

#include "platform/animator.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/gameplay/GamePlayHudPiece.h"
#include "scenes/gameplay/PassengerPiece.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/town/StopPiece.h"
#include "scenes/town/TownPlan.h"
#include "scenes/vehicles/GamePlayTaxiPiece.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "taxi/CheckPoints.h"
#include "taxi/FinsihPoint.h"
#include "taxi/MyFuelTank.h"
#include "vehicle/FollowCam.h"

namespace taxi_testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

const scenes::TaxiTuning kTaxi{};  // the classic taxi as it comes

constexpr float kGround = 80;
constexpr float kNavTile = 8;
const Vec3 kTaxiStart{-35, 0.05f, -30};   // where a passenger-mode run puts the taxi
const Vec3 kTaxiParked{-30, 0.05f, -36};  // where the scene leaves the taxis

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

// ---- The world ----

// The small town's stops: bays of the town's size on the flat ground.
town::Stop stopAt(int i) {
  town::Stop s{};
  float x = -27 + 6 * static_cast<float>(i % 10), z = -24 + 16 * static_cast<float>(i / 10);
  s.bayCenter = {x, 0, z};
  s.heading = 0;
  s.bayHalfSize = {1.6f, 0.5f, 4.0f};
  s.standingPoint = {x + kStandingOffset, 0, z};
  return s;
}

void addStops(engine::Engine& e, CanavasMannager& screen) {
  auto& stops = e.create("Stops");
  for (int i = 0; i < kStops; ++i) {
    scenes::StopObjects stop = scenes::addStop(e, stopAt(i), i, stops);
    screen.PickupStops.push_back(*stop.stop);
    screen.PessangersPos.push_back(*stop.standingPoint);
  }
  screen.Destinations = town::gameTown().destinations;  // the game's table on the small ground
}

void addPassengers(engine::Engine& e, CanavasMannager& screen) {
  const scenes::PassengerLook looks[] = {
      {{0.2f, 0.35f, 0.65f, 1}, {0.2f, 0.2f, 0.24f, 1}, {0.93f, 0.76f, 0.62f, 1}, {0.25f, 0.17f, 0.1f, 1}},
      {{0.75f, 0.2f, 0.22f, 1}, {0.28f, 0.3f, 0.4f, 1}, {0.62f, 0.45f, 0.32f, 1}, {0.08f, 0.07f, 0.06f, 1}},
      {{0.3f, 0.55f, 0.3f, 1}, {0.45f, 0.38f, 0.3f, 1}, {0.98f, 0.84f, 0.72f, 1}, {0.85f, 0.7f, 0.35f, 1}},
  };
  for (int i = 0; i < 3; ++i)
    screen.Pessangers.push_back(scenes::addPassenger(e, "Passenger" + std::to_string(i), looks[i],
                                                     {-14 + 2 * static_cast<float>(i), 0, -36}, 0));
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

}  // namespace

void buildGamePlayTest(engine::Engine& e, const GamePlayTestOptions& options) {
  auto& s = e.create("GamePlayController").add<CanavasMannager>();
  e.create("GameState").add<MyStaticMannager>();
  s.FuelValues = options.fuel;

  auto& ground = e.create("Ground");
  ground.add<engine::MeshCollider>().mesh = flatSquare(kGround, 5);
  ground.add<engine::NavSurface>().tileSize = kNavTile;
  s.MyNavMeshSurface = ground;
  addStops(e, s);
  addFuelStation(e, s);
  addCheckpointCourse(e);
  addTrafficCar(e);

  // The garage's first two taxis; the one chosen in the garage is the active one.
  auto& start = e.create("TaxiStart");
  start.setPosition(kTaxiStart);
  s.MyPlayerIntailPos = start;
  int chosen = e.prefs().getInt("TaxiNumber");
  for (int n = 0; n < 2; ++n) {
    scenes::GamePlayTaxi t =
        scenes::addGamePlayTaxi(e, n, kTaxi, kTaxiParked + Vec3{6.0f * static_cast<float>(n), 0, 0}, 0);
    t.taxi->setActive(n == chosen);
    s.MyPlayer.push_back(*t.taxi);
    s.MyTaxiArrow.push_back(*t.arrow);
    s.MyBusDoorCameraPos.push_back(*t.doorCameraMount);
    s.MyBusEndPos.push_back(*t.seat);
  }
  addPassengers(e, s);

  auto& chase = e.create("MainCamera");
  chase.add<engine::Camera>().depth = 1;
  chase.add<FollowCam>().offset = {0, 3, -8};
  s.MainCamera = chase;
  auto& doorCamera = e.create("DoorCamera");
  doorCamera.add<engine::Camera>().depth = 2;
  doorCamera.setActive(false);
  s.DoorCamera = doorCamera;
  auto& line = e.create("GuideLine").add<engine::LineRenderer>();
  line.setPositionCount(2);
  line.setEnabled(false);
  s.LineRenderer = line;

  scenes::connectGamePlayHud(s, scenes::addGamePlayHud(e, s, town::gameTown().roads));

  scenes::addAudioManager(e);
  if (options.withAdManager) scenes::addAdManager(e);
}

}  // namespace taxi_testing
