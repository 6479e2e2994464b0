// Build order: the game-play controller first (every button is wired to it by name),
// then the town and what stands in it, the taxis, passengers, cameras and canvas, and the
// persistent managers last, so their overlays are drawn over this screen. Every tuning
// value of the screen is here or in the pieces it names; the layout of the town is the
// plan's.
#include "scenes/GamePlayScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/wiring.h"
#include "scenes/gameplay/GamePlayHudPiece.h"
#include "scenes/gameplay/PassengerPiece.h"
#include "scenes/gameplay/RecoveryPiece.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/town/CheckpointCoursePiece.h"
#include "scenes/town/FuelStationPiece.h"
#include "scenes/town/JunctionSignalsPiece.h"
#include "scenes/town/LaneRoute.h"
#include "scenes/town/StopPiece.h"
#include "scenes/town/TownBatch.h"
#include "scenes/town/TownDressingPiece.h"
#include "scenes/town/TownMaterials.h"
#include "scenes/town/TownPiece.h"
#include "scenes/town/TownPlan.h"
#include "scenes/vehicles/GamePlayTaxiPiece.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "state/MyStaticMannager.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "taxi/LowFuelFlash.h"
#include "taxi/ParkingReadout.h"
#include "taxi/RouteAlongStreets.h"
#include "taxi/TownMiniMap.h"
#include "vehicle/ArrowDistanceLabel.h"
#include "vehicle/ChangeTextures.h"
#include "vehicle/DayNightSystem.h"
#include "vehicle/FollowCam.h"

namespace scenes {
namespace {

using engine::Vec3;

// ---- Tuning ----

TaxiTuning baseTaxi() {
  TaxiTuning t;  // the classic taxi; its paint comes from the garage's shared materials
  t.bodyTexture.clear();
  t.wheelTexture.clear();
  return t;
}

// The four taxis of the garage: the classic cab, a nimble small one, a long estate and
// a quick one. All fit a bay (3.2 m x 8 m) with room to spare.
std::vector<TaxiTuning> fleet() {
  TaxiTuning classic = baseTaxi();
  TaxiTuning small = baseTaxi();
  small.mass = 1200;
  small.bodySize = {1.74f, 1.08f, 4.2f};
  small.halfTrack = 0.77f;
  small.halfWheelbase = 1.28f;
  small.motorForce = 370;
  small.maxSteerAngle = 33;
  small.turnForce = 9;
  TaxiTuning estate = baseTaxi();
  estate.mass = 1450;
  estate.bodySize = {1.86f, 1.14f, 4.65f};
  estate.centerOfMass = {0, 0.47f, 0.05f};
  estate.halfTrack = 0.82f;
  estate.halfWheelbase = 1.42f;
  estate.spring = 38000;
  estate.motorForce = 450;
  estate.brakeForce = 1100;
  estate.maxSteerAngle = 28;
  TaxiTuning quick = baseTaxi();
  quick.mass = 1280;
  quick.bodySize = {1.8f, 1.04f, 4.4f};
  quick.centerOfMass = {0, 0.42f, 0.1f};
  quick.motorForce = 480;
  quick.sidewaysFriction = 1.1f;
  quick.drag = 0.35f;
  std::vector<TaxiTuning> all = {classic, small, estate, quick};
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i].bodyTexture = taxiLiveries()[i].bodyTextures[0];  // the default colour, index 0
    all[i].wheelTexture = wheelTextures()[0];
    all[i].bodyStyle = taxiLiveries()[i].style;
  }
  return all;
}

const PassengerLook kPassengers[] = {
    {{0.2f, 0.35f, 0.65f, 1}, {0.2f, 0.2f, 0.24f, 1}, {0.93f, 0.76f, 0.62f, 1}, {0.25f, 0.17f, 0.1f, 1}},
    {{0.75f, 0.2f, 0.22f, 1}, {0.28f, 0.3f, 0.4f, 1}, {0.62f, 0.45f, 0.32f, 1}, {0.08f, 0.07f, 0.06f, 1}},
    {{0.3f, 0.55f, 0.3f, 1}, {0.45f, 0.38f, 0.3f, 1}, {0.98f, 0.84f, 0.72f, 1}, {0.85f, 0.7f, 0.35f, 1}},
    {{0.55f, 0.45f, 0.7f, 1}, {0.16f, 0.16f, 0.18f, 1}, {0.42f, 0.3f, 0.22f, 1}, {0.1f, 0.08f, 0.07f, 1}},
    {{0.9f, 0.65f, 0.2f, 1}, {0.3f, 0.35f, 0.5f, 1}, {0.85f, 0.66f, 0.52f, 1}, {0.6f, 0.6f, 0.62f, 1}},
};

