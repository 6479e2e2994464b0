// A drivable taxi: a rigid body with a body collider, four wheel colliders with their
// visible wheels, the four wheel markers the parking bays look for (tagged "FL", "FR",
// "BL", "BR"), a centre-of-mass point, a guidance arrow and the car controller. Every
// number comes from the scene that builds it, through TaxiTuning.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/math.h"

class SimpleCarController_new;
class MyArrow;

namespace scenes {

struct TaxiTuning {
  // Body.
  float mass;                 // kg
  engine::Vec3 bodySize;      // the body collider, metres
  engine::Vec3 bodyCenter;    // in the taxi's space
  engine::Vec3 centerOfMass;  // the COM point, in the taxi's space
  // Wheels: mounts at (+-halfTrack, mountHeight, +-halfWheelbase).
  float halfTrack, halfWheelbase, mountHeight;
  float wheelRadius, wheelMass;
  float suspensionDistance, spring, damper;
  float forwardFriction, sidewaysFriction, peakSlipAngle, rollingResistance;
  // Controller.
  float maxSteerAngle, motorForce, brakeForce, turnForce, drag;
  // Look: a town body texture (with a checker band for a taxi) and a rim texture.
  std::string bodyTexture, wheelTexture;
};

struct Taxi {
  engine::SceneObject* root;
  SimpleCarController_new* controller;
  MyArrow* arrow;
};

Taxi addTaxi(engine::Engine& e, const std::string& name, const TaxiTuning& t, engine::Vec3 position,
             float yawDegrees);

}  // namespace scenes
