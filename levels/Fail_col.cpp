// Only the volume's own object counts: a gate is the object tagged "Gate" that holds
// both the trigger and the animator.
#include "levels/Fail_col.h"

#include "platform/animator.h"

void Fail_col::setGate(engine::Collider& volume, bool open) {
  if (!volume.isTrigger) return;
  engine::SceneObject& gate = volume.object();
  if (!gate.hasTag("Gate")) return;
  auto* animator = gate.get<engine::Animator>();
  if (!animator) return;
  animator->setBool("GateOpen", open);
  animator->setBool("GateClose", !open);
}
