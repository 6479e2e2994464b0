// A car that hits a wall or a tree trunk: what the obstacle's bounce and friction make of
// the hit. Head on the car is thrown back with a share of its speed; at a glancing angle
// it slides along the face keeping most of its speed; a face with neither stops it dead.
#include <cmath>
#include <memory>
#include <ostream>

#include "scenes/town/TownPiece.h"
#include "tests/physics/TestCar.h"

namespace physics_test {
namespace {

constexpr float kApproach = 24;                                                            // m/s, about 86 km/h
constexpr float kBounce = scenes::kObstacleBounce, kFriction = scenes::kObstacleFriction;  // the town's walls and trees

struct Hit {
  const char* what;
  float width;             // of the obstacle along its face, metres (a wall or a trunk)
  float angle;             // degrees between the car's path and the face (90: head on)
  float bounce, friction;  // the obstacle's
  float minBack, maxBack;  // share of the approach speed moving away from the face after
  float minKept;           // share of the approach speed kept in all
};

std::ostream& operator<<(std::ostream& out, const Hit& h) { return out << h.what; }

struct ObstacleHit : PhysicsFixture, ::testing::WithParamInterface<Hit> {};

TEST_P(ObstacleHit, TheFaceDecidesWhatIsLeftOfTheSpeed) {
  const Hit& h = GetParam();
  makeGround();
  SceneObject& o = e.create("Obstacle");  // its face is the line z = 0, towards -z
  o.setPosition({0, 0.5f, 0.25f});
  auto& box = o.add<engine::BoxCollider>();
  box.size = {h.width, 1, 0.5f};
  box.bounce = h.bounce;
  box.friction = h.friction;
  // The car's middle runs at the obstacle's middle; its front is 3 m away.
  float heading = (90 - h.angle) * engine::kDegToRad;
  Vec3 along{std::sin(heading), 0, std::cos(heading)};
  TestCar car(e, along * -5.2f + Vec3{0, 0.05f, 0}, 90 - h.angle);
  steps(1);
  car.body->setVelocity(along * kApproach);
  simulate(0.6f);  // the hit comes after about 0.13 s
  Vec3 v = car.body->velocity();
  float back = -v.z / kApproach, kept = std::hypot(v.x, v.z) / kApproach;
  EXPECT_GE(back, h.minBack);
  EXPECT_LE(back, h.maxBack);
  EXPECT_GE(kept, h.minKept);
  EXPECT_LT(car.position().z, 0) << "went through";
}

INSTANTIATE_TEST_SUITE_P(Faces, ObstacleHit,
                         ::testing::Values(Hit{"a town wall head on", 400, 90, kBounce, kFriction, 0.15f, 0.35f, 0.15f},
                                           Hit{"a town tree head on", 0.4f, 90, kBounce, kFriction, 0.15f, 0.35f,
                                               0.15f},
                                           Hit{"a town wall at 30 degrees", 400, 30, kBounce, kFriction, -1, 1, 0.6f},
                                           Hit{"a town wall at 15 degrees", 400, 15, kBounce, kFriction, -1, 1, 0.75f},
                                           Hit{"a dead wall head on", 400, 90, 0, 0.25f, -0.05f, 0.05f, 0}));

}  // namespace
}  // namespace physics_test
