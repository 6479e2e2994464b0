// A drivable taxi: a rigid body with a body collider, four wheel colliders with their
// visible wheels, the four wheel markers the parking bays look for (tagged "FL", "FR",
// "BL", "BR"), a centre-of-mass point, a guidance arrow and the car controller. Every
// number comes from the scene that builds it, through TaxiTuning.
#pragma once

#include <string>

#include "art/car_kit.h"
#include "platform/engine.h"
#include "platform/math.h"

class SimpleCarController_new;
class DrivenCar;
class MyArrow;

namespace scenes {

// A car's tuning. The defaults are the classic taxi, which every other car starts from:
// 1300 kg, 0.35 m wheels on soft springs, and a gentle motor that the controller's ramp
// builds up (about 80 shown after ten seconds of throttle on the flat). However long the
// ramp goes on, air drag and the motor's falling torque hold it to about 110 shown.
struct TaxiTuning {
  // Body.
  float mass = 1300;                          // kg
  engine::Vec3 bodySize{1.8f, 1.1f, 4.4f};    // the body collider, metres
  engine::Vec3 bodyCenter{0, 1.0f, 0};        // in the taxi's space
  engine::Vec3 centerOfMass{0, 0.45f, 0.1f};  // the COM point, in the taxi's space
  float airDrag = 0.45f;                      // N per (m/s)²: a drag coefficient of 0.34 on 2.2 m²
  // Per second. What the tyres' carcasses and the dampers soak up of the body's turning:
  // without it a fast taxi goes on yawing for most of a second after the wheels are
  // straight again.
  float angularDamping = 1.5f;
  // Wheels: mounts at (+-halfTrack, mountHeight, +-halfWheelbase).
  float halfTrack = 0.8f, halfWheelbase = 1.35f, mountHeight = 0.56f;
  float wheelRadius = 0.35f, wheelMass = 20;
  float suspensionDistance = 0.3f, spring = 35000, damper = 4500;
  float forwardFriction = 1.0f, sidewaysFriction = 1.0f, peakSlipAngle = 8, rollingResistance = 0.015f;
  // The motor pulls fully up to 72 km/h and not at all at 122 km/h; the steering narrows
  // to half its angle at 40 km/h (a fifth at 79 km/h).
  float torqueFadeStart = 20, torqueFadeEnd = 34, steerFadeSpeed = 11;  // m/s
  // Controller.
  float maxSteerAngle = 30, motorForce = 400, brakeForce = 1000, turnForce = 8, drag = 0.3f;
  // Look: a town body texture (with a checker band for a taxi) and a rim texture.
  std::string bodyTexture = "town/body/yellow_checker", wheelTexture = "town/wheel/silver";
  engine::CarKit::Style bodyStyle = engine::CarKit::Style::Saloon;  // the shape the body is drawn in

  // The body and wheels' measures as the car kit draws them.
  engine::CarKit::Size carSize() const {
    engine::CarKit::Size s;
    s.length = bodySize.z;
    s.width = bodySize.x;
    s.wheelBase = 2 * halfWheelbase;
    s.track = 2 * halfTrack;
    s.wheelRadius = wheelRadius;
    s.style = bodyStyle;
    return s;
  }
};

struct Taxi {
  engine::SceneObject* root;
  SimpleCarController_new* controller;
  MyArrow* arrow;
};

Taxi addTaxi(engine::Engine& e, const std::string& name, const TaxiTuning& t, engine::Vec3 position, float yawDegrees);

// A car of the same build driven by whoever fills its DrivenCar's input (a town car, an
// autopilot): no "Player" tag, no wheel markers, no arrow, no controls read.
DrivenCar& addDrivenCar(engine::Engine& e, const std::string& name, const TaxiTuning& t, engine::Vec3 position,
                        float yawDegrees);

}  // namespace scenes
