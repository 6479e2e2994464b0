// What the player feels when the car hits something: a crash sound, louder the harder
// the knock, a short shake of the camera the scene is drawn from, and sparks where the
// car struck (ImpactSparks on the same object, when the scene gives it one). A knock is a
// change of the body's speed along the ground in one physics step far beyond what tyres
// and brakes can do (they manage about 1 g, 0.2 m/s a step).
#pragma once

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

class CarImpacts : public engine::BehaviourOf<CarImpacts> {
 public:
  static constexpr const char* kClassName = "CarImpacts";

  // Set by the scene.
  engine::Ref<engine::AudioSource> ImpactSound;
  engine::ClipRef CrashClip;

  // Run time.
  int Knocks = 0;       // knocks felt since the start
  float LastKnock = 0;  // m/s of speed the last knock took, in one step
  float ShakeLeft = 0;  // seconds of shake to go

  static constexpr float kKnock = 1.5f;                          // m/s in one step that counts as a knock
  static constexpr float kHardKnock = 10;                        // m/s in one step that is as hard as it gets
  static constexpr float kQuietTime = 0.25f;                     // seconds after a knock before the next sounds
  static constexpr float kShakeTime = 0.35f;                     // seconds
  static constexpr float kShakeSmall = 0.04f, kShakeBig = 0.3f;  // metres at the start

  void fields(engine::FieldVisitor& v) override;
  void onPhysicsStep() override;
  void onAfterFrame() override;

 private:
  void knock(engine::Vec3 change);
  engine::Vec3 struckPoint(engine::Vec3 towards) const;
  engine::Vec3 last_{};
  bool known_ = false;
  float sinceKnock_ = 1e9f, strength_ = 0, shakeClock_ = 0;
  engine::Ref<engine::Camera> shaken_;
};
