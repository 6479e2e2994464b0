// Aims the level's camera at the chosen vehicle.
#include "levels/ChosenVehicleCamera.h"

#include "platform/engine.h"
#include "platform/physics.h"
#include "state/StoreKeys.h"

// All checks come before the first write, so a missing camera, manager or vehicle leaves both
// fields as the scene set them. Target and body are then taken from the same vehicle and stay a
// pair.
void ChosenVehicleCamera::onFirstFrame() {
  MyCameraScript* camera = trailing.get();
  GameManager* manager = gamemanger.get();
  if (!camera || !manager) return;
  long long chosen = engine::prefs().getInt(keys::currentVehicle);
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= manager->playerVehicles.size()) return;
  engine::SceneObject* vehicle = manager->playerVehicles[static_cast<std::size_t>(chosen)].get();
  if (!vehicle) return;
  camera->target = vehicle;
  camera->parentRigidbody = vehicle->get<engine::RigidBody>();
}
