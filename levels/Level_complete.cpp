// There is no tag test on what enters: the scene makes sure only vehicles move.
#include "levels/Level_complete.h"

#include "platform/engine.h"
#include "state/Wallet.h"

void Level_complete::onTriggerEnter(engine::Collider&) {
  engine::log().info("parked");
  if (GameManager* manager = gamemanger.get()) manager->Level_win();
  if (engine::SceneObject* player = engine::engine().findWithTag("Player"))
    if (auto* body = player->get<engine::RigidBody>()) body->setKinematic(true);
  Wallet().addCash(kReward);  // stops at the top of the int range
}
