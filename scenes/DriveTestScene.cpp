// The loop is a rectangle of road, 10 m wide, with its centre line at x = +-40 and
// z = +-160; the taxi starts on the west straight facing north (+Z) with 300 m of flat
// road ahead. The east straight carries a 1.5 m high slope. Kerbs are static boxes
// along both edges of the road; the ground and the slope are triangle meshes. The flat
// ground reaches 640 m out from the middle, so that east of the loop there is well over
// a kilometre of open grass to find the taxi's top speed on.
//
// The world around the road is alive: the sky follows the time of day (with a clock on
// the screen), the taxi wears the paint chosen in the garage, warning lights blink at
// the foot of the slope, an arrow bobs over the taxi rank at the north-east corner, a
// car eases into the lay-by ahead of the start, and a roadside tree hides its crown
// while the chase camera passes through it.
#include "scenes/DriveTestScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/car_kit.h"
#include "art/street_kit.h"
#include "art/town_textures.h"
#include "platform/mesh_builder.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/town/AmbientPiece.h"
#include "scenes/ui/DrivingControlsPiece.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "scenes/vehicles/TaxiPiece.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/BabaDrivingScript.h"
#include "vehicle/CarAnimation.h"
#include "vehicle/ChangeTextures.h"
#include "vehicle/FollowCam.h"
#include "vehicle/MyArrow.h"
#include "vehicle/MyCameraScript.h"
#include "vehicle/OnOffObject.h"
#include "vehicle/SimpleCarController_new.h"
#include "vehicle/UpDownAnimation.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

// ---- Tuning ----

const TaxiTuning kTaxi{};  // the classic taxi as it comes

const Vec3 kTaxiStart{-40, 0.05f, -140};
constexpr float kTaxiStartYaw = 0;

constexpr float kLoopHalfX = 40, kLoopHalfZ = 160;  // centre line of the road
constexpr float kRoadWidth = 10;
constexpr float kKerbWidth = 0.3f, kKerbHeight = 0.15f;
constexpr float kGroundSize = 1280;
constexpr int kGroundCells = 32;
// The slope on the east straight: (z, height) along the road.
const std::vector<Vec2> kSlopeProfile{{-30, 0},   {-25, 0.1f}, {-20, 0.4f}, {-15, 0.8f}, {-10, 1.2f}, {-5, 1.45f},
                                      {5, 1.45f}, {10, 1.2f},  {15, 0.8f},  {20, 0.4f},  {25, 0.1f},  {30, 0}};

const Vec3 kChaseOffset{0, 3, -8};

// The ambient world. A day lasts 24 minutes (one game hour a minute) from 10:00.
constexpr float kDayMinutes = 24, kStartHour = 10, kSunYaw = 30;
// Warning lights either side of the slope's foot, blinking.
const Vec3 kRampLights[] = {{kLoopHalfX - 5.6f, 0, -34}, {kLoopHalfX + 5.6f, 0, -34}};
// The taxi rank at the north-east corner (where the guidance arrow points), with an arrow
// bobbing 3 to 6 m over the road once every two seconds.
const Vec3 kRankSign{kLoopHalfX + 8, 0, kLoopHalfZ + 8};
constexpr float kFloatingArrowTop = 6, kFloatingArrowSpeed = 0.5f;
// The lay-by west of the road ahead of the start: the car drives in from the south.
const Vec3 kLayBy{-kLoopHalfX - 10, 0, -108}, kCarEntersAt{-kLoopHalfX - 10, 0, -124};
// The tree beside the west straight: its crown hangs over the lane at the height of
// the chase camera, so the camera would drive through it.
const Vec3 kTreeTrunk{-kLoopHalfX - 6.5f, 0, -60};
const Vec3 kTreeCrown{5.0f, 3.2f, 0};  // from the trunk
constexpr float kTrailDistance = 9, kTrailHeight = 3.5f, kTrailLookAtHeight = 1;
constexpr float kTrailDistanceSnapTime = 0.5f, kTrailDistanceMultiplier = 0.15f;

// ---- The track ----

engine::MaterialRef grain() {
  auto m = engine::sharedMaterial("Town/Grain");
  m->mainTexture = engine::loadTexture("town/grain");
  return m;
}

std::shared_ptr<const engine::TriangleMesh> trianglesOf(const engine::Mesh& mesh) {
  auto t = std::make_shared<engine::TriangleMesh>();
  t->vertices = mesh.positions;
  t->indices = mesh.indices;
  return t;
}

void addLook(engine::Engine& e, const char* name, engine::MeshBuilder& b) {
  e.create(name).add<engine::MeshRenderer>(b.build(), grain()).castShadows = false;
}

