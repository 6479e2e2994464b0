// Rigid bodies and static colliders: falling and resting, kinematic bodies, bodies and
// colliders moved by hand, compound shapes, and components without a physics world.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/physics/PhysicsFixture.h"

using namespace physics_test;
using engine::RigidBody;

namespace {

// The ground is flat at y = 0, so a unit box lying on it has its centre at 0.5, the height most
// tests here check for. It is made in the constructor, after the base has added the physics world.
struct RigidBodies : PhysicsFixture {
  RigidBodies() { makeGround(); }
};

}  // namespace

TEST_F(RigidBodies, ABoxFallsOntoTheGroundAndRestsThereWithoutJitter) {
  SceneObject& box = makeBox("Box", {0, 3, 0}, {1, 1, 1}, 10);
  simulate(0.5f);
  EXPECT_LT(box.position().y, 2.0f) << "it falls";
  simulate(2.5f);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f) << "it lies on the ground";
  // Drift is measured from the pose the box settled in, not from the ideal 0.5, so a small
  // constant offset passes while creeping or trembling fails.
  Vec3 rest = box.position();
  Quat restRotation = box.rotation();
  simulate(2.0f);
  EXPECT_LT(distance(box.position(), rest), 1e-4f);
  EXPECT_LT(Quat::angle(box.rotation(), restRotation), 0.01f);
  EXPECT_LT(length(box.get<RigidBody>()->velocity()), 1e-3f);
}

TEST_F(RigidBodies, AKinematicBodyHangsWhereItIsUntilItIsMadeDynamicAndStopsWhenMadeKinematic) {
  SceneObject& box = makeBox("Box", {0, 5, 0}, {1, 1, 1}, 10);
  auto& body = *box.get<RigidBody>();
  body.setKinematic(true);
  simulate(1.0f);
  // Compared exactly: a kinematic body's position must come back untouched by the steps, not
  // merely close.
  EXPECT_EQ(box.position(), (Vec3{0, 5, 0}));

  body.setKinematic(false);
  simulate(0.5f);
  EXPECT_LT(box.position().y, 4.0f);
  EXPECT_LT(body.velocity().y, -1.0f);

  body.setKinematic(true);
  // Read with no frame in between, so the switch itself has to clear the velocity.
  EXPECT_EQ(body.velocity(), (Vec3{})) << "switching stops the body at once";
  Vec3 frozen = box.position();
  simulate(1.0f);
  EXPECT_EQ(box.position(), frozen);
  nlohmann::ordered_json report;
  body.report(report);
  EXPECT_EQ(report["kinematic"], true);
}

TEST_F(RigidBodies, AKinematicBodyMovedByTheGameCarriesWhatStandsOnIt) {
  SceneObject& lift = makeBox("Lift", {0, 0.5f, 0}, {4, 1, 4}, 100);
  lift.get<RigidBody>()->setKinematic(true);
  // The lift's top is at y = 1, so the crate starts just touching it at 1 + 0.5; the second that
  // follows lets the contact settle before the lift moves.
  SceneObject& crate = makeBox("Crate", {0, 1.5f, 0}, {1, 1, 1}, 10);
  simulate(1.0f);
  for (int i = 0; i < 60; ++i) {  // up one metre in a second
    // One small move per frame, 60 × 1/60 m in all, takes the lift from 0.5 to 1.5 and the crate
    // from 1.5 to 2.5. A single jump of a metre would put the lift inside the crate instead of
    // carrying it.
    lift.setPosition(lift.position() + Vec3{0, 1.0f / 60.0f, 0});
    simulate(1.0f / 60.0f);
  }
  simulate(0.5f);
  EXPECT_NEAR(lift.position().y, 1.5f, 1e-4f);
  EXPECT_NEAR(crate.position().y, 2.5f, 0.03f) << "the crate rode up on the lift";
}

