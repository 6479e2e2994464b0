// The engine's object bookkeeping, scene switching and frame loop.
//
// Changes to the tree while the engine walks it are made safe by walking snapshots
// (index loops over lists that only grow during a frame) and by deferring every
// deletion to the end of the frame. The frame order is written down in
// docs/frame_order.md; keep the two in step.
#include "platform/engine.h"

#include "platform/assert.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

// Set by the constructor and cleared as the last act of the destructor, so it is non-null just
// while an engine lives.
Engine* gCurrent = nullptr;

// Re-targets references that point into a copied template so they point into the copy.
class RemapVisitor final : public FieldVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}

 protected:
  bool beginField(const char*) override { return true; }
  std::size_t beginArray(std::size_t n) override { return n; }
  void endArray() override {}
  void value(bool&) override {}
  void value(int&) override {}
  void value(float&) override {}
  void value(std::string&) override {}
  void value(Vec2&) override {}
  void value(Vec3&) override {}
  void value(Color&) override {}
  void value(AssetField&) override {}
  // Only targets found in the map, that is objects and components inside the copied tree, are
  // redirected. A reference to something outside the template, or an empty one, keeps its value.
  void value(RefBase& r) override {
    auto it = map_.find(r.target());
    if (it != map_.end()) r.retarget(it->second);
  }

 private:
  const std::unordered_map<const Object*, Object*>& map_;
};

}  // namespace

// ---- SceneRegistry ----

int SceneRegistry::add(std::string name, SceneBuilder build) {
  // The returned index is the build index that loadScene(int) takes, so the order of registration
  // matters. The name is checked before it is moved into the list.
  if (indexOf(name) >= 0) throw std::logic_error("scene registered twice: " + name);
  scenes_.push_back({std::move(name), std::move(build)});
  return count() - 1;
}

int SceneRegistry::indexOf(std::string_view name) const {
  for (int i = 0; i < count(); ++i)
    if (scenes_[i].name == name) return i;
  return -1;
}

// ---- Engine ----

Engine::Engine() {
  if (gCurrent) throw std::logic_error("only one engine may exist at a time");
  gCurrent = this;
}

Engine::~Engine() {
  destroying_ = true;
  takeMoved();  // nobody reads it any more
  // Everything goes at once: mark it all first, so no behaviour hears of another's end.
  for (auto* r : roots_) forEachInTree(*r, [](SceneObject& o) { o.destroyPending_ = true; });
  // destroyNow erases from roots_, so the loop walks a copy.
  for (auto* r : std::vector<SceneObject*>(roots_)) destroyNow(*r);
  // Services and subsystems outlive the objects, because onDisable, onDestroy and onDetached may
  // still use them. gCurrent goes last, so Engine::current() works during all of this.
  services_.clear();
  subsystems_.clear();
  gCurrent = nullptr;
}

Engine& Engine::current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::recordSound(std::string clip, std::string source) {
  sounds_.push_back({std::move(clip), std::move(source)});
}

std::vector<StartedSound> Engine::takeStartedSounds() { return std::exchange(sounds_, {}); }

// ---- Objects ----

SceneObject& Engine::create(std::string name, SceneObject* parent) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
  SceneObject& o = *owned;
  // While a scene or a copy is being built, new objects stay asleep and their components get no
  // calls until wake() reaches them.
  o.awake_ = !building_;
  // objects_ is the sole owner; parents and roots_ hold plain pointers, which destroyNow has to
  // remove before the object is freed.
  objects_.emplace(&o, std::move(owned));
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  } else {
    roots_.push_back(&o);
  }
  return o;
}

// Copies in three stages: clone the whole tree asleep, redirect its inner references, then wake
// it. No behaviour's onCreate therefore sees a half-copied tree or a reference into the template.
SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
  std::unordered_map<const Object*, Object*> map;
  std::vector<Component*> copies;
  bool wasBuilding = std::exchange(building_, true);
  std::function<SceneObject&(const SceneObject&, SceneObject*)> copyTree = [&](const SceneObject& src,
                                                                               SceneObject* dstParent) -> SceneObject& {
    SceneObject& dst = create(src.name_, dstParent);
    dst.tag_ = src.tag_;
    dst.active_ = src.active_;
    dst.localPos_ = src.localPos_;
    dst.localRot_ = src.localRot_;
    dst.localScale_ = src.localScale_;
    dst.moved();
    map[&src] = &dst;
    for (auto& c : src.components_) {
      auto copy = c->clone();
      map[c.get()] = copy.get();
      copies.push_back(copy.get());
      dst.attach(std::move(copy));
    }
    for (auto* ch : src.children_) copyTree(*ch, &dst);
    return dst;
  };
  SceneObject& root = copyTree(original, parent);
  RemapVisitor remap(map);
  // Remapping waits until the whole tree is cloned, since a component may refer to an object that
  // is copied later than itself.
  for (auto* c : copies) c->fields(remap);
  building_ = wasBuilding;
  // In a nested call building_ was already true, so waking is left to the outer caller: the
  // positioned overload below, or switchScene for the roots its builder makes.
  if (!building_) wake(root);
  return root;
}

