// A passenger figure's walk. While the shared flag IsHumanMove is true, every active
// figure walks on the navigation mesh towards its own end position: the taxi's seat
// point when boarding, the destination's standing point when getting out. Otherwise it
// stands where it is.
#pragma once

#include "platform/animator.h"
#include "platform/navigation.h"
#include "platform/scene.h"

class HumanMove : public engine::BehaviourOf<HumanMove> {
 public:
  static constexpr const char* kClassName = "HumanMove";

  engine::Ref<engine::SceneObject> EndPosition;  // set by the game-play controller
  engine::Ref<engine::Animator> anim;            // the figure's own, taken when enabled
  engine::Ref<engine::NavAgent> MyAGENT;         // set in the scene

  void fields(engine::FieldVisitor& v) override;

  void onEnable() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void pose(bool walk, bool sit, bool idle);
};
