// The animator lives on the gate's own object, where the vehicles' sensors set it.
// The amount moves at a steady rate; the pose follows it through a smoothstep.
#include "levels/GateBarrier.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/engine.h"

void GateBarrier::fields(engine::FieldVisitor& v) {
  v("leaf", leaf);
  v("closedPosition", closedPosition);
  v("openPosition", openPosition);
  v("closedEuler", closedEuler);
  v("openEuler", openEuler);
  v("swingSeconds", swingSeconds);
  v("openAmount", openAmount);
}

void GateBarrier::onFrame() {
  auto* animator = object().get<engine::Animator>();
  bool open = animator && animator->getBool("GateOpen");
  float step = engine::engine().clock().deltaTime / std::max(swingSeconds, 0.001f);
  openAmount = std::clamp(openAmount + (open ? step : -step), 0.0f, 1.0f);
  pose();
}

void GateBarrier::pose() {
  engine::SceneObject* l = leaf.get();
  if (!l) return;
  float t = openAmount * openAmount * (3 - 2 * openAmount);
  l->setLocalPosition(engine::lerp(closedPosition, openPosition, t));
  l->setLocalRotation(engine::Quat::slerp(engine::Quat::euler(closedEuler), engine::Quat::euler(openEuler), t));
}