SceneObject& Engine::instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  // Holding building_ here keeps the inner call from waking the copy, so onCreate and onEnable
  // already see the final position and rotation.
  bool wasBuilding = std::exchange(building_, true);
  SceneObject& o = instantiate(original, parent);
  o.setPosition(position);
  o.setRotation(rotation);
  building_ = wasBuilding;
  if (!building_) wake(o);
  return o;
}

// Marks the whole subtree at once, so searches and triggers skip it from now on, but frees nothing
// until destroyPending runs. A second call on the same object, or one on a child of a marked
// object, does nothing.
void Engine::destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  forEachInTree(object, [](SceneObject& o) { o.destroyPending_ = true; });
  toDestroy_.push_back(Ref<SceneObject>(object));
}

// The mark goes on the root because switchScene looks at roots only; keeping a child therefore
// keeps its whole tree.
void Engine::keepAcrossLoads(SceneObject& object) { object.root().keptAcrossLoads_ = true; }

std::vector<SceneObject*> Engine::roots() const { return roots_; }

// Depth first, parent before children, and the first match wins. An object awaiting destruction
// hides its whole subtree. The child list is not copied here, so the predicate must not change the
// tree.
SceneObject* Engine::search(SceneObject& o, const std::function<bool(SceneObject&)>& fn) const {
  if (o.destroyPending_) return nullptr;
  if (fn(o)) return &o;
  for (auto* c : o.children_)
    if (auto* f = search(*c, fn)) return f;
  return nullptr;
}

SceneObject* Engine::findObject(const std::function<bool(SceneObject&)>& fn) const {
  for (auto* r : roots_)
    if (auto* f = search(*r, fn)) return f;
  return nullptr;
}

SceneObject* Engine::find(std::string_view name, bool includeInactive) const {
  return findObject([&](SceneObject& o) { return o.name_ == name && (includeInactive || o.activeInHierarchy()); });
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
  return findObject([&](SceneObject& o) { return o.tag_ == tag && o.activeInHierarchy(); });
}

void Engine::forEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& fn) {
  fn(root);
  // Each child list is copied just before it is walked, so the callback may add or move children.
  // Children added by the callback for their own parent are visited too, as the copy is taken
  // after fn.
  for (auto* c : std::vector<SceneObject*>(root.children_)) forEachInTree(*c, fn);
}

// ---- Life cycle ----

void Engine::componentAttached(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    CURBSIDE_ASSERT(std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end(),
                    "a behaviour joins the list once");
    // A behaviour enters both lists even while its object is asleep or inactive; its created_ and
    // started_ flags decide later which calls it gets.
    behaviours_.push_back(b);
    unstarted_.push_back(b);
  }
  SceneObject& o = c.object();
  if (o.awake_) refreshActive(o);
}

void Engine::wake(SceneObject& root) {
  // The whole tree is marked awake before any callback runs, so a component added to a descendant
  // from a parent's onCreate is brought up to date at once.
  forEachInTree(root, [](SceneObject& o) { o.awake_ = true; });
  refreshActive(root);
}

// Brings every component of the subtree up to date with its object's activity:
// first activation creates behaviours, then enable/disable calls follow the changes.
void Engine::refreshActive(SceneObject& root) {
  forEachInTree(root, [](SceneObject& o) {
    if (!o.awake_) return;
    // By index and with the size read anew, because a callback may add components to this object
    // and reallocate the vector.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (!c.woken_) {
        // Flags here are set before the calls they stand for, so a callback that leads back into
        // refreshActive doesn't cause the same call twice. onAttached comes even on an inactive
        // object.
        c.woken_ = true;
        c.onAttached();
      }
      auto* b = dynamic_cast<Behaviour*>(&c);
      if (b && !b->created_) {
        // Creation needs an active object, not an enabled behaviour: a disabled behaviour on an
        // active object gets onCreate but no onEnable. On an inactive object it waits for a later
        // refresh.
        if (!o.activeInHierarchy() || o.destroyPending_) continue;
        b->created_ = true;
        b->onCreate();
      }
      // Read after onCreate, which may have disabled the behaviour or destroyed its object. Calls
      // are made only on a change, so enabling something already enabled is silent.
      bool now = c.activeAndEnabled();
      if (now == c.lastActive_ || o.destroyPending_) continue;
      c.lastActive_ = now;
      if (b) now ? b->onEnable() : b->onDisable();
      else c.onActiveChanged(now);
    }
  });
}

