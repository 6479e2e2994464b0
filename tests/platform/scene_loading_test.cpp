// Scenes by name and build index, synchronous and asynchronous loads, reloads, kept
// objects, copies of templates and references that never dangle.
#include <gtest/gtest.h>

#include "state/PersistentManager.h"
#include "support/Recorder.h"

using testing_support::journal;
using testing_support::Recorder;

namespace {

// A manager that keeps the first of its kind, as the audio and ad managers do.
class KeptManager : public engine::BehaviourOf<KeptManager> {
 public:
  static constexpr const char* kClassName = "KeptManager";
  // Static, so it outlives each test's engine. SetUp resets it, or a later test could begin with a
  // manager from an earlier one.
  static inline engine::Ref<KeptManager> Instance;
  static engine::Behaviour* published() { return Instance.get(); }
  // A mark the test sets on the first manager, to tell it from a fresh one whose state is 0.
  int state = 0;
  void onCreate() override { instances::keepFirst(Instance, *this); }
};

// Registration order gives the build indices: "Menu" is 0 and "Play" is 1. Both scenes create a
// "Manager", so going from one to the other always produces a second KeptManager.
struct Scenes : ::testing::Test {
  engine::Engine e;
  void SetUp() override {
    journal().clear();
    KeptManager::Instance = nullptr;
    e.scenes().add("Menu", [](engine::Engine& en) {
      en.create("Manager").add<KeptManager>();
      en.create("menu").add<Recorder>();
    });
    e.scenes().add("Play", [](engine::Engine& en) {
      en.create("Manager").add<KeptManager>();
      en.create("play").add<Recorder>();
    });
  }
};

}  // namespace

TEST_F(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrame) {
  e.loadSceneNow("Menu");
  e.frame(1 / 60.f);
  EXPECT_TRUE(e.loadScene("Play"));
  EXPECT_EQ(e.activeSceneName(), "Menu");
  // The first frame and this clear remove the events of Menu's own start, leaving only those of
  // the switch. The exact list below also fixes the order: the old scene's object is disabled and
  // destroyed before the new one is created.
  journal().clear();
  e.frame(1 / 60.f);
  EXPECT_EQ(e.activeSceneName(), "Play");
  EXPECT_EQ(e.activeSceneIndex(), 1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"menu:disable", "menu:destroy", "play:create", "play:enable"}));
  EXPECT_EQ(e.find("menu"), nullptr);
}

TEST_F(Scenes, AnUnknownSceneIsAnErrorAndChangesNothing) {
  e.loadSceneNow("Menu");
  EXPECT_FALSE(e.loadScene("Nowhere"));
  // Only indices 0 and 1 exist. Each refused request logs one error, which makes the two counted
  // below.
  EXPECT_FALSE(e.loadScene(7));
  e.frame(1 / 60.f);
  EXPECT_EQ(e.activeSceneName(), "Menu");
  EXPECT_EQ(e.log().takeErrors().size(), 2u);
}

TEST_F(Scenes, AsyncLoadFinishesOnALaterFrame) {
  e.loadSceneNow("Menu");
  auto progress = e.loadSceneAsync("Play");
  e.frame(1 / 60.f);
  // The first frame after the request must leave the old scene active; the second completes the
  // load and sets isDone.
  EXPECT_FALSE(progress->isDone);
  EXPECT_EQ(e.activeSceneName(), "Menu");
  e.frame(1 / 60.f);
  EXPECT_TRUE(progress->isDone);
  EXPECT_EQ(e.activeSceneName(), "Play");
}

TEST_F(Scenes, ReloadByBuildIndexStartsTheSceneAfresh) {
  e.loadSceneNow("Play");
  e.frame(1 / 60.f);
  // The reloaded object has the same name, so find() alone cannot show that it is new. This
  // reference must read empty once the old object is gone.
  engine::Ref<engine::SceneObject> before(e.find("play"));
  e.loadScene(e.activeSceneIndex());
  e.frame(1 / 60.f);
  EXPECT_FALSE(before);
  ASSERT_NE(e.find("play"), nullptr);
  // The new object appears at the end of the previous frame, so it needs another frame before
  // started() is true.
  e.frame(1 / 60.f);
  EXPECT_TRUE(e.find("play")->get<Recorder>()->started());
}

TEST_F(Scenes, TheFirstManagerStaysAndADuplicateDestroysItselfAtCreation) {
  e.loadSceneNow("Menu");
  KeptManager* first = KeptManager::Instance.get();
  ASSERT_NE(first, nullptr);
  first->state = 42;
  e.loadSceneNow("Play");  // holds a second manager
  e.frame(1 / 60.f);
  EXPECT_EQ(KeptManager::Instance.get(), first);
  EXPECT_EQ(KeptManager::Instance->state, 42);
  int managers = 0;
  // Entries in this list can be null, so each is checked before the cast. Counting shows that the
  // duplicate is gone, which the Instance checks alone would not.
  for (auto* b : e.behaviours())
    if (b && dynamic_cast<KeptManager*>(b)) ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_TRUE(first->object().persistent());
}

TEST(Templates, CopiesPointIntoThemselvesAndKeepOutsideReferences) {
  engine::Engine e;
  auto& outside = e.create("Outside");
  auto& tmpl = e.create("Marker");
  auto& part = e.create("Part", &tmpl);
  auto& r = tmpl.add<Recorder>();
  // This reference points inside the template, so the copy's must lead to the copy's own child.
  // The child's reference to "Outside" leaves the template and must stay as it is.
  r.buddy = part;
  auto& r2 = part.add<Recorder>();
  r2.buddy = outside;
  e.frame(1 / 60.f);
  auto& copy = e.instantiate(tmpl, {5, 0, 0}, engine::Quat::identity());
  auto* copyRec = copy.get<Recorder>();
  ASSERT_NE(copyRec, nullptr);
  EXPECT_EQ(copyRec->buddy.get(), copy.children().at(0));
  EXPECT_EQ(copy.children().at(0)->get<Recorder>()->buddy.get(), &outside);
  // Checked before another frame runs: instantiate must already have created the copy's
  // behaviours.
  EXPECT_TRUE(copyRec->created());
  EXPECT_FLOAT_EQ(copy.position().x, 5);
  e.destroy(copy);
  e.frame(1 / 60.f);
  EXPECT_NE(e.find("Marker"), nullptr);  // the template is untouched
}

TEST(References, AReferenceToADestroyedObjectReadsEmptyEvenWhenItsSlotIsReused) {
  engine::Engine e;
  auto& a = e.create("a");
  engine::Ref<engine::SceneObject> ref(a);
  e.destroy(a);
  // The frame lets the destruction finish, so that "b" can take the freed memory. A reference that
  // remembered only the slot would then appear to point at "b".
  e.frame(0);
  auto& b = e.create("b");  // likely takes the freed slot
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_NE(&b, nullptr);
}
