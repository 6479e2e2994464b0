// The order of life-cycle calls, and changes to the tree while the engine walks it.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using testing_support::journal;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

namespace {

struct Lifecycle : ::testing::Test {
  engine::Engine e;
  void SetUp() override { journal().clear(); }
  Recorder& make(const std::string& label, engine::SceneObject* parent = nullptr) {
    return e.create(label, parent).add<Recorder>();
  }
};

// Spawns a Recorder in its first frame update: the newcomer starts next frame.
class Spawner : public engine::BehaviourOf<Spawner> {
 public:
  static constexpr const char* kClassName = "Spawner";
  bool done = false;
  void onFrame() override {
    if (done) return;
    done = true;
    object().engine().create("late").add<Recorder>();
  }
};

// Destroys a victim during its frame update.
class Killer : public engine::BehaviourOf<Killer> {
 public:
  static constexpr const char* kClassName = "Killer";
  engine::Ref<engine::SceneObject> victim;
  void fields(engine::FieldVisitor& v) override { v("victim", victim); }
  void onFrame() override {
    if (auto* v = victim.get()) object().engine().destroy(*v);
  }
};

}  // namespace

TEST_F(Lifecycle, SceneObjectsWakeAfterTheSceneIsBuiltAndStartBeforeTheirFirstUpdate) {
  e.scenes().add("S", [this](engine::Engine&) {
    make("a");
    journal().push_back("built a");
    make("b");
  });
  e.loadSceneNow("S");
  EXPECT_EQ(journal(), (Journal{"built a", "a:create", "a:enable", "b:create", "b:enable"}));
  journal().clear();
  e.frame(1 / 60.f);
  EXPECT_EQ(journal(), (Journal{"a:first", "b:first"}));
}

TEST_F(Lifecycle, FrameRunsPhysicsStepsThenUpdatesThenAfterUpdates) {
  auto& r = make("r");
  r.logFrames = r.logSteps = true;
  e.frame(0.02f);  // first frame: start, one physics step, update, after-update
  EXPECT_EQ(journal(), (Journal{"r:create", "r:enable", "r:first", "r:step", "r:frame", "r:after"}));
  journal().clear();
  e.frame(0.05f);  // owes two and a half steps: two now, the half carried over
  EXPECT_EQ(journal(), (Journal{"r:step", "r:step", "r:frame", "r:after"}));
  journal().clear();
  e.frame(0.01f);
  EXPECT_EQ(journal(), (Journal{"r:step", "r:frame", "r:after"}));
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTimeAndCatchUpOnlyAFewSteps) {
  auto& r = make("r");
  e.frame(0);
  journal().clear();
  r.logSteps = true;
  e.clock().timeScale = 0;
  e.frame(1.0f);
  EXPECT_TRUE(journal().empty());
  e.clock().timeScale = 1;
  e.frame(1.0f);  // a one-second hitch is not replayed as 50 steps
  EXPECT_EQ(journal().size(), static_cast<std::size_t>(engine::Clock::kMaxStepsPerFrame));
  EXPECT_FLOAT_EQ(engine::Clock::kFixedStep, 0.02f);
}

TEST_F(Lifecycle, AnInactiveObjectIsCreatedWhenFirstActivated) {
  auto& parent = e.create("parent");
  parent.setActive(false);
  auto& r = make("child", &parent);
  e.frame(1 / 60.f);
  EXPECT_TRUE(journal().empty());
  EXPECT_FALSE(r.created());
  parent.setActive(true);
  EXPECT_EQ(journal(), (Journal{"child:create", "child:enable"}));
  journal().clear();
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_EQ(journal(), (Journal{"child:disable", "child:enable"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNeitherEnabledNorStarted) {
  e.scenes().add("S", [this](engine::Engine&) { make("a").setEnabled(false); });
  e.loadSceneNow("S");
  e.frame(1 / 60.f);
  EXPECT_EQ(journal(), (Journal{"a:create"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringAnUpdateStartOnTheNextFrame) {
  e.create("spawner").add<Spawner>();
  e.frame(1 / 60.f);
  EXPECT_EQ(journal(), (Journal{"late:create", "late:enable"}));
  journal().clear();
  e.frame(1 / 60.f);
  EXPECT_EQ(journal(), (Journal{"late:first"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndSkipsTheRestOfIt) {
  e.scenes().add("S", [](engine::Engine& en) {
    en.create("victim").add<Recorder>().logFrames = true;
    en.create("killer").add<Killer>();  // updates after the victim
  });
  e.loadSceneNow("S");
  auto& victim = *e.find("victim")->get<Recorder>();
  auto& killer = *e.find("killer")->get<Killer>();
  killer.victim = victim.object();
  engine::Ref<Recorder> ref(victim);
  e.frame(1 / 60.f);
  // The victim updated before the killer ran, then skipped its after-update, then went.
  EXPECT_EQ(journal(), (Journal{"victim:create", "victim:enable", "victim:first", "victim:frame", "victim:disable",
                                "victim:destroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(killer.victim.get(), nullptr);
  e.frame(1 / 60.f);  // the killer's reference reads empty: nothing happens
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenAndClearsReferencesToThem) {
  auto& parent = e.create("parent");
  auto& child = make("child", &parent);
  engine::Ref<engine::SceneObject> childRef(child.object());
  e.frame(1 / 60.f);
  e.destroy(parent);
  e.destroy(child.object());  // already going: harmless
  EXPECT_TRUE(childRef);      // still there for the rest of the frame
  e.frame(1 / 60.f);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(e.objectCount(), 0u);
}

TEST_F(Lifecycle, QuitTellsEveryBehaviour) {
  make("a");
  make("b");
  journal().clear();
  e.quit();
  EXPECT_EQ(journal(), (Journal{"a:quit", "b:quit"}));
  EXPECT_TRUE(e.system().quitRequested());
}

TEST(Transform, ChildrenFollowTheirParentAndKeepTheirWorldPoseWhenReparented) {
  engine::Engine e;
  auto& parent = e.create("parent");
  parent.setPosition({10, 0, 0});
  parent.setRotation(engine::Quat::euler(0, 90, 0));
  auto& child = e.create("child", &parent);
  child.setLocalPosition({0, 0, 2});  // 2 m ahead of a parent facing +X
  EXPECT_NEAR(child.position().x, 12, 1e-4);
  EXPECT_NEAR(child.position().z, 0, 1e-4);
  EXPECT_NEAR(child.yaw(), 90, 1e-3);
  EXPECT_NEAR(child.forward().x, 1, 1e-5);
  child.setParent(nullptr);
  EXPECT_NEAR(child.position().x, 12, 1e-4);
  EXPECT_NEAR(child.yaw(), 90, 1e-3);
  child.lookAt({12, 0, -5});
  EXPECT_NEAR(child.yaw(), 180, 1e-3);
}
