// The car counts as on the throttle while its controller has the brake off and a drive
// torque on (the row of the pedals' table where the accelerator is held). Pitch and
// volume move a share of the way to their goals each frame, so that they glide.
#include "vehicle/CarSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "vehicle/SimpleCarController_new.h"

namespace {
constexpr float kGlide = 8;  // share of the way to the goal per second
// Top road speed of each gear (m/s) and the pitch there (idle is 1).
constexpr float kGearTop[] = {7, 14, 23, 40};
constexpr float kRedline = 3.2f, kShiftDown = 1.7f;  // pitch before and after a change up

float approach(float from, float to, float dt) { return from + (to - from) * std::clamp(kGlide * dt, 0.0f, 1.0f); }
}  // namespace

void CarSounds::fields(engine::FieldVisitor& v) {
  v("EngineSound", EngineSound);
  v("TyreSound", TyreSound);
  v("Revs", Revs);
  v("Slide", Slide);
  v("BrakeGrip", BrakeGrip);
}

float CarSounds::RevsAt(float speed) {
  speed = std::fabs(speed);
  float low = 0;
  for (float top : kGearTop) {
    if (speed < top || top == kGearTop[std::size(kGearTop) - 1]) {
      float share = std::clamp((speed - low) / (top - low), 0.0f, 1.0f);
      float from = low == 0 ? 1.0f : kShiftDown;
      return from + (kRedline - from) * share;
    }
    low = top;
  }
  return 1;
}

void CarSounds::onFirstFrame() {
  car_ = object().get<SimpleCarController_new>();
  body_ = object().get<engine::RigidBody>();
  Revs = 1;
  if (auto* s = EngineSound.get()) {
    s->loop = true;
    s->pitch = Revs;
    s->volume = kIdleVolume;
    s->play();
  }
  if (auto* s = TyreSound.get()) {
    s->loop = true;
    s->volume = 0;
  }
}

void CarSounds::onFrame() {
  float dt = engine::engine().clock().deltaTime;
  bool frozen = !body_ || body_->isKinematic();
  float speed = frozen ? 0.0f : engine::length(body_->velocity());
  bool throttle = false;
  Slide = 0;
  BrakeGrip = 0;
  if (car_) {
    engine::WheelCollider* wheels[] = {car_->WheelColl_FL.get(), car_->WheelColl_FR.get(), car_->WheelColl_BL.get(),
                                       car_->WheelColl_BR.get()};
    for (engine::WheelCollider* w : wheels) {
      if (!w) continue;
      if (w->motorTorque != 0 && w->brakeTorque == 0) throttle = true;
      if (frozen || !w->isGrounded()) continue;
      const engine::WheelState& t = w->state();
      Slide = std::max(Slide, std::fabs(t.sidewaysSpeed));
      if (w->brakeTorque > 0 && t.load > 0)
        BrakeGrip = std::max(BrakeGrip, std::fabs(t.forwardForce) / (t.load * std::max(w->forwardFriction, 0.01f)));
    }
  }
  Revs = approach(Revs, RevsAt(speed) + (throttle && speed < 1 ? 0.4f : 0.0f), dt);
  if (auto* s = EngineSound.get()) {
    s->pitch = Revs;
    s->volume = approach(s->volume, kIdleVolume + (throttle ? kThrottleVolume : 0.0f), dt);
    if (!s->isPlaying()) s->play();
  }
  if (auto* s = TyreSound.get()) {
    float slide = std::clamp((Slide - kSlideQuiet) / (kSlideLoud - kSlideQuiet), 0.0f, 1.0f);
    float braking = std::clamp((BrakeGrip - kBrakeQuiet) / (1 - kBrakeQuiet), 0.0f, 1.0f) *
                    std::clamp((speed - kBrakeSquealSpeed) / kBrakeSquealSpeed, 0.0f, 1.0f);
    float loud = std::max(slide, braking);
    s->volume = approach(s->volume, loud * kSquealVolume, dt);
    s->pitch = 0.9f + 0.25f * loud;
    if (loud > 0 && !s->isPlaying()) s->play();
    if (loud == 0 && s->volume < 0.01f && s->isPlaying()) s->stop();
  }
}
