// Its children (the visible ring) are destroyed and the checkpoint switches itself off,
// so a second contact in the same step finds it inactive and pays nothing.
#include "taxi/CheckPoints.h"

#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "state/Wallet.h"
#include "taxi/GamePlayNumbers.h"

void CheckPoints::onTriggerEnter(engine::Collider& other) {
  if (!other.object().hasTag("Player")) return;
  engine::SceneObject& point = object();
  for (engine::SceneObject* child : point.children()) point.engine().destroy(*child);
  if (auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get()) audio->CheckPointSoundFunction();
  if (auto* next = NextPoint.get()) next->setActive(true);
  Wallet().addCoins(gameplay::kCheckpointCoins);
  point.setActive(false);
}