// The ground the wheels roll on: a flat grid of cells at y = 0 (the grass is drawn a
// little below it, the roads on it).
void addGround(engine::Engine& e) {
  engine::MeshBuilder solid("ground collider"), grass("grass");
  float cell = kGroundSize / kGroundCells;
  for (int i = 0; i < kGroundCells; ++i)
    for (int j = 0; j < kGroundCells; ++j)
      solid.plane({(static_cast<float>(i) + 0.5f) * cell - kGroundSize / 2, 0,
                   (static_cast<float>(j) + 0.5f) * cell - kGroundSize / 2},
                  cell, cell);
  e.create("Ground").add<engine::MeshCollider>().mesh = trianglesOf(*solid.build());
  grass.color(engine::StreetKit::kGrass);
  grass.plane({0, -0.02f, 0}, kGroundSize, kGroundSize, 8, 16);  // cells of 80 m, so the haze grows along it
  addLook(e, "Grass", grass);
}

void addRoads(engine::Engine& e) {
  engine::MeshBuilder roads("roads");
  float half = kRoadWidth / 2;
  for (float x : {-kLoopHalfX, kLoopHalfX})
    engine::StreetKit::road(roads, {x, 0, -kLoopHalfZ}, {x, 0, kLoopHalfZ}, kRoadWidth, half);
  for (float z : {-kLoopHalfZ, kLoopHalfZ})
    engine::StreetKit::road(roads, {-kLoopHalfX, 0, z}, {kLoopHalfX, 0, z}, kRoadWidth, half);
  roads.color(engine::StreetKit::kAsphalt);
  for (float x : {-kLoopHalfX, kLoopHalfX})
    for (float z : {-kLoopHalfZ, kLoopHalfZ}) roads.plane({x, 0.001f, z}, kRoadWidth, kRoadWidth);
  addLook(e, "Roads", roads);
}