const Vec3 kChaseOffset{0, 3.2f, -8.5f};
constexpr float kGuideOpacity = 0.42f;  // the guide line's band over the road
constexpr float kGuideFadeIn = 14;      // metres from the taxi before it shows in full
constexpr float kStartFuel = 1.0f;
// A whole day lasts 48 minutes; the run opens at 9:00 in the morning.
constexpr float kDayMinutes = 48;
constexpr float kStartHour = 9;

// ---- Pieces of the screen ----

engine::SceneObject& sun(engine::Engine& e, engine::Text* clock) {
  auto& o = e.create("Sun");
  // The sun is on the horizon at 6:00 and overhead at 12:00: 15 degrees an hour.
  o.setEuler({(kStartHour - 6) * 15, 30, 0});
  o.add<engine::Light>();
  auto& cycle = o.add<DayNightSystem>();
  cycle.daylenghtMinutes = kDayMinutes;
  cycle.CurrentTime = kStartHour / 24 * kDayMinutes * 60;
  cycle.timetext = clock;
  cycle.DayLight = o;
  cycle.day = town::TownMaterials::daySky();
  cycle.overcast = town::TownMaterials::overcastSky();
  cycle.night = town::TownMaterials::nightSky();
  cycle.star_material = cycle.night;
  cycle._BuildingMaterial = town::TownMaterials::glowingAtNight();
  engine::RenderSettings::skybox = cycle.day;
  return o;
}

// What reads the scene for the HUD: the route along the town's lanes with the next turn,
// the minimap, the distance beside the arrow, the bay's per cent while a ring shows and
// the low-fuel flash.
void guidance(engine::Engine& e, CanavasMannager& screen, const GamePlayHud& hud, engine::LineRenderer& guide,
              engine::SceneObject& chase, const std::vector<engine::Ref<engine::SceneObject>>& bars,
              const town::Town& plan) {
  auto& readers = e.create("HudReaders");
  auto& streets = readers.add<RouteAlongStreets>();
  streets.taxis = screen.MyPlayer;
  streets.arrows = screen.MyTaxiArrow;
  streets.guide = guide;
  streets.label = *hud.nextTurnLabel;
  streets.text = *hud.nextTurnText;
  // The scene may outlive the town value it was built from: the route keeps its own lanes.
  auto lanes = std::make_shared<const std::vector<town::Lane>>(plan.lanes);
  streets.plan = [lanes](Vec3 from, Vec3 forward, Vec3 to) { return town::laneRoute(*lanes, from, forward, to); };
  auto& map = readers.add<TownMiniMap>();
  map.streets = streets;
  map.map = *hud.miniMap;
  map.taxis = screen.MyPlayer;
  map.arrows = screen.MyTaxiArrow;
  map.stations = screen.PumpFuelObjects;
  map.guide = guide;
  auto& label = readers.add<ArrowDistanceLabel>();
  label.arrows = screen.MyTaxiArrow;
  label.camera = *chase.get<engine::Camera>();
  label.label = *hud.distanceLabel;
  label.text = *hud.distanceText;
  auto& readout = readers.add<ParkingReadout>();
  readout.bars = bars;
  readout.readout = *hud.parkingReadout;
  auto& flash = readers.add<LowFuelFlash>();
  flash.gauge = *hud.fuelGauge->get<engine::Animator>();
  for (engine::Image* i : hud.fuelLooks) flash.images.push_back(*i);
  flash.label = *hud.lowFuelLabel;
}

engine::SceneObject& camera(engine::Engine& e, const char* name, Vec3 at) {
  auto& o = e.create(name);
  o.setPosition(at);
  auto& c = o.add<engine::Camera>();
  c.farClip = 180;  // the blocks hide most of the town; the rest ends in fog
  c.fieldOfView = 60;
  return o;
}

}  // namespace

void buildGamePlay(engine::Engine& e) { buildTownScene(e, town::gameTown()); }