// The world looks only at what moved, so every way of taking the shelf away counts: the
// shelf itself, a parent of it, a new parent, or its shape changed in place.
TEST_F(RigidBodies, AStaticColliderFollowsItsObjectWhenTheGameMovesIt) {
  struct Case {
    const char* name;
    void (*takeAway)(SceneObject& shelf, SceneObject& stand, SceneObject& far);
  };
  const Case cases[] = {
      {"the shelf moved",
       [](SceneObject& shelf, SceneObject&, SceneObject&) {
         shelf.setPosition({10, 2, 0});
       }},
      {"its stand moved",
       [](SceneObject&, SceneObject& stand, SceneObject&) {
         // Only the parent's transform is written, so the shelf's new place has to be noticed
         // through its parent.
         stand.setLocalPosition({10, 0, 0});
       }},
      {"its stand turned over",
       [](SceneObject&, SceneObject& stand, SceneObject&) {
         // Half a turn about Z through the stand's origin takes the shelf from y = 2 to y = -2,
         // below the ground and out of the crate's way.
         stand.setLocalEuler({0, 0, 180});
       }},
      {"given a far parent", [](SceneObject& shelf, SceneObject&, SceneObject& far) { shelf.setParent(&far, false); }},
      {"its box moved aside in place",
       [](SceneObject& shelf, SceneObject&, SceneObject&) {
         auto& box = *shelf.get<engine::BoxCollider>();
         box.center = {10, 0, 0};
         // The object's transform stays as it was, so this call is what announces the new centre.
         box.reshaped();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& stand = e.create("Stand");
    SceneObject& far = e.create("Far");
    far.setPosition({30, 0, 0});
    SceneObject& shelf = makeWall("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    shelf.setParent(&stand);
    // The shelf's top is at 2 + 0.1, and half the crate above that gives 2.6.
    SceneObject& crate = makeBox("Crate", {0, 2.6f, 0}, {1, 1, 1}, 10);
    simulate(1.0f);
    EXPECT_NEAR(crate.position().y, 2.6f, 0.03f) << "resting on the shelf";
    c.takeAway(shelf, stand, far);
    simulate(1.5f);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.03f) << "the shelf went and the crate fell";
    // The shelf is not listed because by now it is a child of the stand or of the far object.
    // Destruction waits for the end of the frame, so the step after this clears the place for the
    // next case.
    for (SceneObject* o : {&stand, &far, &crate}) e.destroy(*o);
    steps(1);
  }
}

TEST_F(RigidBodies, ABodyPlacedByHandStopsAndStandsWhereItWasPut) {
  SceneObject& box = makeBox("Box", {0, 10, 0}, {1, 1, 1}, 10);
  simulate(0.8f);
  auto& body = *box.get<RigidBody>();
  ASSERT_LT(body.velocity().y, -5.0f);
  box.setPosition({5, 3, 5});
  // Setting the position alone leaves the velocity as it was, as the next test shows; this call is
  // what brings the body to rest.
  body.onPlaced();
  EXPECT_EQ(body.velocity(), (Vec3{}));
  steps(2);
  EXPECT_NEAR(box.position().x, 5, 1e-5f);
  // Two steps last 0.02 s. With the old speed of over 5 m/s the box would drop at least 0.1 m, to
  // 2.9 or lower; from rest it falls only millimetres.
  EXPECT_GT(box.position().y, 2.9f) << "it starts falling again from rest";
}

TEST_F(RigidBodies, ABodyMovedByHandWithoutPlacingKeepsItsVelocity) {
  SceneObject& box = makeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, 10);
  auto& body = *box.get<RigidBody>();
  simulate(0.5f);
  body.setVelocity({0, 0, 3});
  box.setPosition({-20, 0.5f, 0});
  steps(1);
  // Only x is checked for the place, since the kept 3 m/s already carries the box along z during
  // this step.
  EXPECT_NEAR(box.position().x, -20, 1e-4f);
  EXPECT_GT(body.velocity().z, 2.5f);
}

TEST_F(RigidBodies, ABodyIsShapedByTheCollidersOfItsChildren) {
  // A dumbbell: two boxes on children of a body with none of its own.
  SceneObject& bell = e.create("Bell");
  bell.setPosition({0, 3, 0});
  for (float x : {-2.0f, 2.0f}) {
    SceneObject& end = e.create("End", &bell);
    end.setLocalPosition({x, 0, 0});
    end.add<engine::BoxCollider>().size = {1, 1, 1};
  }
  // The body goes on after the children have their colliders, and the parent has none, so the ends
  // alone must hold it up and level.
  bell.add<RigidBody>().setMass(20);
  simulate(3);
  EXPECT_NEAR(bell.position().y, 0.5f, 0.03f) << "it rests on its two ends";
  EXPECT_NEAR(bell.up().y, 1.0f, 1e-3f);
}

TEST_F(RigidBodies, AFrozenBodyDoesNotTurn) {
  SceneObject& box = makeBox("Box", {0, 3, 0}, {1, 1, 1}, 10);
  // The tilted box touches down off centre, which would tip a free body onto a face.
  box.setEuler({0, 0, 30});  // lands on an edge
  box.get<RigidBody>()->setFreezeRotation(true);
  simulate(2);
  EXPECT_LT(Quat::angle(box.rotation(), Quat::euler(0, 0, 30)), 0.01f);
}

TEST_F(RigidBodies, DampingSlowsABodyDown) {
  SceneObject& free = makeBox("Free", {0, 20, 0}, {1, 1, 1}, 10);
  SceneObject& damped = makeBox("Damped", {5, 20, 0}, {1, 1, 1}, 10);
  damped.get<RigidBody>()->setLinearDamping(2);
  simulate(0.5f);
  EXPECT_LT(free.get<RigidBody>()->velocity().y, -4.5f);
  // Under earth gravity the free box reaches about 4.9 m/s in half a second. Read as a decay of 2
  // per second, the damping gives 4.9 × (1 - 1/e), about 3.1, inside the two bounds.
  EXPECT_GT(damped.get<RigidBody>()->velocity().y, -3.5f);
  EXPECT_LT(damped.get<RigidBody>()->velocity().y, -1.0f);
}

TEST_F(RigidBodies, AnInactiveBodyLeavesTheWorldAndComesBackAtRest) {
  SceneObject& box = makeBox("Box", {0, 10, 0}, {1, 1, 1}, 10);
  simulate(0.5f);
  // The count includes the ground, so the checks compare with it and not with a fixed number.
  int held = world->bulletObjectCount();
  box.setActive(false);
  EXPECT_EQ(world->bulletObjectCount(), held - 1);
  Vec3 where = box.position();
  simulate(0.5f);
  EXPECT_EQ(box.position(), where);
  box.setActive(true);
  EXPECT_EQ(box.get<RigidBody>()->velocity(), (Vec3{}));
  steps(2);
  EXPECT_LT(box.position().y, where.y);
  e.destroy(box);
  steps(1);
  // Reactivating brought the count back to `held`, so destroying the box must take off exactly one
  // again.
  EXPECT_EQ(world->bulletObjectCount(), held - 1);
}

TEST_F(RigidBodies, TriangleOfAMeshWithAnIndexOutOfRangeIsLeftOutAndTheRestHolds) {
  auto mesh = std::make_shared<engine::TriangleMesh>(*groundMesh(5));
  // The mesh has four vertices, so 99 points past the end while the two good triangles stay.
  mesh->indices.insert(mesh->indices.end(), {0, 1, 99});
  SceneObject& floor = e.create("Floor");
  floor.setPosition({50, 1, 0});
  floor.add<engine::MeshCollider>().mesh = mesh;
  SceneObject& crate = makeBox("Crate", {50, 3, 0}, {1, 1, 1}, 10);
  simulate(2);
  // The floor is at y = 1, above the fixture's ground. Had the whole mesh been dropped, the crate
  // would lie at 0.5.
  EXPECT_NEAR(crate.position().y, 1.5f, 0.03f);

  SceneObject& bad = e.create("Nothing");
  auto empty = std::make_shared<engine::TriangleMesh>();
  empty->vertices = {{0, 0, 0}};
  empty->indices = {0, 0, 7};
  bad.add<engine::MeshCollider>().mesh = empty;
  std::vector<std::string> errors;
  e.log().sink = [&](bool isError, const std::string& line) {
    if (isError) errors.push_back(line);
  };
  simulate(0.5f);
  // The simulation runs 30 frames, yet one line is expected: the collider is reported once, not
  // every frame.
  EXPECT_EQ(
      errors,
      (std::vector<std::string>{"Collider on 'Nothing' is left out of physics: its mesh has no usable triangles"}));
}

TEST_F(RigidBodies, ACopyOfATemplateIsABodyOfItsOwn) {
  SceneObject& crate = makeBox("Crate", {0, 5, 0}, {1, 1, 1}, 10);
  crate.setActive(false);  // a template
  SceneObject& copy = e.instantiate(crate, Vec3{3, 5, 0}, Quat{});
  copy.setActive(true);
  simulate(2);
  EXPECT_NEAR(copy.position().y, 0.5f, 0.03f);
  // The template must stay exactly where it was while its copy falls; once activated, it falls as
  // a body of its own.
  EXPECT_EQ(crate.position(), (Vec3{0, 5, 0}));
  crate.setActive(true);
  simulate(2);
  EXPECT_NEAR(crate.position().y, 0.5f, 0.03f);
}

TEST(PhysicsWithoutAWorld, ComponentsKeepTheirSettingsAndDoNothingElse) {
  engine::Engine e;
  SceneObject& box = e.create("Box");
  box.add<engine::BoxCollider>();
  auto& body = box.add<RigidBody>();
  auto& wheel = e.create("Wheel", &box).add<engine::WheelCollider>();
  body.setVelocity({1, 2, 3});
  body.setKinematic(true);
  for (int i = 0; i < 10; ++i) e.frame(1 / 60.f);
  EXPECT_EQ(box.position(), (Vec3{}));
  // With a world, switching to kinematic clears the velocity; without one, the value that was set
  // stays.
  EXPECT_EQ(body.velocity(), (Vec3{1, 2, 3}));
  EXPECT_TRUE(body.isKinematic());
  EXPECT_EQ(wheel.rpm(), 0);
  Vec3 p;
  Quat q;
  wheel.worldPose(p, q);
  EXPECT_NEAR(p.y, -0.3f, 1e-6f) << "hanging at full travel";
}

TEST(PhysicsAddedLate, TakesInTheComponentsThatWereAlreadyThere) {
  engine::Engine e;
  SceneObject& box = e.create("Box");
  box.setPosition({0, 5, 0});
  box.add<engine::BoxCollider>();
  box.add<RigidBody>();
  e.frame(1 / 60.f);
  // A frame has already run without physics, so the new subsystem must find the existing collider
  // and body itself. Half a second of falling then takes the box well below 4.5.
  e.addSubsystem(std::make_unique<engine::PhysicsWorld>());
  for (int i = 0; i < 30; ++i) e.frame(1 / 60.f);
  EXPECT_LT(box.position().y, 4.5f);
}