// Expects object.parent_ to hold the new parent already, and updates only roots_. The refresh is
// needed because moving under an inactive parent, or out from one, changes the activity of the
// whole subtree.
void Engine::parentChanged(SceneObject& object, SceneObject* oldParent) {
  bool wasRoot = oldParent == nullptr, isRoot = object.parent_ == nullptr;
  if (wasRoot && !isRoot) roots_.erase(std::find(roots_.begin(), roots_.end(), &object));
  if (!wasRoot && isRoot) roots_.push_back(&object);
  object.moved();  // its place in the world follows its new parent
  refreshActive(object);
}

// Ends a subtree in passes: first onDisable and onDestroy for every component concerned, then
// onDetached, then removal from the engine's lists, and only then the freeing. During the
// callbacks all objects of the tree still exist, so behaviours may look at each other.
void Engine::destroyNow(SceneObject& object) {
  std::vector<SceneObject*> tree;
  forEachInTree(object, [&](SceneObject& o) { tree.push_back(&o); });
  for (auto* o : tree) {
    o->destroyPending_ = true;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      auto* b = dynamic_cast<Behaviour*>(&c);
      if (c.lastActive_) {
        c.lastActive_ = false;
        if (b) b->onDisable();
        else c.onActiveChanged(false);
      }
      // A behaviour that was never created gets no onDestroy, which keeps the two calls paired.
      if (b && b->created_) b->onDestroy();
    }
  }
  std::unordered_set<const Object*> dying;
  for (auto* o : tree) {
    dying.insert(o);
    for (auto& c : o->components_) {
      c->onDetached();
      dying.insert(c.get());
    }
  }
  // The list of moved objects holds plain pointers, so dying ones must leave it. The scan is
  // skipped when nothing in the tree is marked as moved.
  if (std::any_of(tree.begin(), tree.end(), [](const SceneObject* o) { return o->movedMark_; }))
    std::erase_if(moved_, [&](const SceneObject* o) { return dying.count(o) > 0; });
  auto gone = [&](Behaviour* b) { return b && dying.count(b); };
  CURBSIDE_ASSERT(std::count_if(behaviours_.begin(), behaviours_.end(), gone) ==
                      std::count_if(dying.begin(), dying.end(),
                                    [](const Object* o) { return dynamic_cast<const Behaviour*>(o) != nullptr; }),
                  "every behaviour that goes is in the list once");
  // Entries are blanked rather than erased, so index loops over behaviours_ neither skip nor
  // repeat anyone. This is why those loops test for null; destroyPending closes the gaps.
  std::replace_if(behaviours_.begin(), behaviours_.end(), gone, nullptr);
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), gone), unstarted_.end());
  if (SceneObject* p = object.parent_) p->children_.erase(std::find(p->children_.begin(), p->children_.end(), &object));
  else roots_.erase(std::find(roots_.begin(), roots_.end(), &object));
  for (auto* o : tree) objects_.erase(o);
}

// Returns the topmost moved objects and empties the list. If a parent and its child both moved,
// only the parent is returned, and the caller has to treat everything below it as moved.
std::vector<SceneObject*> Engine::takeMoved() {
  std::vector<SceneObject*> tops;
  for (SceneObject* o : moved_) {
    bool underMoved = false;
    for (const SceneObject* p = o->parent_; p && !underMoved; p = p->parent_) underMoved = p->movedMark_;
    if (!underMoved) tops.push_back(o);
  }
  // Marks are cleared in a second loop because the search above reads the marks of ancestors;
  // clearing them along the way would make the result depend on list order.
  for (SceneObject* o : moved_) o->movedMark_ = false;
  moved_.clear();
  return tops;
}

void Engine::destroyPending() {
  // onDisable and onDestroy may destroy further objects. Those land in the emptied toDestroy_ and
  // are handled by another round, so nothing is left over for the next frame.
  while (!toDestroy_.empty()) {
    auto batch = std::exchange(toDestroy_, {});
    for (auto& ref : batch)
      if (SceneObject* o = ref.get()) destroyNow(*o);  // empty if it went with its parent
  }
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  calls_.prune();
}

