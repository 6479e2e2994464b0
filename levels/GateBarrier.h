// Swings a gate's leaf (a barrier arm, a sliding panel) between its closed and open
// poses as the gate's animator says: towards open while "GateOpen" is set, back to
// closed otherwise. The leaf takes `swingSeconds` for the whole way and eases in and
// out, so a gate caught half way turns back from where it is.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class GateBarrier : public engine::BehaviourOf<GateBarrier> {
 public:
  static constexpr const char* kClassName = "GateBarrier";

  engine::Ref<engine::SceneObject> leaf;          // a child of the gate
  engine::Vec3 closedPosition{}, openPosition{};  // the leaf's local pose at either end
  engine::Vec3 closedEuler{}, openEuler{};
  float swingSeconds = 0.8f;
  float openAmount = 0;  // 0 closed .. 1 open

  void fields(engine::FieldVisitor& v) override;
  void onFirstFrame() override { pose(); }
  void onFrame() override;

 private:
  void pose();
};