// The slope across the east road: its top follows the profile, its sides come down to
// the ground. Drawn and solid from the same triangles.
void addSlope(engine::Engine& e) {
  engine::MeshBuilder b("slope");
  b.color({0.36f, 0.35f, 0.35f, 1});
  float hw = kRoadWidth / 2;
  for (std::size_t k = 0; k + 1 < kSlopeProfile.size(); ++k) {
    Vec2 p = kSlopeProfile[k], q = kSlopeProfile[k + 1];
    b.face({-hw, p.y, p.x}, {-hw, q.y, q.x}, {hw, q.y, q.x}, {hw, p.y, p.x});
    for (float s : {-1.0f, 1.0f})
      b.polygon({{s * hw, 0, p.x}, {s * hw, 0, q.x}, {s * hw, q.y, q.x}, {s * hw, p.y, p.x}},
                {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {s, 0, 0});
  }
  auto mesh = b.build();
  auto& slope = e.create("Slope");
  slope.setPosition({kLoopHalfX, 0, 0});
  slope.add<engine::MeshRenderer>(mesh, grain()).castShadows = false;
  slope.add<engine::MeshCollider>().mesh = trianglesOf(*mesh);
}

// Kerbs along both edges of the road, broken on the east side where the slope is: one
// drawn mesh, one box collider each.
void addKerbs(engine::Engine& e) {
  engine::MeshBuilder look("kerbs");
  look.color(engine::StreetKit::kKerb);
  auto& kerbs = e.create("Kerbs");
  auto kerb = [&](Vec3 from, Vec3 to) {
    Vec3 mid = (from + to) * 0.5f, span = to - from;
    Vec3 size{std::max(std::fabs(span.x), kKerbWidth), kKerbHeight, std::max(std::fabs(span.z), kKerbWidth)};
    Vec3 centre{mid.x, kKerbHeight / 2, mid.z};
    look.box(centre, size, 0, false);
    auto& k = e.create("Kerb", &kerbs);
    k.setPosition(centre);
    k.add<engine::BoxCollider>().size = size;
  };
  float outerX = kLoopHalfX + kRoadWidth / 2, outerZ = kLoopHalfZ + kRoadWidth / 2;
  float innerX = kLoopHalfX - kRoadWidth / 2, innerZ = kLoopHalfZ - kRoadWidth / 2;
  float slopeStart = kSlopeProfile.front().x, slopeEnd = kSlopeProfile.back().x;
  for (auto [x, z] : {std::pair{outerX, outerZ}, std::pair{innerX, innerZ}}) {
    kerb({-x, 0, z}, {x, 0, z});    // north
    kerb({-x, 0, -z}, {x, 0, -z});  // south
    kerb({-x, 0, -z}, {-x, 0, z});  // west
    kerb({x, 0, -z}, {x, 0, slopeStart});
    kerb({x, 0, slopeEnd}, {x, 0, z});
  }
  auto& drawn = kerbs.add<engine::MeshRenderer>(look.build(), grain());
  drawn.castShadows = false;
}

void buildTrack(engine::Engine& e) {
  engine::TownTextures::registerAll();
  addGround(e);
  addRoads(e);
  addSlope(e);
  addKerbs(e);
}

// ---- The ambient world ----

engine::MaterialRef glowing(const char* name, engine::Color glow, bool always) {
  auto m = engine::sharedMaterial(name);
  m->mainTexture = engine::loadTexture("town/grain");
  m->emissionColor = glow;
  always ? m->enableKeyword("_EMISSION") : m->disableKeyword("_EMISSION");
  return m;
}

void addRampLights(engine::Engine& e) {
  engine::MeshBuilder post("ramp light post"), lamp("ramp light");
  post.color({0.2f, 0.2f, 0.22f, 1});
  post.cylinder({0, 0, 0}, 0.08f, 1.4f, 8);
  lamp.color({1, 0.55f, 0.1f, 1});
  lamp.ball({0, 1.55f, 0}, {0.22f, 0.22f, 0.22f}, 6, 10);
  engine::MeshRef postMesh = post.build(), lampMesh = lamp.build();
  auto amber = glowing("DriveTest/Beacon", {1, 0.5f, 0.05f, 1}, true);
  int n = 0;
  for (Vec3 at : kRampLights) {
    auto& p = e.create("RampLightPost" + std::to_string(++n));
    p.setPosition(at);
    p.add<engine::MeshRenderer>(postMesh, grain()).castShadows = false;
    auto& light = e.create("RampLight", &p);
    light.add<engine::MeshRenderer>(lampMesh, amber).castShadows = false;
    light.add<OnOffObject>();
  }
}

// The rank's sign glows at night (the cycle switches it with the buildings' glow).
engine::MaterialRef addTaxiRank(engine::Engine& e) {
  engine::MeshBuilder pole("rank pole"), board("rank board");
  pole.color({0.25f, 0.25f, 0.28f, 1});
  pole.cylinder({0, 0, 0}, 0.12f, 4, 8);
  board.color({0.99f, 0.77f, 0.13f, 1});
  board.box({0, 4.4f, 0}, {2.4f, 0.9f, 0.2f});
  auto sign = glowing("DriveTest/RankSign", {0.99f, 0.77f, 0.13f, 1}, false);
  auto& rank = e.create("TaxiRank");
  rank.setPosition(kRankSign);
  rank.setEuler({0, 45, 0});
  rank.add<engine::MeshRenderer>(pole.build(), grain());
  e.create("RankBoard", &rank).add<engine::MeshRenderer>(board.build(), sign);
  return sign;
}

// An arrow pointing down at the corner the guidance arrow leads to; UpDownAnimation
// moves it between 3 m below its holder and the holder.
void addFloatingArrow(engine::Engine& e, Vec3 over) {
  engine::MeshBuilder b("floating arrow");
  b.place({}, engine::Quat::euler(180, 0, 0));  // the cone's tip points down
  b.color({0.2f, 0.9f, 0.3f, 1});
  b.cone({0, 0, 0}, 0.9f, 1.4f, 12);
  b.cylinder({0, -1.8f, 0}, 0.3f, 1.8f, 10);
  auto& holder = e.create("FloatingArrowHolder");
  holder.setPosition({over.x, kFloatingArrowTop, over.z});
  auto& arrow = e.create("FloatingArrow", &holder);
  arrow.add<engine::MeshRenderer>(b.build(), glowing("DriveTest/Marker", {0.1f, 0.5f, 0.15f, 1}, true)).castShadows =
      false;
  auto& bob = holder.add<UpDownAnimation>();
  bob.apple = arrow;
  bob.speed = kFloatingArrowSpeed;
}

void addParkingCar(engine::Engine& e) {
  engine::MeshBuilder lines("lay-by lines");
  lines.color({0.95f, 0.95f, 0.92f, 1});
  for (float dx : {-1.4f, 1.4f}) lines.plane({kLayBy.x + dx, 0.005f, kLayBy.z}, 0.15f, 5.6f);
  lines.plane({kLayBy.x, 0.005f, kLayBy.z + 2.8f}, 2.95f, 0.15f);
  lines.color(engine::StreetKit::kAsphalt);
  lines.plane({kLayBy.x, 0.002f, kLayBy.z - 6}, 4, 18);
  addLook(e, "LayBy", lines);

  engine::CarKit::Size size;
  engine::MeshBuilder body("parked car body"), trim("parked car trim"), wheel("parked car wheel");
  engine::CarKit::body(body, trim, size, false);
  engine::CarKit::wheel(wheel, size);
  auto paint = engine::sharedMaterial("DriveTest/ParkingCar");
  paint->mainTexture = engine::loadTexture("town/body/blue");
  auto rim = engine::sharedMaterial("DriveTest/ParkingCarWheel");
  rim->mainTexture = engine::loadTexture("town/wheel/silver");
  auto& car = e.create("ParkingCar");
  car.setPosition(kCarEntersAt);
  car.add<engine::MeshRenderer>(body.build(), paint);
  e.create("Trim", &car).add<engine::MeshRenderer>(trim.build(), grain());
  engine::MeshRef wheelMesh = wheel.build();
  for (int i = 0; i < 4; ++i) {
    auto& w = e.create("Wheel", &car);
    w.setLocalPosition(engine::CarKit::wheelPosition(size, i));
    if (i % 2 == 0) w.setLocalEuler({0, 180, 0});  // left side: rim outwards
    w.add<engine::MeshRenderer>(wheelMesh, rim).castShadows = false;
  }
  car.add<CarAnimation>().finalPosition = kLayBy;
}

void addRoadsideTree(engine::Engine& e) {
  engine::MeshBuilder trunk("tree trunk"), leaves("tree crown");
  trunk.color({0.38f, 0.26f, 0.16f, 1});
  trunk.cylinder({0, 0, 0}, 0.3f, 3.0f, 8);
  trunk.place({0, 2.6f, 0}, engine::Quat::euler(0, 0, -80));
  trunk.cylinder({0, 0, 0}, 0.2f, 4.6f, 8);  // the bough reaching over the road to the crown
  leaves.color({0.2f, 0.45f, 0.18f, 1});
  leaves.ball({0, 0, 0}, {2.6f, 1.5f, 2.6f}, 6, 10);
  auto& tree = e.create("RoadsideTree");
  tree.setPosition(kTreeTrunk);
  tree.add<engine::MeshRenderer>(trunk.build(), grain());
  auto& crown = e.create("TreeCrown", &tree);
  crown.setLocalPosition(kTreeCrown);
  auto& top = e.create("Leaves", &crown);
  top.add<engine::MeshRenderer>(leaves.build(), grain());
  crown.add<BabaDrivingScript>().Chids = top;
}

void buildAmbientWorld(engine::Engine& e, engine::SceneObject& canvas, Vec3 rank) {
  addRampLights(e);
  AmbientSettings sky;
  sky.dayMinutes = kDayMinutes;
  sky.startHour = kStartHour;
  sky.sunYaw = kSunYaw;
  sky.glowingAtNight = {addTaxiRank(e)};
  addAmbient(e, canvas, sky);
  addFloatingArrow(e, rank);
  addParkingCar(e);
  addRoadsideTree(e);
  addGarageLooks(e, "TaxiLooks");
}

// ---- Screen ----

engine::SceneObject& buildCanvas(engine::Engine& e) {
  auto& canvas = e.create("Canvas");
  canvas.add<engine::Panel>().layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  return canvas;
}

engine::Text& addSpeedText(engine::Engine& e, engine::SceneObject& canvas) {
  auto& text = e.create("SpeedText", &canvas).add<engine::Text>();
  text.fontSize = 48;
  text.layout = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {220, 70}};
  return text;
}

}  // namespace

