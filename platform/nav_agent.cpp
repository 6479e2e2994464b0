// The walking agent component: joins the navigation subsystem's crowd while it is active
// and enabled, and asks it for everything else.
#include <nlohmann/json.hpp>

#include "platform/navigation.h"

namespace engine {
namespace {

// Passes each request on to a subsystem looked up afresh through the object's engine, so no
// pointer to it is kept and its absence is tolerated. Queries ask it only while the agent is
// active and enabled, and otherwise give a neutral value. The requested destination is remembered
// here whatever the subsystem answers.
NavigationSystem* navigationOf(const Component& c) { return c.object().engine().subsystem<NavigationSystem>(); }

}  // namespace

bool NavAgent::setDestination(Vec3 target) {
  // Stored before the checks, so destination() gives this target even when the call returns false.
  destination_ = target;
  hasDestination_ = true;
  if (!activeAndEnabled()) return false;
  NavigationSystem* nav = navigationOf(*this);
  return nav && nav->setDestination(*this, target);
}

Vec3 NavAgent::destination() const { return hasDestination_ ? destination_ : object().position(); }

float NavAgent::remainingDistance() const {
  NavigationSystem* nav = activeAndEnabled() ? navigationOf(*this) : nullptr;
  return nav ? nav->remainingDistance(*this) : 0.0f;
}

bool NavAgent::hasPath() const {
  NavigationSystem* nav = activeAndEnabled() ? navigationOf(*this) : nullptr;
  return nav && nav->hasPath(*this);
}

Vec3 NavAgent::velocity() const {
  NavigationSystem* nav = activeAndEnabled() ? navigationOf(*this) : nullptr;
  return nav ? nav->velocity(*this) : Vec3{};
}

bool NavAgent::warp(Vec3 position) {
  NavigationSystem* nav = activeAndEnabled() ? navigationOf(*this) : nullptr;
  if (nav) return nav->warp(*this, position);
  // The object still moves when no subsystem handles the warp; false then means it was not placed
  // on a mesh, not that it stayed put.
  object().setPosition(position);
  return false;
}

void NavAgent::fields(FieldVisitor& v) {
  v("speed", speed);
  v("acceleration", acceleration);
  v("angularSpeed", angularSpeed);
  v("stoppingDistance", stoppingDistance);
  v("radius", radius);
  v("height", height);
}

void NavAgent::report(nlohmann::ordered_json& out) const {
  Vec3 d = destination();
  out["agentEnabled"] = enabled();
  out["destination"] = {d.x, d.y, d.z};
}

void NavAgent::onActiveChanged(bool nowActive) {
  NavigationSystem* nav = navigationOf(*this);
  if (!nav) return;
  if (nowActive) nav->agentJoined(*this);
  else nav->agentLeft(*this);
}

// Does not check whether onActiveChanged(false) already took the agent out, so agentLeft() must
// accept an agent it no longer holds.
void NavAgent::onDetached() {
  if (NavigationSystem* nav = navigationOf(*this)) nav->agentLeft(*this);
}

}  // namespace engine
