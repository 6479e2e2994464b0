// The sound of the player's car: an engine note that rises with the road speed through
// the gears and grows louder on the throttle, and a tyre squeal whose loudness follows
// how fast the tyres slide sideways, or how close a hard brake at speed takes them to
// their grip. It reads the car (its body and the wheels of its
// controller on the same object) and sets two looping sources, every frame.
#pragma once

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/scene.h"

class SimpleCarController_new;

class CarSounds : public engine::BehaviourOf<CarSounds> {
 public:
  static constexpr const char* kClassName = "CarSounds";

  // Set by the scene: the two loops (their clips too).
  engine::Ref<engine::AudioSource> EngineSound, TyreSound;

  // Run time.
  float Revs = 0;       // the engine's pitch, 1 at idle
  float Slide = 0;      // m/s, the fastest sideways slide of a wheel on the ground
  float BrakeGrip = 0;  // the largest share of its grip a braking wheel uses (1 at the limit)

  void fields(engine::FieldVisitor& v) override;
  void onFirstFrame() override;
  void onFrame() override;

  // The engine's pitch at a road speed (m/s): it climbs through each gear and drops
  // back at each change up, as a four-speed box would.
  static float RevsAt(float speed);

  static constexpr float kIdleVolume = 0.25f, kThrottleVolume = 0.3f;  // on top of idle
  static constexpr float kSlideQuiet = 1.2f, kSlideLoud = 4.5f;        // m/s sideways
  static constexpr float kSquealVolume = 0.55f;
  // A brake squeals from this share of the grip, and fully from twice this speed (m/s).
  static constexpr float kBrakeQuiet = 0.75f, kBrakeSquealSpeed = 4;

 private:
  SimpleCarController_new* car_ = nullptr;
  engine::RigidBody* body_ = nullptr;
};
