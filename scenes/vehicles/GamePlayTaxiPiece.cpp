// Everything is placed from the taxi's own tuning (its body box and wheel base), so the
// four taxis of different sizes get their doors, seat and camera mount in the right
// places. The kerb side is the right (+X): traffic keeps right and the bays are in the
// kerb lane.
#include "scenes/vehicles/GamePlayTaxiPiece.h"

#include "platform/animator.h"
#include "platform/mesh_builder.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "taxi/PessangerSeats.h"
#include "vehicle/DoorSwing.h"
#include "vehicle/MyArrow.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr float kSill = 0.32f, kBelt = 0.96f;  // door bottom and top on the car kit's body
constexpr float kMarkerSize = 0.3f;            // the wheel markers' trigger cubes

// A door hinged at its front edge: the pivot object sits on the hinge line, the painted
// panel hangs behind it.
engine::SceneObject& addDoor(engine::Engine& e, engine::SceneObject& taxi, const char* name, float side, float front,
                             float length, const engine::MaterialRef& paint) {
  auto& hinge = e.create(name, &taxi);
  hinge.setLocalPosition({side + 0.012f, 0, front});
  engine::MeshBuilder b(std::string(name) + " panel");
  b.box({0, (kSill + kBelt) * 0.5f, -length * 0.5f}, {0.03f, kBelt - kSill, length - 0.04f});
  hinge.add<engine::MeshRenderer>(b.build(), paint).castShadows = false;
  return hinge;
}

void addMarkerTriggers(engine::SceneObject& taxi) {
  for (const char* tag : {"FL", "FR", "BL", "BR"}) {
    auto* marker = taxi.findChild(std::string("Marker_") + tag);
    if (!marker) continue;
    auto& box = marker->add<engine::BoxCollider>();
    box.isTrigger = true;
    box.center = {0, kMarkerSize * 0.5f, 0};
    box.size = {kMarkerSize, kMarkerSize, kMarkerSize};
  }
}

// The passenger sits on the rear kerb-side seat (a little low, so a standing figure's
// head stays under the roof); the trigger box spans from inside the cabin to kSeatReach
// beyond the side, along the rear door.
engine::SceneObject& addSeat(engine::Engine& e, engine::SceneObject& taxi, const TaxiTuning& t) {
  float half = t.bodySize.x * 0.5f;
  Vec3 seatAt{half * 0.45f, -0.3f, -t.halfWheelbase * 0.4f};
  auto& seat = e.create("SeatPoint", &taxi);
  seat.setLocalPosition(seatAt);
  seat.add<PessangerSeats>();
  auto& box = seat.add<engine::BoxCollider>();
  box.isTrigger = true;
  float inner = half * 0.3f, outer = half + kSeatReach;
  box.center = {(inner + outer) * 0.5f - seatAt.x, 0.85f - seatAt.y, 0};
  box.size = {outer - inner, 1.7f, t.halfWheelbase * 1.4f};
  return seat;
}

// Out on the kerb side, behind the rear door and above the pavement, looking at the door.
engine::SceneObject& addDoorCameraMount(engine::Engine& e, engine::SceneObject& taxi, const TaxiTuning& t) {
  auto& mount = e.create("DoorCameraPos", &taxi);
  Vec3 at{t.bodySize.x * 0.5f + 3.6f, 2.3f, -t.bodySize.z * 0.5f - 2.2f};
  Vec3 look{t.bodySize.x * 0.5f, 0.9f, -t.halfWheelbase * 0.3f};
  mount.setLocalPosition(at);
  mount.setLocalRotation(engine::Quat::lookRotation(look - at));
  return mount;
}

}  // namespace

GamePlayTaxi addGamePlayTaxi(engine::Engine& e, int number, const TaxiTuning& t, Vec3 position, float yawDegrees) {
  Taxi car = addTaxi(e, taxiLiveries()[static_cast<std::size_t>(number)].key, t, position, yawDegrees);
  engine::SceneObject& taxi = *car.root;

  auto paint = taxiBodyMaterial(number);  // the garage's shared body material, the one the car wears
  float side = t.bodySize.x * 0.5f;
  float doorLength = t.halfWheelbase * 0.78f;
  auto& front = addDoor(e, taxi, "FrontRightDoor", side, t.halfWheelbase * 0.72f, doorLength, paint);
  auto& rear = addDoor(e, taxi, "RearRightDoor", side, t.halfWheelbase * 0.72f - doorLength, doorLength, paint);
  auto& doors = taxi.add<engine::Animator>();
  doors.setBool("OpenDoor", false);
  doors.setBool("CloseDoor", false);
  auto& swing = taxi.add<DoorSwing>();
  swing.animator = doors;
  swing.hinges = {front, rear};

  addMarkerTriggers(taxi);
  GamePlayTaxi out;
  out.taxi = &taxi;
  out.arrow = &car.arrow->object();
  out.arrow->setActive(false);  // shown when a trip points it at a stop
  out.seat = &addSeat(e, taxi, t);
  out.doorCameraMount = &addDoorCameraMount(e, taxi, t);
  return out;
}

}  // namespace scenes