void buildTownScene(engine::Engine& e, const town::Town& plan) {
  auto& screen = e.create("GamePlayController").add<CanavasMannager>();
  e.create("GameState").add<MyStaticMannager>();

  // The town.
  town::TownBatch batch(town::kRoadSpacing, plan.roads.coordinate(0));
  TownGround ground = addTown(e, plan, batch);
  addTownDressing(e, plan, *ground.solids, batch);
  addJunctionSignals(e, plan, *ground.solids, batch);
  auto& stops = e.create("Stops");
  std::vector<engine::Ref<engine::SceneObject>> bars;
  for (std::size_t i = 0; i < plan.stops.size(); ++i) {
    const town::Stop& s = plan.stops[i];
    drawStop(batch, s);
    StopObjects stop = addStop(e, s, static_cast<int>(i), stops);
    bars.push_back(*stop.bar);
    screen.PickupStops.push_back(*stop.stop);
    screen.PessangersPos.push_back(*stop.standingPoint);
  }
  screen.Destinations = plan.destinations;
  auto& templates = e.create("Templates");
  FuelStations fuel = addFuelStations(e, plan, templates, *ground.solids, batch);
  templates.setActive(false);
  batch.finish(e, e.create("TownLook", ground.surface));
  addCheckpointCourse(e, plan, e.prefs().getInt(keys::LevelMode) != 0);

  // The taxis, all at the start; the one chosen in the garage is the active one.
  auto& start = e.create("TaxiStart");
  start.setPosition(plan.taxiStart);
  start.setEuler({0, plan.taxiStartHeading, 0});
  int chosen = e.prefs().getInt(keys::TaxiNumber);
  std::vector<TaxiTuning> taxis = fleet();
  // The garage offers kTaxiCount taxis and stores the index of the one chosen.
  CURBSIDE_WIRED(taxis.size() >= static_cast<std::size_t>(kTaxiCount), "a game-play taxi for every taxi of the garage");
  for (int n = 0; n < std::min(static_cast<int>(taxis.size()), kTaxiCount); ++n) {
    GamePlayTaxi t = addGamePlayTaxi(e, n, taxis[static_cast<std::size_t>(n)], plan.taxiStart, plan.taxiStartHeading);
    t.taxi->setActive(n == chosen);
    screen.MyPlayer.push_back(*t.taxi);
    screen.MyTaxiArrow.push_back(*t.arrow);
    screen.MyBusDoorCameraPos.push_back(*t.doorCameraMount);
    screen.MyBusEndPos.push_back(*t.seat);
  }
  addGarageLooks(e, "TaxiColours");

  // The figures wait at the first stop's standing point (the taxi's start without stops).
  Vec3 waiting = plan.stops.empty() ? plan.taxiStart : plan.stops.front().standingPoint;
  int k = 0;
  for (const PassengerLook& look : kPassengers)
    screen.Pessangers.push_back(addPassenger(e, "Passenger" + std::to_string(k++), look, waiting, 0));

  // Cameras and the guide line.
  engine::Quat startTurn = engine::Quat::euler(0, plan.taxiStartHeading, 0);
  auto& chase = camera(e, "RCCCamera", plan.taxiStart + startTurn * kChaseOffset);
  chase.lookAt(plan.taxiStart);
  chase.add<FollowCam>().offset = kChaseOffset;
  auto& doorCamera = camera(e, "DoorCamera", plan.taxiStart);
  doorCamera.setActive(false);
  // The guide line is a band on the road under the cars, see-through, and clear near
  // the taxi so it never hides it.
  auto& guide = e.create("GuideLine").add<engine::LineRenderer>();
  guide.setPositionCount(2);
  guide.setEnabled(false);
  guide.alignment = engine::LineRenderer::Alignment::Ground;
  guide.opacity = kGuideOpacity;
  guide.fadeInDistance = kGuideFadeIn;

  // The screen.
  GamePlayHud hud = addGamePlayHud(e, screen, plan.roads);
  addTaxiRecovery(e, *hud.hud, plan.roads);
  sun(e, hud.clock);

  connectGamePlayHud(screen, hud);
  screen.MainCamera = chase;
  screen.DoorCamera = doorCamera;
  screen.MyNavMeshSurface = *ground.surface;
  screen.PumpFuelObjects = *fuel.group;
  screen.FuelValues = kStartFuel;
  screen.LineRenderer = guide;
  screen.MyFuelPrefeb = *fuel.marker;
  screen.MyPlayerIntailPos = start;

  guidance(e, screen, hud, guide, chase, bars, plan);

  // The managers every scene holds; the first ones made stay for the whole game.
  addAudioManager(e);
  addAdManager(e);
}

}  // namespace scenes
