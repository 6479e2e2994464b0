// The chase camera of a driving scene. It follows the taxi chosen in the garage at a
// fixed offset in the taxi's own axes (x right, y up, z forward; negative z is behind),
// turning smoothly to look at it. It starts loose, so the opening shot swings in, and
// tightens five seconds after the scene starts. Reverse flips the offset's z, putting
// the camera in front of the car. Where something solid (a tree, a wall) stands between
// the car and that place, the camera is drawn in along the line to the car, in front of
// it, and eases back out once the way is clear; the place it follows keeps moving as
// above all the while.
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
  float PulledIn = 0;     // run time: metres the camera stands in from its place, towards the car

  static constexpr float kClearance = 0.35f;  // metres kept between the camera and anything solid
  static constexpr float kLineHeight = 1.2f;  // the line to the car starts this high over its origin
  static constexpr float kNearest = 3.5f;     // metres from that point the camera comes in to at most (behind the car)
  static constexpr float kStuckInside = 0.01f;  // a hit this near where the line starts: it starts inside
  static constexpr float kEaseOut = 4;          // metres per second back out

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
  void KeepInView(const engine::SceneObject& taxi, float step);
  engine::Vec3 place_{};  // where the camera follows to, clear or not
  engine::Vec3 shown_{};  // where it was last put
  bool placed_ = false;   // place_ is known (else taken from the object)
};
