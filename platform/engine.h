// The engine: owns the scene objects, the clock, the preference store and the device
// services, loads scenes by name, and runs one frame at a time in a fixed order
// (docs/frame_order.md). Physics, navigation, drawing and sound plug in as Subsystems;
// the ad and consent SDKs as services.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/delayed_calls.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/system.h"

namespace engine {

enum class TriggerPhase { Enter, Stay, Leave };

// A part of the engine with its own work in the frame (physics world, navigation,
// renderer, sound device, simulated SDKs). Added once; lives as long as the engine.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void beforeFrame(Engine&) {}            // input events, SDK events
  virtual void physicsStep(Engine&, float dt) {}  // step the world, report triggers
  virtual void afterFrameUpdates(Engine&) {}      // e.g. walking agents
  virtual void draw(Engine&) {}
  virtual void endOfFrame(Engine&) {}
};

// A scene is a function that creates its objects. Its build index is its registration order.
using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
 public:
  int add(std::string name, SceneBuilder build);
  int indexOf(std::string_view name) const;  // -1 when unknown
  const std::string& name(int index) const { return scenes_.at(index).name; }
  const SceneBuilder& builder(int index) const { return scenes_.at(index).build; }
  int count() const { return static_cast<int>(scenes_.size()); }

 private:
  struct Entry {
    std::string name;
    SceneBuilder build;
  };
  std::vector<Entry> scenes_;
};

// The progress of an asynchronous scene load: the switch happens at the end of a later frame.
struct AsyncLoad {
  bool isDone = false;
  float progress = 0;
};

struct StartedSound {
  std::string clip, source;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (there is one at a time).
  static Engine& current();
  static bool exists();

  Clock& clock() { return clock_; }
  // Where frame time went since the last take.
  FrameTimings takeTimings() { return std::exchange(timings_, {}); }
  const Clock& clock() const { return clock_; }
  PreferenceStore& prefs() { return prefs_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  System& system() { return system_; }
  const System& system() const { return system_; }
  Input& input() { return input_; }
  DelayedCalls& delayedCalls() { return calls_; }
  SceneRegistry& scenes() { return scenes_; }

  // Sound bookkeeping shared by every sound source.
  float listenerVolume = 1.0f;
  void recordSound(std::string clip, std::string source);
  std::vector<StartedSound> takeStartedSounds();

  // ---- Scenes ----
  // Switches at the end of the current frame. False (and an error line) for an unknown name.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  // Switches at the end of the next frame; the returned progress says when it is done.
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  // Switches at once (start-up and the script runner, between frames).
  bool loadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return activeIndex_; }

  // ---- Objects ----
  SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // A copy of a template object and its children; references inside the template point
  // into the copy. The copy belongs to the active scene.
  SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  // Marks the object and its children for destruction at the end of the frame.
  void destroy(SceneObject& object);
  // The object's root survives scene loads from now on.
  void keepAcrossLoads(SceneObject& object);

  // Root objects in creation order.
  std::vector<SceneObject*> roots() const;
  // Every live object, depth first in creation order, visiting `fn` until it returns true.
  SceneObject* findObject(const std::function<bool(SceneObject&)>& fn) const;
  SceneObject* find(std::string_view name, bool includeInactive = false) const;
  SceneObject* findWithTag(std::string_view tag) const;
  // Every live behaviour in creation order.
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  template <class T>
  T* findBehaviour() const {
    for (auto* b : behaviours_)
      if (b && !b->object().beingDestroyed())
        if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
  }
  std::size_t objectCount() const { return objects_.size(); }
  // The objects whose place in the world may have changed since the last take (moved,
  // turned, scaled or given a new parent, themselves or through a parent), as the tops
  // of their trees: everything under one of them may have moved too. One reader takes
  // them (the physics world, which so never looks at what keeps still).
  std::vector<SceneObject*> takeMoved();

  // ---- Frame ----
  void frame(float unscaledDeltaTime);
  // The app goes to the background (a phone's home button, another app over it) and comes
  // back. The system may end a background app at any moment without a word, so what the store
  // has not saved is written at once; its timer waits while the app is away, and counts a
  // change made meanwhile from the app's return.
  void enterBackground();
  void enterForeground() { inBackground_ = false; }
  bool inBackground() const { return inBackground_; }
  // The application quits: every behaviour hears it, then the store is written. False when
  // the store holds changes it could not write. Only the first call does anything; the ones
  // after it answer as the first did.
  bool quit();

  void addSubsystem(std::unique_ptr<Subsystem> s) { subsystems_.push_back(std::move(s)); }
  template <class T>
  T* subsystem() const {
    for (auto& s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // ---- Services ----
  // Interfaces that a backend implements and the application registers (the ad and
  // consent SDKs, the ads on screen), found by their interface type: nullptr when the
  // engine runs without one. A second registration replaces the first. They live until
  // the engine's subsystems go.
  template <class T>
  void addService(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Tells the behaviours of `receiver` about a trigger contact with `other`.
  void sendTrigger(SceneObject& receiver, TriggerPhase phase, Collider& other);

  // Engine internals used by SceneObject and Component.
  void componentAttached(Component& c);
  void refreshActive(SceneObject& root);
  void parentChanged(SceneObject& object, SceneObject* oldParent);

 private:
  void wake(SceneObject& object);
  void runFirstFrames();
  void physicsSteps();
  void destroyPending();
  void destroyNow(SceneObject& object);
  void switchScene(int index);
  void forEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& fn);
  SceneObject* search(SceneObject& o, const std::function<bool(SceneObject&)>& fn) const;

  Clock clock_;
  FrameTimings timings_;
  PreferenceStore prefs_;
  std::optional<bool> quitSaved_;
  bool inBackground_ = false;  // set by the first quit(): whether the store was written
  Log log_;
  Random random_;
  System system_;
  Input input_;
  DelayedCalls calls_;
  SceneRegistry scenes_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;  // owner
  std::vector<SceneObject*> roots_;                                               // roots in creation order
  std::vector<Behaviour*> behaviours_;                                            // creation order; null when gone
  std::vector<Behaviour*> unstarted_;
  std::vector<Ref<SceneObject>> toDestroy_;
  std::vector<SceneObject*> moved_;  // objects moved since the last takeMoved, each once
  std::vector<StartedSound> sounds_;
  bool building_ = false;
  bool destroying_ = false;
  std::string activeName_;
  int activeIndex_ = -1;
  int pendingScene_ = -1;
  int pendingDelayFrames_ = 0;
  std::shared_ptr<AsyncLoad> pendingAsync_;

  friend class SceneObject;
};

// Shortcuts for the game's scripts.
inline Engine& engine() { return Engine::current(); }
inline PreferenceStore& prefs() { return Engine::current().prefs(); }
inline Log& log() { return Engine::current().log(); }

}  // namespace engine