void buildDriveTest(engine::Engine& e) {
  e.create("GameState").add<MyStaticMannager>();
  addAudioManager(e);
  buildTrack(e);

  Taxi taxi = addTaxi(e, taxiLiveries().front().key, kTaxi, kTaxiStart, kTaxiStartYaw);
  auto& stop = e.create("ArrowTarget");
  stop.setPosition({kLoopHalfX, 0, kLoopHalfZ});
  taxi.arrow->target = stop;

  auto& canvas = buildCanvas(e);
  DrivingControls controls = addDrivingControls(e, canvas);
  engine::Text& speed = addSpeedText(e, canvas);
  buildAmbientWorld(e, canvas, stop.position());

  auto& chase = e.create("RCCCamera");
  chase.add<engine::Camera>().depth = 1;
  chase.setPosition(kTaxiStart + kChaseOffset);
  chase.add<FollowCam>().offset = kChaseOffset;

  auto& trail = e.create("TrailCamera");
  trail.add<engine::Camera>().depth = 0;
  auto& trailing = trail.add<MyCameraScript>();
  trailing.target = *taxi.root;
  trailing.parentRigidbody = taxi.root->get<engine::RigidBody>();
  trailing.distance = kTrailDistance;
  trailing.height = kTrailHeight;
  trailing.lookAtHeight = kTrailLookAtHeight;
  trailing.distanceSnapTime = kTrailDistanceSnapTime;
  trailing.distanceMultiplier = kTrailDistanceMultiplier;

  auto& screen = e.create("GamePlayController").add<CanavasMannager>();
  screen.MyPlayer = {*taxi.root};
  screen.MyTaxiArrow = {taxi.arrow->object()};
  screen.MainCamera = chase;
  screen.RaceBtn = *controls.accelerator;
  screen.SpeedText = speed;
  screen.FuelValues = 1;
}

}  // namespace scenes
