// The wheels are separate objects under the taxi so each collider has its own mount;
// the visible wheels are siblings that the controller moves onto the collider poses
// (their rims sit on a child, turned on the left side so the rim faces outwards).
// The look comes from the town's car kit.
#include "scenes/vehicles/TaxiPiece.h"

#include <vector>

#include "art/car_kit.h"
#include "art/town_textures.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/town/TownMaterials.h"
#include "scenes/vehicles/CarSoundClips.h"
#include "vehicle/ArrowTilt.h"
#include "vehicle/CarImpacts.h"
#include "vehicle/CarSounds.h"
#include "vehicle/DrivenCar.h"
#include "vehicle/ImpactSparks.h"
#include "vehicle/MyArrow.h"
#include "vehicle/SimpleCarController_new.h"

namespace scenes {
namespace {

constexpr float kArrowOverRoof = 0.8f;  // metres between the roof and the arrow's middle

engine::MaterialRef material(const std::string& name, const std::string& texture) {
  auto m = engine::sharedMaterial(name);
  if (!texture.empty()) m->mainTexture = engine::loadTexture(texture);
  return m;
}

void show(engine::SceneObject& o, engine::MeshRef mesh, engine::MaterialRef material, bool shadows = true) {
  o.add<engine::MeshRenderer>(std::move(mesh), std::move(material)).castShadows = shadows;
}

// The engine and tyre loops and the crash, each on a source of its own under the car.
void addCarSounds(engine::Engine& e, engine::SceneObject& root) {
  auto source = [&](const char* name, engine::ClipRef clip) -> engine::AudioSource& {
    auto& s = e.create(name, &root).add<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
  };
  auto& sounds = root.add<CarSounds>();
  sounds.EngineSound = source("EngineSound", engineNote());
  sounds.TyreSound = source("TyreSound", tyreSqueal());
  auto& impacts = root.add<CarImpacts>();
  impacts.ImpactSound = source("ImpactSound", nullptr);
  impacts.CrashClip = crashSound();
}

// The chips a hit throws: small glowing bits, in the world rather than on the car, so
// they stay where they were thrown while the car moves on.
void addSparks(engine::Engine& e, engine::SceneObject& root) {
  constexpr int kChips = 14;
  static const engine::MeshRef chipMesh = [] {
    engine::MeshBuilder b("spark");
    b.box({}, {0.12f, 0.12f, 0.12f});
    return b.build();
  }();
  auto glow = engine::sharedMaterial("Car/Spark");
  glow->color = {1, 0.55f, 0.1f, 1};
  glow->emissionColor = {1, 0.45f, 0.05f, 1};
  glow->enableKeyword("_EMISSION");
  auto& sparks = root.add<ImpactSparks>();
  auto& holder = e.create(root.name() + " sparks");
  for (int i = 0; i < kChips; ++i) {
    auto& chip = e.create("Spark", &holder);
    show(chip, chipMesh, glow, false);
    chip.setActive(false);
    sparks.Sparks.push_back(chip);
  }
}

// A car's body and wheels. `addDriver` puts the driver's behaviour on the root once the
// body and the centre-of-mass point exist (before the wheels, whose refs come back in
// the parts); the taxi also gets the wheel markers the parking bays look for.
struct CarParts {
  engine::SceneObject* root;
  engine::SceneObject* com;
  std::vector<engine::Ref<engine::WheelCollider>> colliders;  // FR, FL, BR, BL
  std::vector<engine::Ref<engine::SceneObject>> models;
};

template <class AddDriver>
CarParts addCar(engine::Engine& e, const std::string& name, const TaxiTuning& t, engine::Vec3 position,
                float yawDegrees, bool wheelMarkers, AddDriver addDriver) {
  engine::TownTextures::registerAll();
  auto& root = e.create(name);
  if (wheelMarkers) root.setTag("Player");
  root.setPosition(position);
  root.setEuler({0, yawDegrees, 0});

  auto& body = root.add<engine::RigidBody>();
  body.setMass(t.mass);
  body.setAirDrag(t.airDrag);
  body.setAngularDamping(t.angularDamping);
  auto& shell = root.add<engine::BoxCollider>();
  shell.center = t.bodyCenter;
  shell.size = t.bodySize;

  engine::CarKit::Size size = t.carSize();
  engine::MeshBuilder bodyB(name + " body"), trimB(name + " trim"), wheelB(name + " wheel");
  engine::CarKit::body(bodyB, trimB, size, true);
  engine::CarKit::wheel(wheelB, size);
  auto paint = material(name + "/Body", t.bodyTexture);
  paint->setFloat("_Glossiness", 0.7f);
  auto grain = material("Car/Trim", "town/grain");
  show(e.create("Body", &root), bodyB.build(), paint);
  show(e.create("Trim", &root), trimB.build(), grain);
  // Headlights: on when the town's night switches its glowing materials on.
  engine::MeshBuilder beamB(name + " headlights");
  engine::CarKit::headlightBeams(beamB, size);
  show(e.create("Headlights", &root), beamB.build(), town::TownMaterials::headlights(), false);

  auto& com = e.create("COM", &root);
  com.setLocalPosition(t.centerOfMass);
  CarParts parts{&root, &com, {}, {}};
  addDriver(root, com);

  auto rim = material(name + "/Wheel", t.wheelTexture);
  engine::MeshRef wheelMesh = wheelB.build();
  struct Corner {
    const char* tag;
    float side, end;
  };
  const Corner corners[] = {{"FR", 1, 1}, {"FL", -1, 1}, {"BR", 1, -1}, {"BL", -1, -1}};
  for (int i = 0; i < 4; ++i) {
    const Corner& c = corners[i];
    engine::Vec3 mount{c.side * t.halfTrack, t.mountHeight, c.end * t.halfWheelbase};
    std::string tag = c.tag;
    auto& holder = e.create("WheelColl_" + tag, &root);
    holder.setLocalPosition(mount);
    auto& wheel = holder.add<engine::WheelCollider>();
    wheel.radius = t.wheelRadius;
    wheel.mass = t.wheelMass;
    wheel.suspensionDistance = t.suspensionDistance;
    wheel.spring = t.spring;
    wheel.damper = t.damper;
    wheel.forwardFriction = t.forwardFriction;
    wheel.sidewaysFriction = t.sidewaysFriction;
    wheel.peakSlipAngle = t.peakSlipAngle;
    wheel.rollingResistance = t.rollingResistance;
    wheel.torqueFadeStart = t.torqueFadeStart;
    wheel.torqueFadeEnd = t.torqueFadeEnd;
    wheel.steerFadeSpeed = t.steerFadeSpeed;
    parts.colliders.push_back(wheel);

    auto& model = e.create("Wheel_" + tag, &root);
    model.setLocalPosition({mount.x, t.wheelRadius, mount.z});
    auto& look = e.create("Rim", &model);
    if (c.side < 0) look.setLocalEuler({0, 180, 0});
    show(look, wheelMesh, rim, false);
    parts.models.push_back(model);

    if (!wheelMarkers) continue;
    // Where the wheel meets the road: what a parking bay checks.
    auto& marker = e.create("Marker_" + tag, &root);
    marker.setTag(tag);
    marker.setLocalPosition({mount.x, 0, mount.z});
  }
  return parts;
}

}  // namespace

Taxi addTaxi(engine::Engine& e, const std::string& name, const TaxiTuning& t, engine::Vec3 position, float yawDegrees) {
  SimpleCarController_new* controller = nullptr;
  CarParts parts =
      addCar(e, name, t, position, yawDegrees, true, [&](engine::SceneObject& root, engine::SceneObject& com) {
        auto& car = root.add<SimpleCarController_new>();
        car.COM = com;
        car.MaxSteerAngle = t.maxSteerAngle;
        car.MotorForce = t.motorForce;
        car.BrakeForce = t.brakeForce;
        car.TurnForce = t.turnForce;
        car.Drag = t.drag;
        controller = &car;
      });
  auto& car = *controller;
  car.WheelColl_FR = parts.colliders[0];
  car.WheelColl_FL = parts.colliders[1];
  car.WheelColl_BR = parts.colliders[2];
  car.WheelColl_BL = parts.colliders[3];
  car.Wheel_FR = parts.models[0];
  car.Wheel_FL = parts.models[1];
  car.Wheel_BR = parts.models[2];
  car.Wheel_BL = parts.models[3];
  auto& root = *parts.root;

  // The arrow floats just over the roof; its model, a child, tips towards the chase
  // camera so it is seen face on, not edge on.
  auto& arrowObject = e.create("TaxiArrow", &root);
  arrowObject.setLocalPosition({0, t.bodyCenter.y + t.bodySize.y * 0.5f + kArrowOverRoof, 0});
  auto& arrow = arrowObject.add<MyArrow>();
  auto& arrowModel = e.create("TaxiArrowModel", &arrowObject);
  engine::MeshBuilder arrowB("arrow");
  engine::CarKit::arrow(arrowB, {0.25f, 0.95f, 0.35f, 1});
  auto glow = material("Car/Arrow", "town/grain");
  glow->emissionColor = {0.08f, 0.3f, 0.1f, 1};  // a faint glow of its own: it reads at night too
  glow->enableKeyword("_EMISSION");
  show(arrowModel, arrowB.build(), glow, false);
  arrowModel.add<ArrowTilt>().taxi = root;

  addCarSounds(e, root);
  addSparks(e, root);
  return {&root, &car, &arrow};
}

DrivenCar& addDrivenCar(engine::Engine& e, const std::string& name, const TaxiTuning& t, engine::Vec3 position,
                        float yawDegrees) {
  DrivenCar* driven = nullptr;
  CarParts parts =
      addCar(e, name, t, position, yawDegrees, false, [&](engine::SceneObject& root, engine::SceneObject& com) {
        driven = &root.add<DrivenCar>();
        driven->centerOfMass = com;
        driven->setup = {t.maxSteerAngle, t.brakeForce, t.drag};
        driven->motorForce = t.motorForce;
      });
  driven->wheels = std::move(parts.colliders);
  driven->models = std::move(parts.models);
  return *driven;
}

}  // namespace scenes
