// The chase camera of a driving scene. It follows the taxi chosen in the garage at a
// fixed offset in the taxi's own axes (x right, y up, z forward; negative z is behind),
// turning smoothly to look at it. It starts loose, so the opening shot swings in, and
// tightens five seconds after the scene starts. Reverse flips the offset's z, putting
// the camera in front of the car.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class FollowCam : public engine::BehaviourOf<FollowCam> {
 public:
  static constexpr const char* kClassName = "FollowCam";
  static inline engine::Ref<FollowCam> Instance;  // set on the first frame
  static engine::Behaviour* published() { return Instance.get(); }

  engine::Ref<engine::SceneObject> objectToFollow;
  engine::Vec3 offset{};  // set by the scene
  float followSpeed = 4;  // share of the way to the goal per second
  float lookSpeed = 4;    // share of the turn towards the taxi per second

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<FollowCam>& o);

  void onFirstFrame() override;
  void onPhysicsStep() override;

  // The loose phase; the tight one follows five seconds later in two delayed steps.
  void finsh_area();
  void player_ins();
  void follow_speed_look();

 private:
  void LookAtTarget(const engine::SceneObject& taxi, float step);
  void MoveToTarget(const engine::SceneObject& taxi, float step);
};
