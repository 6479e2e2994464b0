// The finish volume of a level. Every collider that enters it wins the level again:
// the log line "parked", the level manager's win sequence, the player's vehicle frozen
// where it stands (its rigid body made kinematic) and 500 cash. The level's vehicles
// therefore carry a single collider each, so one vehicle driving in pays once.
#pragma once

#include "levels/GameManager.h"
#include "platform/physics.h"
#include "platform/scene.h"

class Level_complete : public engine::BehaviourOf<Level_complete> {
 public:
  static constexpr const char* kClassName = "Level_complete";
  static constexpr int kReward = 500;

  engine::Ref<GameManager> gamemanger;

  void fields(engine::FieldVisitor& v) override { v("gamemanger", gamemanger); }
  void onTriggerEnter(engine::Collider& other) override;
};
