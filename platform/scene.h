// Scene objects, components and behaviours: the tree the game is made of.
//
// A SceneObject has a name, a tag, an active flag, a parent, children, a transform and
// components. A Behaviour is a component with the life-cycle calls the game's scripts
// use. The Engine (platform/engine.h) owns every object, walks them in creation order,
// and defers destruction to the end of the frame; references between objects are Refs
// (platform/ref.h) and read as empty once their target is gone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/fields.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class Engine;
class SceneObject;
class Collider;

// Something attached to a scene object: a behaviour, a widget, a collider, a sound source...
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  SceneObject& object() const { return *owner_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object that is active in the hierarchy and not being destroyed.
  bool activeAndEnabled() const;

  // A fresh copy for a copied template (owner and identity are set by the engine).
  virtual std::unique_ptr<Component> clone() const = 0;
  // What the script protocol's `get` shows of this component (adds keys to `out`).
  virtual void report(nlohmann::ordered_json& out) const;
  // Engine components react to their object being placed by hand (`place` in scripts).
  virtual void onPlaced() {}
  // Called when activeAndEnabled() changes (after creation), for engine components.
  virtual void onActiveChanged(bool nowActive) {}
  // Called once the component's object is fully built and live (engine components).
  virtual void onAttached() {}
  // Called just before the component is deleted.
  virtual void onDetached() {}
  // Lists the component's own fields (references into the scene are re-targeted on copy).
  virtual void fields(FieldVisitor& v) {}

 private:
  friend class SceneObject;
  friend class Engine;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool lastActive_ = false;  // last activeAndEnabled() the engine reported
  bool woken_ = false;       // onAttached() has run
};

// Helper that gives an engine component its clone().
template <class T, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

class Behaviour;

// The public operations of a behaviour class by their literal names, for named delayed
// calls, button handlers and the script protocol's `call`. Declared once per class.
class OperationTable {
 public:
  using Fn = std::function<void(Behaviour&, std::optional<int>)>;
  // An operation taking a text (the scene a panel's button loads): buttons only.
  using TextFn = std::function<void(Behaviour&, const std::string&)>;
  void add(std::string name, Fn fn) { ops_[std::move(name)] = std::move(fn); }
  void addText(std::string name, TextFn fn) { textOps_[std::move(name)] = std::move(fn); }
  const Fn* find(std::string_view name) const {
    auto it = ops_.find(std::string(name));
    return it == ops_.end() ? nullptr : &it->second;
  }
  const TextFn* findText(std::string_view name) const {
    auto it = textOps_.find(std::string(name));
    return it == textOps_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, Fn> ops_;
  std::unordered_map<std::string, TextFn> textOps_;
};

template <class T>
class Operations {
 public:
  explicit Operations(OperationTable& t) : table_(t) {}
  // An operation without argument (an int given by a caller is ignored).
  Operations& operator()(std::string name, void (T::*fn)()) {
    table_.add(std::move(name), [fn](Behaviour& b, std::optional<int>) { (static_cast<T&>(b).*fn)(); });
    return *this;
  }
  // An operation with one flag argument (a caller's int: non-zero is true; none is false).
  Operations& operator()(std::string name, void (T::*fn)(bool)) {
    table_.add(std::move(name),
               [fn](Behaviour& b, std::optional<int> a) { (static_cast<T&>(b).*fn)(a.value_or(0) != 0); });
    return *this;
  }
  // An operation with one int argument (0 when the caller gives none).
  Operations& operator()(std::string name, void (T::*fn)(int)) {
    table_.add(std::move(name), [fn](Behaviour& b, std::optional<int> a) { (static_cast<T&>(b).*fn)(a.value_or(0)); });
    return *this;
  }
  // An operation with one text argument, which only a widget's handler gives.
  Operations& operator()(std::string name, void (T::*fn)(const std::string&)) {
    table_.addText(std::move(name), [fn](Behaviour& b, const std::string& text) { (static_cast<T&>(b).*fn)(text); });
    return *this;
  }

 private:
  OperationTable& table_;
};

// A game script. Override the life-cycle calls it needs.
class Behaviour : public Component {
 public:
  virtual const char* className() const = 0;
  virtual const OperationTable& operations() const = 0;
  // The object the class publishes in its static instance field, if it has one.
  virtual Behaviour* publishedInstance() const { return nullptr; }

