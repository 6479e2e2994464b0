// The level's trailing camera follows the vehicle chosen in the vehicle store: on its
// first frame it reads "currentVehicle", the index the level manager wakes, and points
// the camera at that entry of the manager's vehicles. A level written as a file keeps no
// choice of its own, so the camera is aimed when the level starts, not when it is built.
// An index outside the list leaves the camera where the scene put it.
#pragma once

#include "levels/GameManager.h"
#include "platform/scene.h"
#include "vehicle/MyCameraScript.h"

class ChosenVehicleCamera : public engine::BehaviourOf<ChosenVehicleCamera> {
 public:
  static constexpr const char* kClassName = "ChosenVehicleCamera";

  engine::Ref<MyCameraScript> trailing;
  engine::Ref<GameManager> gamemanger;

  void fields(engine::FieldVisitor& v) override {
    v("trailing", trailing);
    v("gamemanger", gamemanger);
  }
  void onFirstFrame() override;
};
