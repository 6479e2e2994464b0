// A trailing camera: after all frame updates it stands a smoothed distance behind its
// target along the target's smoothed heading and a damped height above it, and looks at
// a point above the target. The faster the target's rigid body goes, the further back
// the camera pulls (distanceMultiplier per metre per second).
#pragma once

#include "platform/math.h"
#include "platform/physics.h"
#include "platform/scene.h"

class MyCameraScript : public engine::BehaviourOf<MyCameraScript> {
 public:
  static constexpr const char* kClassName = "MyCameraScript";

  engine::Ref<engine::SceneObject> target;
  float distance = 20;
  float height = 5;
  float heightDamping = 2;
  float lookAtHeight = 0;
  engine::Ref<engine::RigidBody> parentRigidbody;
  float rotationSnapTime = 0.3f;
  float distanceSnapTime = 0;
  float distanceMultiplier = 0;
  engine::Vec3 lookAtVector{};
  float usedDistance = 0;
  float wantedRotationAngle = 0, currentRotationAngle = 0;
  float wantedHeight = 0, currentHeight = 0;
  engine::Vec3 wantedPosition{};
  float yVelocity = 0, zVelocity = 0;

  void fields(engine::FieldVisitor& v) override;
  void onFirstFrame() override { lookAtVector = {0, lookAtHeight, 0}; }
  void onAfterFrame() override;
};
