// Trigger volumes: enter, stay once per step for each collider inside, leave when the
// colliders part, are disabled, go inactive or are destroyed; reported to both objects
// and to the object of a collider's rigid body.
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

using namespace physics_test;
using engine::BoxCollider;
using engine::RigidBody;

namespace {

// A bay like a stop's parking bay, and a probe: a small kinematic body that the test
// moves in and out of it by hand, a step at a time.
struct Triggers : PhysicsFixture {
  SceneObject& bay = makeTrigger("Bay", {0, 0.5f, 0}, {4, 1, 4});
  TriggerLog& bayLog = bay.add<TriggerLog>();
  SceneObject& probe = makeProbe("Probe", {10, 0.5f, 0});
  TriggerLog& probeLog = *probe.get<TriggerLog>();

  Triggers() {
    makeGround();
    steps(1);
  }
  SceneObject& makeProbe(const std::string& name, Vec3 at) {
    SceneObject& p = makeBox(name, at, {0.5f, 0.5f, 0.5f}, 1);
    p.get<RigidBody>()->setKinematic(true);
    p.setTag("FL");
    p.add<TriggerLog>();
    return p;
  }
};

// Switches its own collider off the first time a passenger stays inside (a seat).
class Seat : public engine::BehaviourOf<Seat> {
 public:
  static constexpr const char* kClassName = "Seat";
  int seated = 0;
  void onTriggerStay(engine::Collider& other) override {
    if (!other.object().hasTag("Pessanger")) return;
    ++seated;
    object().get<BoxCollider>()->setEnabled(false);
  }
};

}  // namespace

TEST_F(Triggers, AColliderThatComesInIsReportedOnEnterOncePerStepWhileInsideAndOnLeave) {
  probe.setPosition({0, 0.5f, 0});
  steps(1);
  EXPECT_EQ(bayLog.lines, (std::vector<std::string>{"enter:Probe", "stay:Probe"}));
  steps(9);
  EXPECT_EQ(bayLog.count("enter:Probe"), 1);
  EXPECT_EQ(bayLog.count("stay:Probe"), 10);
  probe.setPosition({10, 0.5f, 0});
  steps(3);
  EXPECT_EQ(bayLog.count("leave:Probe"), 1);
  EXPECT_EQ(bayLog.count("stay:Probe"), 10);
  EXPECT_EQ(bayLog.count("enter:Probe"), 1);
  // The probe heard the same story about the bay, and the bay learnt the probe's tag.
  EXPECT_EQ(probeLog.count("enter:Bay"), 1);
  EXPECT_EQ(probeLog.count("stay:Bay"), 10);
  EXPECT_EQ(probeLog.count("leave:Bay"), 1);
  EXPECT_EQ(bayLog.otherTags.front(), "FL");
}

TEST_F(Triggers, ACollidersContactEndsAtOnceWhenItIsDisabledAndStartsAgainWhenEnabled) {
  probe.setPosition({0, 0.5f, 0});
  steps(3);
  bayLog.clear();
  probeLog.clear();
  probe.get<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(bayLog.lines, (std::vector<std::string>{"leave:Probe"}));
  EXPECT_EQ(probeLog.lines, (std::vector<std::string>{"leave:Bay"})) << "its object is still active";
  steps(3);
  EXPECT_EQ(bayLog.lines.size(), 1u);
  probe.get<BoxCollider>()->setEnabled(true);
  steps(1);
  EXPECT_EQ(bayLog.lines, (std::vector<std::string>{"leave:Probe", "enter:Probe", "stay:Probe"}));
}

TEST_F(Triggers, AnObjectThatGoesInactiveOrIsDestroyedInsideLeaves) {
  SceneObject& other = makeProbe("Other", {0.5f, 0.5f, 0});
  probe.setPosition({0, 0.5f, 0});
  steps(2);
  probe.setActive(false);
  EXPECT_EQ(bayLog.count("leave:Probe"), 1);
  EXPECT_EQ(probeLog.count("leave:Bay"), 0) << "an inactive object hears nothing";
  e.destroy(other);
  EXPECT_EQ(bayLog.count("leave:Other"), 0) << "destruction waits for the end of the frame";
  steps(1);
  EXPECT_EQ(bayLog.count("leave:Other"), 1);
  EXPECT_EQ(world->triggerContactCount(), 0u);
  int stays = bayLog.count("stay:Probe");
  steps(3);
  EXPECT_EQ(bayLog.count("stay:Probe"), stays);
}

