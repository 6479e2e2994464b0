// The loop is a rectangle of road, 10 m wide, with its centre line at x = +-40 and
// z = +-160; the taxi starts on the west straight facing north (+Z) with 300 m of flat
// road ahead. The east straight carries a 1.5 m high slope. Kerbs are static boxes
// along both edges of the road; the ground and the slope are triangle meshes.
#include "scenes/DriveTestScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/meshes/mesh_builder.h"
#include "platform/meshes/street_kit.h"
#include "platform/meshes/town_textures.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/pieces/AudioManagerPiece.h"
#include "scenes/pieces/DrivingControlsPiece.h"
#include "scenes/pieces/TaxiPiece.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/FollowCam.h"
#include "vehicle/MyArrow.h"
#include "vehicle/MyCameraScript.h"
#include "vehicle/SimpleCarController_new.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

// ---- Tuning ----

const TaxiTuning kTaxi{
    .mass = 1300,
    .bodySize = {1.8f, 1.1f, 4.4f},
    .bodyCenter = {0, 1.0f, 0},
    .centerOfMass = {0, 0.45f, 0.1f},
    .halfTrack = 0.8f,
    .halfWheelbase = 1.35f,
    .mountHeight = 0.56f,
    .wheelRadius = 0.35f,
    .wheelMass = 20,
    .suspensionDistance = 0.3f,
    .spring = 35000,
    .damper = 4500,
    .forwardFriction = 1.0f,
    .sidewaysFriction = 1.0f,
    .peakSlipAngle = 8,
    .rollingResistance = 0.015f,
    .maxSteerAngle = 30,
    .motorForce = 400,
    .brakeForce = 1000,
    .turnForce = 8,
    .drag = 0.3f,
    .bodyTexture = "town/body/yellow_checker",
    .wheelTexture = "town/wheel/silver",
};

const Vec3 kTaxiStart{-40, 0.05f, -140};
constexpr float kTaxiStartYaw = 0;

constexpr float kLoopHalfX = 40, kLoopHalfZ = 160;  // centre line of the road
constexpr float kRoadWidth = 10;
constexpr float kKerbWidth = 0.3f, kKerbHeight = 0.15f;
constexpr float kGroundSize = 480;
constexpr int kGroundCells = 12;
// The slope on the east straight: (z, height) along the road.
const std::vector<Vec2> kSlopeProfile{{-30, 0},   {-25, 0.1f}, {-20, 0.4f}, {-15, 0.8f}, {-10, 1.2f},
                                      {-5, 1.45f}, {5, 1.45f},  {10, 1.2f},  {15, 0.8f},  {20, 0.4f},
                                      {25, 0.1f},  {30, 0}};

const Vec3 kChaseOffset{0, 3, -8};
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
  grass.plane({0, -0.02f, 0}, kGroundSize, kGroundSize, 8);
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
  auto& sun = e.create("Sun");
  sun.setEuler({50, 30, 0});
  sun.add<engine::Light>();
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

  Taxi taxi = addTaxi(e, "Taxi", kTaxi, kTaxiStart, kTaxiStartYaw);
  auto& stop = e.create("ArrowTarget");
  stop.setPosition({kLoopHalfX, 0, kLoopHalfZ});
  taxi.arrow->target = stop;

  auto& canvas = buildCanvas(e);
  DrivingControls controls = addDrivingControls(e, canvas);
  engine::Text& speed = addSpeedText(e, canvas);

  auto& chase = e.create("MainCamera");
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
