// The chase camera of a driving scene. It follows the taxi chosen in the garage at a
// fixed offset in the taxi's own axes (x right, y up, z forward; negative z is behind),
// turning smoothly to look at it. It starts loose, so the opening shot swings in, and
// tightens five seconds after the scene starts. Reverse flips the offset's z, putting
// the camera in front of the car. Where something solid (a tree, a wall) stands between
// the car and that place, the camera is drawn in along the line to the car, in front of
// it, and eases back out once the way is clear; the place it follows keeps moving as
// above all the while. For a sense of speed the view widens by a few degrees towards
// the top speed, and shakes a little while the suspension works over rough ground.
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

  float RoughShake = 0;                    // run time: metres the view shakes by from the road's bumps
  static constexpr float kWiderAtTop = 6;  // degrees more field of view at kTopSpeed
  static constexpr float kTopSpeed = 30;   // m/s (108 km/h)
  static constexpr float kWidenRate = 3;   // share of the way to the wanted view per second
  // Metres of shake per m/s of the wheels' spring travel beyond what a smooth road's
  // pitching and leaning make (all four wheels' together).
  static constexpr float kShakePerTravel = 0.01f, kSmoothTravel = 1;
  static constexpr float kMostShake = 0.06f;  // metres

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
  engine::Vec3 FeelTheRoad(const engine::SceneObject& taxi, float step);
  engine::Vec3 place_{};   // where the camera follows to, clear or not
  engine::Vec3 shown_{};   // where it was last put
  bool placed_ = false;    // place_ is known (else taken from the object)
  float baseView_ = 0;     // the scene's field of view, at rest (0: not read yet)
  float springs_[4] = {};  // the wheels' spring lengths at the last step
  bool springsKnown_ = false;
  float clock_ = 0;
};
