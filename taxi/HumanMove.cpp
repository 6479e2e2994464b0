// The figure stands idle when it appears; the walk asks for the end position every frame
// (a repeated destination costs nothing), so a moved taxi or stop is followed at once.
#include "taxi/HumanMove.h"

#include "platform/wiring.h"
#include "state/MyStaticMannager.h"

void HumanMove::fields(engine::FieldVisitor& v) {
  v("EndPosition", EndPosition);
  v("anim", anim);
  v("MyAGENT", MyAGENT);
}

void HumanMove::onEnable() {
  anim = object().get<engine::Animator>();
  pose(false, false, true);
}

void HumanMove::onFirstFrame() {
  MyStaticMannager::IsHumanMove = false;
  onEnable();
}

void HumanMove::onFrame() {
  if (!MyStaticMannager::IsHumanMove) return;
  pose(true, false, false);
  auto* agent = MyAGENT.get();
  auto* end = EndPosition.get();
  if (agent && end) agent->setDestination(end->position());
}

void HumanMove::pose(bool walk, bool sit, bool idle) {
  auto* a = anim.get();
  if (!CURBSIDE_WIRED(a, "the passenger figure's animator")) return;
  a->setBool("Walk", walk);
  a->setBool("Sit", sit);
  a->setBool("Idle", idle);
}
