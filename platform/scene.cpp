// Scene objects, their transforms and components, and the behaviour helpers that
// forward to the engine (named delayed calls, operations by name).
#include "platform/scene.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace engine {

// ---- Component ----

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // An unattached component has no owner yet, so only the flag is stored. The flag is already new
  // when the engine looks at it here.
  if (owner_) owner_->engine().refreshActive(*owner_);
}

bool Component::activeAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->beingDestroyed();
}

void Component::report(nlohmann::ordered_json&) const {}

std::vector<std::string> OperationTable::names() const {
  std::vector<std::string> out;
  for (auto& [name, fn] : ops_) out.push_back(name);
  // The table is unordered, so sorting gives callers a stable order. Operations that take a text
  // are not listed.
  std::sort(out.begin(), out.end());
  return out;
}

// ---- Behaviour ----

bool Behaviour::callOperation(std::string_view name, std::optional<int> arg) {
  const OperationTable::Fn* fn = operations().find(name);
  if (!fn) return false;
  (*fn)(*this, arg);
  return true;
}

bool Behaviour::callOperation(std::string_view name, const std::string& text) {
  const OperationTable::TextFn* fn = operations().findText(name);
  if (!fn) return false;
  (*fn)(*this, text);
  return true;
}

void Behaviour::invoke(std::string_view operation, float delaySeconds) {
  // The negative interval marks a call that does not repeat.
  invokeRepeating(operation, delaySeconds, -1.0f);
}

void Behaviour::invokeRepeating(std::string_view operation, float delaySeconds, float interval) {
  Engine& e = object().engine();
  // Looks only among the operations without a text, so a name added through `addText` is refused
  // too.
  if (!hasOperation(operation)) {
    e.log().error(std::string("Delayed call refused: ") + className() + " has no operation \"" +
                  std::string(operation) + "\"");
    return;
  }
  // The due time is absolute on the engine's clock, and a negative delay counts as none: at time
  // 12, a delay of -3 is due at 12.
  e.delayedCalls().schedule(*this, operation, e.clock().time + std::max(0.0f, delaySeconds), interval);
}

void Behaviour::cancelInvoke() { object().engine().delayedCalls().cancelAll(*this); }

void Behaviour::cancelInvoke(std::string_view operation) { object().engine().delayedCalls().cancel(*this, operation); }

bool Behaviour::isInvoking(std::string_view operation) const {
  return object().engine().delayedCalls().pending(*this, operation);
}

// ---- SceneObject: tree and activity ----

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  engine_->refreshActive(*this);
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

bool SceneObject::persistent() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  // Only the root's flag counts, so moving an object under another root can change the answer.
  return o->keptAcrossLoads_;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused as well.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // Read before `parent_` changes, because both are worked out through the parent chain. Scale is
  // not carried over: the local scale stays, now under the new parent's.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  SceneObject* old = parent_;
  if (old) old->children_.erase(std::find(old->children_.begin(), old->children_.end(), this));
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
  }
  engine_->parentChanged(*this, old);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (auto* c : children_) {
    if (c->name_ == name) return c;
    // A child's whole subtree is searched before its next sibling, so a deeper match under the
    // first child wins over a direct second child.
    if (auto* f = c->findChild(name)) return f;
  }
  return nullptr;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the move, which leaves `c` empty.
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_->componentAttached(ref);
}

// ---- SceneObject: transform ----

Vec3 SceneObject::position() const {
  if (!parent_) return localPos_;
  return parent_->transformPoint(localPos_);
}

Quat SceneObject::rotation() const {
  if (!parent_) return localRot_;
  return (parent_->rotation() * localRot_).normalized();
}

void SceneObject::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void SceneObject::setRotation(Quat q) {
  q = q.normalized();
  // World rotation is parent times local, so the parent's is undone on the left; the conjugate is
  // the inverse of a unit quaternion. Under a parent turned 90 degrees about Y, a wanted 120 is
  // stored as 30.
  localRot_ = parent_ ? (parent_->rotation().conjugate() * q).normalized() : q;
  moved();
}

void SceneObject::noteMoved() {
  // Keeps `moved()` from listing the object twice.
  movedMark_ = true;
  engine_->moved_.push_back(this);
}

float SceneObject::yaw() const { return eulerAngles().y; }

void SceneObject::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // Too close to give a direction, so the rotation stays.
  if (length(dir) < 1e-6f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

Vec3 SceneObject::transformPoint(Vec3 local) const {
  // Scale, then rotation, then offset: unrotated, local x 1 with scale 2 and offset 5 gives 7.
  Vec3 p = localRot_ * scale(local, localScale_) + localPos_;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
  // Undoes `transformPoint` in reverse order, outermost ancestor first: 7 less 5, over 2, is 1
  // again.
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 q = localRot_.conjugate() * (p - localPos_);
  // A flattened axis would divide by zero, so a tiny scale of either sign becomes 1e-9.
  auto safe = [](float v) { return std::fabs(v) > 1e-9f ? v : 1e-9f; };
  return {q.x / safe(localScale_.x), q.y / safe(localScale_.y), q.z / safe(localScale_.z)};
}

}  // namespace engine
