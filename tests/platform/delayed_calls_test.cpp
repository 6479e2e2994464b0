// Named delayed calls: by literal name, after a delay, repeating, cancelled all at once,
// firing while inactive, dying with their object and surviving loads with it.
#include <gtest/gtest.h>

#include "support/Recorder.h"

using testing_support::Recorder;

namespace {

struct DelayedCalls : ::testing::Test {
  engine::Engine e;
  Recorder* r = nullptr;
  void SetUp() override {
    r = &e.create("r").add<Recorder>();
    // A frame of zero length lets the Recorder start without moving the clock, so the delays set
    // later count from zero.
    e.frame(0);
  }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame: 0.98 s gives 59 frames, not 58.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) e.frame(1 / 60.f);
  }
};

}  // namespace

TEST_F(DelayedCalls, FireOnceAfterTheirDelayOnTheGameClock) {
  r->invoke("Ping", 1.0f);
  seconds(0.98);
  EXPECT_EQ(r->pings, 0);
  seconds(0.05);
  EXPECT_EQ(r->pings, 1);
  seconds(2);
  EXPECT_EQ(r->pings, 1);
}

TEST_F(DelayedCalls, TimeScaleStretchesTheDelay) {
  e.clock().timeScale = 0.5f;
  r->invoke("Ping", 1.0f);
  // At half speed 1.5 s is only 0.75 s of game time. The next 33 frames bring it to about 1.03 s,
  // past the delay.
  seconds(1.5);
  EXPECT_EQ(r->pings, 0);
  seconds(0.55);
  EXPECT_EQ(r->pings, 1);
}

TEST_F(DelayedCalls, RepeatUntilCancelledAndCancelAllStopsEveryPendingCall) {
  r->invokeRepeating("Ping", 0.5f, 0.5f);
  r->invoke("Add", 10.0f);
  // 121 frames reach just past 2 s, so the calls due at 0.5, 1, 1.5 and 2 have all fired.
  seconds(2.01);
  EXPECT_EQ(r->pings, 4);
  EXPECT_TRUE(r->isInvoking("Ping"));
  // Without a name this drops both the repeating call and the single one that has yet to fire.
  r->cancelInvoke();
  EXPECT_FALSE(r->isInvoking("Ping"));
  EXPECT_FALSE(r->isInvoking("Add"));
  seconds(10);
  EXPECT_EQ(r->pings, 4);
}

TEST_F(DelayedCalls, KeepFiringWhileTheObjectIsInactive) {
  r->invokeRepeating("Ping", 0.5f, 0.5f);
  r->object().setActive(false);
  seconds(1.01);
  EXPECT_EQ(r->pings, 2);
}

TEST_F(DelayedCalls, DieWithTheirObject) {
  r->invoke("Ping", 0.5f);
  e.destroy(r->object());
  seconds(1);
  EXPECT_EQ(e.delayedCalls().size(), 0u);  // and nothing dereferenced the dead object
}

TEST_F(DelayedCalls, AnUnknownNameIsRefusedWithAnErrorLine) {
  r->invoke("Pnig", 0.1f);
  // The misspelt name is turned down when it is given, not when the call falls due.
  EXPECT_FALSE(r->isInvoking("Pnig"));
  auto errors = e.log().takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Pnig"), std::string::npos);
}

TEST_F(DelayedCalls, CallsDueInTheSameFrameFireInDueOrder) {
  auto& other = e.create("o").add<Recorder>();
  e.frame(0);
  testing_support::journal().clear();
  // The later call is registered first and both fall due within one 0.1 s frame, so the journal
  // shows that due time decides, not the order of registration.
  other.invoke("Ping", 0.02f);
  r->invoke("Ping", 0.01f);
  e.frame(0.1f);
  EXPECT_EQ(testing_support::journal(), (std::vector<std::string>{"r:Ping", "o:Ping"}));
}

TEST(DelayedCallsAcrossScenes, SurviveLoadsOnAKeptObjectAndDieWithTheScene) {
  engine::Engine e;
  Recorder *kept = nullptr, *local = nullptr;
  e.scenes().add("A", [&](engine::Engine& en) {
    kept = &en.create("kept").add<Recorder>();
    local = &en.create("local").add<Recorder>();
  });
  e.scenes().add("B", [](engine::Engine& en) { en.create("empty"); });
  e.loadSceneNow("A");
  e.keepAcrossLoads(kept->object());
  // These references read empty once their object is gone, while the raw pointer `local` would
  // dangle after the load.
  engine::Ref<Recorder> keptRef(kept), localRef(local);
  kept->invoke("Ping", 1.0f);
  local->invoke("Ping", 1.0f);
  e.frame(0.5f);
  e.loadSceneNow("B");
  EXPECT_FALSE(localRef);
  // 0.5 s in the first scene and 0.6 s in the second add up to 1.1 s, so the delay carries on
  // across the load instead of starting again.
  e.frame(0.6f);
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(keptRef->pings, 1);
  EXPECT_EQ(e.delayedCalls().size(), 0u);
}
