// A volume below a level's decks: a vehicle that drops off the edge falls into it and
// the level is failed (the level manager's Level_fail), once for each collider that
// enters, as the finish counts its entries.
#pragma once

#include "levels/GameManager.h"
#include "platform/physics.h"
#include "platform/scene.h"

class FallOffZone : public engine::BehaviourOf<FallOffZone> {
 public:
  static constexpr const char* kClassName = "FallOffZone";

  engine::Ref<GameManager> gamemanger;

  void fields(engine::FieldVisitor& v) override { v("gamemanger", gamemanger); }
  void onTriggerEnter(engine::Collider&) override {
    if (GameManager* manager = gamemanger.get()) manager->Level_fail();
  }
};
