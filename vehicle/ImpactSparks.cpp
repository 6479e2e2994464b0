// Each chip flies on its own: thrown in a cone round the push-back direction with some
// upward lift, pulled down by gravity, bouncing off the road once, shrinking to nothing.
// Chips are moved by the frame (they are only a look), by the scaled frame time, so a
// paused game holds them in the air.
#include "vehicle/ImpactSparks.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

void ImpactSparks::fields(engine::FieldVisitor& v) {
  v("Sparks", Sparks);
  v("Bursts", Bursts);
}

float ImpactSparks::scatter() {
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ImpactSparks::burst(engine::Vec3 at, engine::Vec3 away, float strength) {
  strength = std::clamp(strength, 0.0f, 1.0f);
  away.y = 0;
  float reach = engine::length(away);
  away = reach > 1e-4f ? away * (1 / reach) : engine::Vec3{0, 0, -1};
  engine::Vec3 side{away.z, 0, -away.x};
  flights_.resize(Sparks.size());
  std::size_t count = std::max<std::size_t>(
      3, static_cast<std::size_t>(std::lround(static_cast<float>(Sparks.size()) * (0.4f + 0.6f * strength))));
  count = std::min(count, Sparks.size());
  ++Bursts;
  for (std::size_t i = 0; i < count; ++i) {
    engine::SceneObject* chip = Sparks[i].get();
    if (!chip) continue;
    float speed = kSpeed * (0.35f + 0.65f * strength) * (0.5f + 0.5f * scatter());
    engine::Vec3 direction = away * 0.6f + side * (scatter() * 2 - 1) * 1.6f + engine::Vec3{0, 0.8f + scatter(), 0};
    flights_[i].velocity = engine::normalized(direction) * speed;
    flights_[i].left = kLife * (0.6f + 0.4f * scatter());
    chip->setPosition(at);
    chip->setLocalScale(engine::Vec3::one());
    chip->setActive(true);
  }
}

void ImpactSparks::onFrame() {
  float dt = engine::engine().clock().deltaTime;
  for (std::size_t i = 0; i < flights_.size() && i < Sparks.size(); ++i) {
    Flight& f = flights_[i];
    engine::SceneObject* chip = Sparks[i].get();
    if (!chip || f.left <= 0) continue;
    f.left -= dt;
    if (f.left <= 0) {
      chip->setActive(false);
      continue;
    }
    f.velocity.y -= kGravity * dt;
    engine::Vec3 p = chip->position() + f.velocity * dt;
    if (p.y < 0.02f && f.velocity.y < 0) {  // a skip off the road
      p.y = 0.02f;
      f.velocity = engine::Vec3{f.velocity.x * 0.5f, -f.velocity.y * 0.3f, f.velocity.z * 0.5f};
    }
    chip->setPosition(p);
    chip->setLocalScale(engine::Vec3::one() * std::min(1.0f, f.left / (kLife * 0.5f)));
  }
}