  // Life cycle, in the order the engine calls them.
  virtual void onCreate() {}       // once, when the object is first live and active
  virtual void onEnable() {}       // each time it becomes active and enabled
  virtual void onFirstFrame() {}   // once, before its first frame update
  virtual void onPhysicsStep() {}  // every fixed step while active and enabled
  virtual void onFrame() {}        // every frame while active and enabled
  virtual void onAfterFrame() {}   // every frame, after all frame updates
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerLeave(Collider& other) {}
  virtual void onDisable() {}  // each time it stops being active and enabled
  virtual void onDestroy() {}  // once, when it is destroyed (if it was ever created)
  virtual void onQuit() {}     // when the application quits

  // Calls a public operation by its literal name. False if the class has no such operation.
  bool callOperation(std::string_view name, std::optional<int> arg = std::nullopt);
  bool hasOperation(std::string_view name) const { return operations().find(name) != nullptr; }
  // The same for the operations that take a text.
  bool callOperation(std::string_view name, const std::string& text);
  bool hasTextOperation(std::string_view name) const { return operations().findText(name) != nullptr; }

  // Named delayed calls on this behaviour. They fire while the object is inactive, die
  // with the object, and survive scene loads when the object does. A name the class
  // does not declare is refused with an error log line.
  void invoke(std::string_view operation, float delaySeconds);
  void invokeRepeating(std::string_view operation, float delaySeconds, float intervalSeconds);
  void cancelInvoke();  // all pending calls of this behaviour
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  bool created() const { return created_; }
  bool started() const { return started_; }

 private:
  friend class Engine;
  bool created_ = false;
  bool started_ = false;
};

// Gives a behaviour class its name, its operation table and its clone().
// Each class declares `static constexpr const char* kClassName`; if it has public
// operations, `static void operations(Operations<T>&)`; if it publishes itself in a
// static instance field, `static engine::Behaviour* published()` returning it.
template <class T>
class BehaviourOf : public Behaviour {
 public:
  const char* className() const override { return T::kClassName; }
  const OperationTable& operations() const override { return table(); }
  std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
  Behaviour* publishedInstance() const override {
    if constexpr (requires { T::published(); }) return T::published();
    else return nullptr;
  }
  static const OperationTable& table() {
    static const OperationTable t = [] {
      OperationTable table;
      if constexpr (requires(Operations<T> & o) { T::operations(o); }) {
        Operations<T> o(table);
        T::operations(o);
      }
      return table;
    }();
    return t;
  }
};

class SceneObject final : public Object {
 public:
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool hasTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on);
  bool persistent() const;  // survives scene loads (its root was kept)
  bool beingDestroyed() const { return destroyPending_; }

  // Tree.
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  SceneObject& root();
  // Re-parents, keeping the world pose unless keepWorld is false. nullptr makes it a root.
  void setParent(SceneObject* parent, bool keepWorld = true);
  SceneObject* findChild(std::string_view name) const;  // depth first

  // Transform. Local values are relative to the parent.
  Vec3 localPosition() const { return localPos_; }
  Quat localRotation() const { return localRot_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) {
    localPos_ = p;
    moved();
  }
  void setLocalRotation(Quat q) {
    localRot_ = q.normalized();
    moved();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
  }
  void setLocalEuler(Vec3 e) { setLocalRotation(Quat::euler(e)); }
  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEuler(Vec3 e) { setRotation(Quat::euler(e)); }
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  float yaw() const;  // heading in degrees, 0..360, 0 along +Z
  // Turns the object so that its forward axis points at `target`.
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  // Turns about the object's own axes by Euler angles in degrees.
  void rotateLocal(Vec3 eulerDegrees) { setLocalRotation(localRot_ * Quat::euler(eulerDegrees)); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // The first component of kind T on this object or, depth first, on its children.
  template <class T>
  T* getInChildren(bool includeInactive = true) const {
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
      if (includeInactive || ch->activeSelf())
        if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  explicit SceneObject(Engine& e, std::string name) : engine_(&e), name_(std::move(name)) {}
  void attach(std::unique_ptr<Component> c);
  // Puts the object on the engine's list of moved objects (once until the list is taken).
  void moved() {
    if (!movedMark_) noteMoved();
  }
  void noteMoved();

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyPending_ = false;
  bool keptAcrossLoads_ = false;
  bool awake_ = false;      // false while its scene is still being built
  bool movedMark_ = false;  // on the engine's list of moved objects
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Vec3 localPos_{};
  Quat localRot_{};
  Vec3 localScale_ = Vec3::one();
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
