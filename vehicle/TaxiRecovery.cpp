// The taxi is the game-play screen's selected one ("TaxiNumber" in its taxi list), read
// at each use. A frozen taxi (at a stop, doors open) is neither stuck nor overturned.
// The nearest lane is found by projecting the taxi onto every lane's centre line; the
// taxi is put down just above it, so it settles on its wheels.
#include "vehicle/TaxiRecovery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "vehicle/parado_manger.h"

void TaxiRecovery::fields(engine::FieldVisitor& v) {
  v("RecoverBtn", RecoverBtn);
  v("StuckTime", StuckTime);
  v("OverturnedTime", OverturnedTime);
}

void TaxiRecovery::operations(engine::Operations<TaxiRecovery>& o) {
  o("RecoverBtnFunction", &TaxiRecovery::RecoverBtnFunction);
}

engine::SceneObject* TaxiRecovery::taxi() const {
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  if (!screen) return nullptr;
  int n = engine::prefs().getInt(keys::TaxiNumber);
  if (n < 0 || static_cast<std::size_t>(n) >= screen->MyPlayer.size()) return nullptr;
  return screen->MyPlayer[static_cast<std::size_t>(n)].get();
}

void TaxiRecovery::showButton(bool on) {
  if (engine::SceneObject* button = RecoverBtn.get(); button && button->activeSelf() != on) button->setActive(on);
}

void TaxiRecovery::onPhysicsStep() {
  engine::SceneObject* car = taxi();
  auto* body = car ? car->get<engine::RigidBody>() : nullptr;
  if (!body || body->isKinematic()) {
    StuckTime = OverturnedTime = 0;
    showButton(false);
    return;
  }
  float dt = engine::engine().clock().deltaTime;
  parado_manger* controls = parado_manger::GM.get();
  bool gas = (controls && controls->Accelerate) || engine::engine().input().held(engine::Key::Up);
  engine::Vec3 v = body->velocity();
  bool standing = std::hypot(v.x, v.z) < kStuckSpeed;
  StuckTime = gas && standing ? StuckTime + dt : 0;
  bool overturned = car->up().y < kOverturned;
  OverturnedTime = overturned ? OverturnedTime + dt : 0;
  if (OverturnedTime >= kRightedAfter) {
    RecoverBtnFunction();
    return;
  }
  showButton(overturned || StuckTime >= kStuckAfter);
}

void TaxiRecovery::RecoverBtnFunction() {
  engine::SceneObject* car = taxi();
  if (!car || Lanes.empty()) return;
  if (auto* body = car->get<engine::RigidBody>(); body && body->isKinematic()) return;
  engine::Vec3 at = car->position();
  float best = std::numeric_limits<float>::max();
  engine::Vec3 spot{}, along{0, 0, 1};
  for (const Lane& lane : Lanes) {
    engine::Vec3 d = lane.to - lane.from;
    float length2 = engine::dot(d, d);
    if (!(length2 > 0)) continue;
    float t = std::clamp(engine::dot(at - lane.from, d) / length2, 0.0f, 1.0f);
    engine::Vec3 p = lane.from + d * t;
    float gap = std::hypot(p.x - at.x, p.z - at.z);
    if (gap < best) {
      best = gap;
      spot = p;
      along = d;
    }
  }
  if (best == std::numeric_limits<float>::max()) return;
  float yaw = std::atan2(along.x, along.z) * engine::kRadToDeg;
  car->setPosition(spot + engine::Vec3{0, kDropHeight, 0});
  car->setRotation(engine::Quat::euler(0, yaw, 0));
  for (auto& c : car->components()) c->onPlaced();  // at rest where it was put
  StuckTime = OverturnedTime = 0;
  showButton(false);
}