// ---- Scenes ----

bool Engine::loadScene(std::string_view name) {
  int index = scenes_.indexOf(name);
  if (index < 0) {
    log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not a known scene");
    return false;
  }
  return loadScene(index);
}

bool Engine::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= scenes_.count()) {
    log_.error("Scene index " + std::to_string(buildIndex) + " couldn't be loaded: out of range");
    return false;
  }
  // Only notes the request; the switch happens at the end of a frame. A later request replaces an
  // earlier one and drops its progress handle.
  pendingScene_ = buildIndex;
  pendingDelayFrames_ = 0;
  pendingAsync_.reset();
  return true;
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(std::string_view name) {
  auto progress = std::make_shared<AsyncLoad>();
  if (!loadScene(name)) return progress;
  // One frame of delay: the end of the asking frame counts 1 down to 0 and sets progress to 0.9,
  // and the end of the next frame switches. This must follow loadScene, which resets both fields.
  pendingDelayFrames_ = 1;
  pendingAsync_ = progress;
  return progress;
}

// Switches inside the call instead of at the end of the frame, so objects of the old scene that
// are not kept are freed before it returns.
bool Engine::loadSceneNow(std::string_view name) {
  int index = scenes_.indexOf(name);
  if (index < 0) {
    log_.error("Scene '" + std::string(name) + "' couldn't be loaded: it is not a known scene");
    return false;
  }
  destroyPending();
  switchScene(index);
  return true;
}

void Engine::switchScene(int index) {
  // Cleared first, so a scene requested by a callback or builder during the switch is kept and not
  // wiped out by it.
  pendingScene_ = -1;
  for (auto* r : std::vector<SceneObject*>(roots_))
    if (!r->keptAcrossLoads_) destroy(*r);
  destroyPending();
  prefs_.flushIfDirty();
  activeIndex_ = index;
  activeName_ = scenes_.name(index);
  // After the destruction roots_ holds what survived, and create() appends, so everything from
  // this index on was made by the builder.
  std::size_t firstNew = roots_.size();
  building_ = true;
  scenes_.builder(index)(*this);
  building_ = false;
  // Copied because waking runs onCreate, which may create roots and reallocate roots_.
  std::vector<SceneObject*> fresh(roots_.begin() + static_cast<std::ptrdiff_t>(firstNew), roots_.end());
  for (auto* r : fresh) wake(*r);
  // Reported done only after waking, so whoever sees isDone finds the new scene's active
  // behaviours created. Their first-frame calls come in the next pass of runFirstFrames.
  if (pendingAsync_) {
    pendingAsync_->progress = 1;
    pendingAsync_->isDone = true;
    pendingAsync_.reset();
  }
}

// ---- Frame ----

void Engine::runFirstFrames() {
  // Behaviours created by a first-frame call start in the same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Behaviour* b = unstarted_[i];
    // A behaviour that is not yet created, or is inactive or disabled, stays in unstarted_ and is
    // tried again in each pass until it can start.
    if (!b || b->started_ || !b->created_ || !b->activeAndEnabled()) continue;
    b->started_ = true;
    b->onFirstFrame();
  }
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), [](Behaviour* b) { return !b || b->started_; }),
                   unstarted_.end());
  CURBSIDE_ASSERT(unstarted_.size() <= behaviours_.size(), "a behaviour waiting for its first frame is listed");
}

void Engine::physicsSteps() {
  // Scaled time is saved up and spent in steps of 0.02 s: a 0.05 s frame at scale 1 runs two steps
  // and carries 0.01 s over. At scale 0 nothing is added.
  clock_.stepAccumulator += static_cast<double>(clock_.unscaledDeltaTime) * clock_.timeScale;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  while (clock_.stepAccumulator + 1e-9 >= Clock::kFixedStep) {
    // A 0.3 s frame runs five steps, 0.1 s in all, and the remaining 0.2 s is dropped.
    if (steps == Clock::kMaxStepsPerFrame) {
      clock_.stepAccumulator = 0;  // too far behind: drop the debt rather than spiral
      break;
    }
    clock_.stepAccumulator -= Clock::kFixedStep;
    ++steps;
    clock_.inPhysicsStep = true;
    // Behaviours read the step length as deltaTime here; frame() puts the frame's own value back
    // after the steps.
    clock_.deltaTime = Clock::kFixedStep;
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && b->activeAndEnabled()) b->onPhysicsStep();
    }
    // Subsystems step after the behaviours, so what a behaviour sets in onPhysicsStep counts in
    // the same step.
    for (auto& s : subsystems_) s->physicsStep(*this, Clock::kFixedStep);
    clock_.inPhysicsStep = false;
    ++clock_.physicsSteps;
  }
}

