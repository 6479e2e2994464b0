// The tuning starts from the taxi's proven set-up (same mounts, springs and tyres) and
// changes what a player feels: length and width, pull and steering lock. The trim is
// rebuilt without the taxi sign and with the vehicle's extra, and replaces the taxi
// trim that TaxiPiece made.
#include "scenes/vehicles/LevelVehicles.h"

#include "art/car_kit.h"
#include "art/town_textures.h"
#include "levels/Fail_col.h"
#include "platform/render.h"

namespace scenes {
namespace {

using engine::Vec3;

// Defines the level mode's vehicles and builds them in two forms: a drivable one on top of
// addTaxi, and a bare model of body, trim and wheels. Both start from the same list entry, found
// by index, and both get their trim from trimOf, so the extra looks the same on each. The tuning
// fixes most values here and takes the rest per vehicle; the half track follows from the width, so
// a body 1.75 wide gets 0.775. An index outside the list gives an empty Taxi or an empty object.
TaxiTuning tuned(Vec3 bodySize, float halfWheelbase, float mass, float motorForce, float maxSteer, float grip,
                 const char* body, const char* wheel) {
  return TaxiTuning{
      .mass = mass,
      .bodySize = bodySize,
      .bodyCenter = {0, 1.0f, 0},
      .centerOfMass = {0, 0.45f, 0.1f},
      .halfTrack = bodySize.x * 0.5f - 0.1f,
      .halfWheelbase = halfWheelbase,
      .mountHeight = 0.56f,
      .wheelRadius = 0.35f,
      .wheelMass = 20,
      .suspensionDistance = 0.3f,
      .spring = 35000,
      .damper = 4500,
      .forwardFriction = grip,
      .sidewaysFriction = grip,
      .peakSlipAngle = 8,
      .rollingResistance = 0.015f,
      .maxSteerAngle = maxSteer,
      .motorForce = motorForce,
      .brakeForce = 1000,
      .turnForce = 8,
      .drag = 0.3f,
      .bodyTexture = body,
      .wheelTexture = wheel,
  };
}

// The car kit's trim without the sign, and the vehicle's extra on top.
engine::MeshRef trimOf(const LevelVehicle& v) {
  engine::CarKit::Size s = v.tuning.carSize();
  engine::MeshBuilder body(std::string(v.name) + " body"), trim(std::string(v.name) + " trim");
  // The kit fills both builders in one call; only the trim is built and returned here, and the
  // body's share is dropped.
  engine::CarKit::body(body, trim, s, false);
  float hl = s.length * 0.5f, hw = s.width * 0.5f;
  const float roofY = 1.48f, belt = 0.98f;
  switch (v.extra) {
    case LevelVehicle::Extra::Spoiler:
      trim.color({0.1f, 0.1f, 0.12f, 1});
      // The posts stand on the belt line, from 0.98 up to 1.22, and the wing starts at 1.215, so
      // the parts overlap slightly and show no gap.
      for (float side : {-1.0f, 1.0f}) trim.box({side * (hw - 0.3f), belt + 0.12f, -hl + 0.25f}, {0.08f, 0.24f, 0.12f});
      trim.box({0, belt + 0.26f, -hl + 0.22f}, {s.width - 0.2f, 0.05f, 0.34f});
      break;
    case LevelVehicle::Extra::RoofRack: {
      // The rack's rear and front ends, measured from the car's own ends. A length of 4.6 gives
      // -1.15 and 0.35, so rails 1.5 long centred at -0.4. A car must be longer than 3.1, or the
      // rails' length is no longer positive.
      float r0 = -hl + 1.15f, r1 = hl - 1.95f;
      trim.color({0.2f, 0.2f, 0.22f, 1});
      for (float side : {-1.0f, 1.0f})
        trim.box({side * (hw - 0.3f), roofY + 0.06f, (r0 + r1) * 0.5f}, {0.06f, 0.08f, r1 - r0});
      // Cross bars at fractions of the rail length, so they stay between the rails' ends for any
      // car length.
      for (float k : {0.2f, 0.5f, 0.8f})
        trim.box({0, roofY + 0.1f, r0 + (r1 - r0) * k}, {s.width - 0.5f, 0.05f, 0.06f});
      trim.color({1, 0.95f, 0.7f, 1});
      trim.box({0, roofY + 0.16f, r1 - 0.1f}, {0.9f, 0.1f, 0.1f});
      break;
    }
    case LevelVehicle::Extra::Stripes:
      trim.color({0.96f, 0.96f, 0.94f, 1});
      for (float side : {-0.18f, 0.18f}) {
        // Each stripe is 0.012 thick and centred 0.005 above its base height, so it dips 0.001
        // below and stands 0.011 proud, which keeps it from flickering against a surface at that
        // height.
        trim.box({side, belt + 0.005f, hl - 0.5f}, {0.16f, 0.012f, 0.95f});
        // The half length cancels out, so the roof stripe's middle is at -0.4 whatever the car's
        // length.
        trim.box({side, roofY + 0.005f, (-hl + 1.15f + hl - 1.95f) * 0.5f}, {0.16f, 0.012f, 0.9f});
        trim.box({side, 0.83f, -hl + 0.28f}, {0.16f, 0.012f, 0.5f});
      }
      break;
    case LevelVehicle::Extra::None: break;
  }
  return trim.build();
}

engine::MaterialRef material(const std::string& name, const std::string& texture, float gloss) {
  engine::TownTextures::registerAll();
  // The material is shared by name: what is set here shows on everything that wears it. A gloss of
  // 0 means leave the gloss as it is, not set it to zero.
  auto m = engine::sharedMaterial(name);
  m->mainTexture = engine::loadTexture(texture);
  if (gloss > 0) m->setFloat("_Glossiness", gloss);
  return m;
}

void show(engine::SceneObject& o, engine::MeshRef mesh, engine::MaterialRef m, bool shadows = true) {
  o.add<engine::MeshRenderer>(std::move(mesh), std::move(m)).castShadows = shadows;
}

// Null for an index outside the list, which both builders below check. The list is a constant
// static, so the pointer stays good after the call.
const LevelVehicle* vehicleAt(int index) {
  const auto& all = levelVehicles();
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return nullptr;
  return &all[static_cast<std::size_t>(index)];
}

}  // namespace

const std::vector<LevelVehicle>& levelVehicles() {
  using Extra = LevelVehicle::Extra;
  // A vehicle's index is its place in this list, so reordering the rows changes which vehicle an
  // index picks. After the body size, tuned() takes half wheelbase, mass, motor force, steering
  // lock and grip. The name also goes into object, mesh and material names.
  static const std::vector<LevelVehicle> v = {
      {"CityHatch", "CITY HATCH", 0,
       tuned({1.75f, 1.1f, 3.9f}, 1.2f, 1150, 380, 32, 1.0f, "town/body/red", "town/wheel/black"), Extra::None},
      {"SportCoupe", "SPORT COUPE", 2000,
       tuned({1.85f, 1.1f, 4.3f}, 1.35f, 1250, 520, 28, 1.05f, "town/body/blue", "town/wheel/silver"), Extra::Spoiler},
      {"NightCruiser", "NIGHT CRUISER", 3500,
       tuned({1.9f, 1.1f, 4.6f}, 1.45f, 1450, 560, 27, 1.1f, "town/body/black", "town/wheel/gold"), Extra::RoofRack},
      {"RallyGreen", "RALLY GREEN", 5000,
       tuned({1.8f, 1.1f, 4.2f}, 1.3f, 1200, 640, 31, 1.2f, "town/body/green", "town/wheel/blue"), Extra::Stripes},
  };
  return v;
}

Taxi addLevelVehicle(engine::Engine& e, int index, Vec3 position, float yawDegrees) {
  const LevelVehicle* v = vehicleAt(index);
  if (!v) return {nullptr, nullptr, nullptr};
  Taxi car = addTaxi(e, v->name, v->tuning, position, yawDegrees);
  // Only the mesh is swapped; the renderer and its material stay as addTaxi left them.
  if (engine::SceneObject* trim = car.root->findChild("Trim"))
    if (auto* look = trim->get<engine::MeshRenderer>()) look->mesh = trimOf(*v);
  car.root->add<Fail_col>();
  // Handed back inactive, so the caller has to activate the root before the vehicle takes part in
  // the scene. The root is null for a bad index and needs checking first.
  car.root->setActive(false);
  return car;
}

engine::SceneObject& addVehicleModel(engine::Engine& e, int index, engine::SceneObject* parent) {
  const LevelVehicle* v = vehicleAt(index);
  // A reference has to be returned, so a bad index still makes an object, with no children.
  auto& root = e.create(v ? v->name : "NoVehicle", parent);
  if (!v) return root;
  engine::CarKit::Size s = v->tuning.carSize();
  engine::MeshBuilder body(std::string(v->name) + " body"), kitTrim("unused trim"),
      wheel(std::string(v->name) + " wheel");
  engine::CarKit::body(body, kitTrim, s, false);  // the trim comes from trimOf, with the extra
  engine::CarKit::wheel(wheel, s);
  // The same material names TaxiPiece gives the drivable vehicle.
  show(e.create("Body", &root), body.build(), material(std::string(v->name) + "/Body", v->tuning.bodyTexture, 0.7f));
  show(e.create("Trim", &root), trimOf(*v), material("Car/Trim", "town/grain", 0));
  auto rims = material(std::string(v->name) + "/Wheel", v->tuning.wheelTexture, 0);
  // Built once and shared by all four wheels; wheels 0 and 2 get their half turn on the object,
  // not in the mesh.
  engine::MeshRef wheelMesh = wheel.build();
  for (int i = 0; i < 4; ++i) {
    auto& w = e.create("Wheel", &root);
    w.setLocalPosition(engine::CarKit::wheelPosition(s, i));
    if (i % 2 == 0) w.setLocalEuler({0, 180, 0});  // the left rims face outwards
    show(w, wheelMesh, rims, true);
  }
  return root;
}

}  // namespace scenes