TEST_F(Triggers, ADestroyedTriggerLetsEveryoneInsideLeave) {
  probe.setPosition({0, 0.5f, 0});
  steps(2);
  e.destroy(bay);
  steps(1);
  EXPECT_EQ(probeLog.count("leave:Bay"), 1);
  EXPECT_EQ(world->triggerContactCount(), 0u);
}

TEST_F(Triggers, EachMarkerOfACarIsReportedOncePerStepAndTheCarHearsToo) {
  // Four wheel markers under a car body: two small triggers and two plain boxes that
  // are part of the body's shape. Each is a collider of its own in the bay's reports.
  SceneObject& car = e.create("Car");
  car.setPosition({20, 0.6f, 0});
  car.add<BoxCollider>().size = {1.8f, 0.6f, 4};
  car.add<RigidBody>().setKinematic(true);
  TriggerLog& carLog = car.add<TriggerLog>();
  const char* tags[] = {"FL", "FR", "BL", "BR"};
  Vec3 spots[] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    SceneObject& m = e.create(std::string("Marker") + tags[i], &car);
    m.setTag(tags[i]);
    m.setLocalPosition(spots[i]);
    auto& box = m.add<BoxCollider>();
    box.size = {0.2f, 0.2f, 0.2f};
    box.isTrigger = i < 2;
  }
  steps(1);
  EXPECT_TRUE(carLog.lines.empty()) << "a body's markers do not report its own shape";
  car.setPosition({0, 0.6f, 0});
  steps(5);
  for (const char* tag : tags) {
    std::string stay = std::string("stay:Marker") + tag;
    EXPECT_EQ(bayLog.count(stay), 5) << stay;
  }
  EXPECT_EQ(bayLog.count("stay:Car"), 5) << "the body's own box is inside too";
  EXPECT_EQ(carLog.count("stay:Bay"), 5 * 5) << "the car hears its box and its four markers";
  car.setPosition({0, 0.6f, 3.0f});  // the back markers and half the car still inside
  steps(1);
  EXPECT_EQ(bayLog.count("leave:MarkerFL"), 1);
  EXPECT_EQ(bayLog.count("leave:MarkerFR"), 1);
  EXPECT_EQ(bayLog.count("leave:MarkerBL"), 0);
  EXPECT_EQ(bayLog.count("stay:MarkerBL"), 6);
}

TEST_F(Triggers, ABodyThatFallsIntoAVolumeAndGoesToSleepThereKeepsStaying) {
  SceneObject& crate = makeBox("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, 5);
  crate.add<TriggerLog>();
  simulate(6);  // long enough to fall asleep
  int before = bayLog.count("stay:Crate");
  steps(10);
  EXPECT_EQ(bayLog.count("enter:Crate"), 1);
  EXPECT_EQ(bayLog.count("stay:Crate"), before + 10);
  EXPECT_EQ(bayLog.count("leave:Crate"), 0);
}

TEST_F(Triggers, OnlyWhatMovesWithABodyMakesContacts) {
  // A static box and a static trigger overlapping: nothing moves, nothing is reported.
  SceneObject& post = makeWall("Post", {1, 0.5f, 1}, {0.3f, 1, 0.3f});
  post.add<TriggerLog>();
  SceneObject& inner = makeTrigger("Inner", {-1, 0.5f, -1}, {0.5f, 0.5f, 0.5f});
  steps(3);
  EXPECT_TRUE(bayLog.lines.empty());
  EXPECT_TRUE(post.get<TriggerLog>()->lines.empty());
  (void)inner;
}

TEST_F(Triggers, ASeatThatSwitchesItselfOffInsideItsReportSeatsThePassengerOnce) {
  SceneObject& seat = makeTrigger("Seat", {0, 0.5f, 20}, {1, 1, 1});
  Seat& s = seat.add<Seat>();
  TriggerLog& seatLog = seat.add<TriggerLog>();
  SceneObject& passenger = makeProbe("Walker", {0, 0.5f, 20});
  passenger.setTag("Pessanger");
  steps(5);
  EXPECT_EQ(s.seated, 1);
  EXPECT_EQ(seatLog.count("leave:Walker"), 1);
  EXPECT_EQ(passenger.get<TriggerLog>()->count("leave:Seat"), 1);
  EXPECT_EQ(passenger.get<TriggerLog>()->count("stay:Seat"), 0)
      << "the seat went off before the walker's half of the report";
  seat.get<BoxCollider>()->setEnabled(true);
  steps(1);
  EXPECT_EQ(s.seated, 2);
}

TEST_F(Triggers, WheelRaysAndBodiesPassThroughTriggers) {
  SceneObject& crate = makeBox("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, 5);
  simulate(2);
  EXPECT_NEAR(crate.position().y, 0.25f, 0.02f) << "it fell through the bay onto the ground";
}