namespace {
// Milliseconds since the previous mark.
struct Stopwatch {
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  // Each lap starts where the last one ended, so consecutive laps leave no time uncounted between
  // them.
  double lap() {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    return ms;
  }
};
}  // namespace

void Engine::frame(float unscaledDeltaTime) {
  Stopwatch watch;
  // The timings are running sums, so the total before the frame is kept and subtracted at the end
  // to get this frame's own duration.
  double before =
      timings_.input + timings_.physics + timings_.logic + timings_.agents + timings_.draw + timings_.cleanup;
  clock_.unscaledDeltaTime = unscaledDeltaTime;
  clock_.unscaledTime += unscaledDeltaTime;
  float scaled = unscaledDeltaTime * clock_.timeScale;
  clock_.time += scaled;
  system_.setClock(clock_.unscaledTime);

  for (auto& s : subsystems_) s->beforeFrame(*this);
  timings_.input += watch.lap();
  runFirstFrames();
  timings_.logic += watch.lap();
  physicsSteps();
  timings_.physics += watch.lap();
  clock_.deltaTime = scaled;
  // A second pass, so behaviours created or enabled during the physics steps get their first-frame
  // call before the frame updates below.
  runFirstFrames();

  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Behaviours added during this loop are not started yet, so they get no onFrame until a pass
    // of runFirstFrames has reached them.
    if (b && b->started_ && b->activeAndEnabled()) b->onFrame();
  }
  timings_.logic += watch.lap();
  for (auto& s : subsystems_) s->afterFrameUpdates(*this);
  timings_.agents += watch.lap();
  // Due times are compared with the scaled clock, so delayed calls stand still while timeScale is
  // 0.
  calls_.fireDue(clock_.time);
  n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->activeAndEnabled()) b->onAfterFrame();
  }
  timings_.logic += watch.lap();
  for (auto& s : subsystems_) s->draw(*this);
  timings_.draw += watch.lap();

  // Destruction comes after drawing and before endOfFrame and any scene switch, so an object
  // destroyed during the updates still exists while the subsystems draw.
  destroyPending();
  for (auto& s : subsystems_) s->endOfFrame(*this);
  if (pendingScene_ >= 0) {
    if (pendingDelayFrames_ > 0) {
      --pendingDelayFrames_;
      if (pendingAsync_) pendingAsync_->progress = 0.9f;
    } else {
      switchScene(pendingScene_);
    }
  }
  // Runs on unscaled time, so a timeScale of 0 does not hold it up.
  if (!inBackground_) prefs_.tick(clock_.unscaledTime);
  ++clock_.frame;
  timings_.cleanup += watch.lap();
  double total =
      timings_.input + timings_.physics + timings_.logic + timings_.agents + timings_.draw + timings_.cleanup;
  timings_.slowestFrame = std::max(timings_.slowestFrame, total - before);
  ++timings_.frames;
}

void Engine::enterBackground() {
  inBackground_ = true;
  prefs_.flushIfDirty();
}

bool Engine::quit() {
  // The first call's result is remembered, so calling again neither repeats onQuit nor saves
  // again.
  if (quitSaved_) return *quitSaved_;
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Every created behaviour is told, even if inactive or disabled, unless its object is being
    // destroyed.
    if (b && b->created_ && !b->object().beingDestroyed()) b->onQuit();
  }
  // Flushed after the onQuit calls, so preferences written there are saved as well.
  quitSaved_ = prefs_.flushIfDirty();
  system_.quit();
  return *quitSaved_;
}

// Reaches every created behaviour on the receiver itself, not on its parents or children, and does
// not ask whether the behaviour is enabled.
void Engine::sendTrigger(SceneObject& receiver, TriggerPhase phase, Collider& other) {
  if (receiver.destroyPending_ || !receiver.activeInHierarchy()) return;
  // Indexed because a handler may add components to the receiver while the loop runs.
  for (std::size_t i = 0; i < receiver.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(receiver.components_[i].get());
    if (!b || !b->created_) continue;
    switch (phase) {
      case TriggerPhase::Enter: b->onTriggerEnter(other); break;
      case TriggerPhase::Stay: b->onTriggerStay(other); break;
      case TriggerPhase::Leave: b->onTriggerLeave(other); break;
    }
  }
}

}  // namespace engine
