// One taxi of the game-play screen: the drivable taxi of TaxiPiece, named by its garage
// key (TaxiLiveries), so it wears the garage's shared body and wheel materials
// ("<key>/Body", "<key>/Wheel"), dressed for trips. On top of the car it carries
//   - the two kerb-side doors as hinged children ("FrontRightDoor", "RearRightDoor"; each
//     swings about its own up axis, outwards with a negative turn) and an animator with
//     "OpenDoor" and "CloseDoor",
//   - small trigger boxes on its four wheel markers ("FL", "FR", "BL", "BR") for the bays,
//   - the seat point ("SeatPoint") on the rear kerb-side seat with PessangerSeats and its
//     trigger box, reaching 0.6 m out of the taxi's side so a passenger walking up to the
//     door touches it,
//   - the door-camera mount ("DoorCameraPos"), out on the kerb side looking at the door,
//   - the guidance arrow ("TaxiArrow", MyArrow) above the roof.
#pragma once

#include <string>

#include "platform/engine.h"
#include "scenes/vehicles/TaxiPiece.h"

namespace scenes {

struct GamePlayTaxi {
  engine::SceneObject* taxi = nullptr;
  engine::SceneObject* arrow = nullptr;
  engine::SceneObject* doorCameraMount = nullptr;
  engine::SceneObject* seat = nullptr;
};

// Taxi `number` (0 .. kTaxiCount-1), named after its livery's key.
GamePlayTaxi addGamePlayTaxi(engine::Engine& e, int number, const TaxiTuning& tuning, engine::Vec3 position,
                             float yawDegrees);

// How far the seat trigger reaches out of the taxi's side, metres.
constexpr float kSeatReach = 0.6f;

}  // namespace scenes
