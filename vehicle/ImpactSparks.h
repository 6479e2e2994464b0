// Sparks off a hit: a handful of small glowing chips thrown from where the car struck,
// falling and dwindling for a moment. The chips are the scene's (inactive until thrown,
// in the world, not riding with the car); CarImpacts throws them on every knock.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class ImpactSparks : public engine::BehaviourOf<ImpactSparks> {
 public:
  static constexpr const char* kClassName = "ImpactSparks";

  // Set by the scene.
  std::vector<engine::Ref<engine::SceneObject>> Sparks;

  // Run time.
  int Bursts = 0;  // bursts thrown since the start

  static constexpr float kLife = 0.6f;  // seconds a chip glows
  static constexpr float kSpeed = 7;    // m/s a chip leaves a hard hit with
  static constexpr float kGravity = 9.81f;

  // Throws the chips from `at`, mostly along `away` (the way the car was pushed back),
  // faster and more of them the harder the hit (`strength` 0..1).
  void burst(engine::Vec3 at, engine::Vec3 away, float strength);

  void fields(engine::FieldVisitor& v) override;
  void onFrame() override;

 private:
  float scatter();  // 0..1, the same sequence every run
  struct Flight {
    engine::Vec3 velocity{};
    float left = 0;  // seconds
  };
  std::vector<Flight> flights_;
  std::uint32_t seed_ = 0x9e3779b9u;
};
