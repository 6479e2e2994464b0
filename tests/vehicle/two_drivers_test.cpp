// Two cars in one scene, each with its own driver: the player's taxi on the on-screen
// pedal and a car whose DrivenCar input the test fills, as a town car's logic would.
// Whatever the player holds, the other car does only what its own input says; and the
// taxi itself can be handed to another driver (an autopilot).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics.h"
#include "scenes/ui/DrivingControlsPiece.h"
#include "scenes/vehicles/TaxiPiece.h"
#include "tests/vehicle/DrivingSession.h"
#include "vehicle/DrivenCar.h"
#include "vehicle/SimpleCarController_new.h"

namespace {

using vehicle_testing::DrivingSession;
using vehicle_testing::Json;

// A flat square of road with the taxi and, 12 m to its right, the other car, both
// facing +z.
void buildTwoCars(engine::Engine& e) {
  auto& ground = e.create("Ground");
  ground.setPosition({0, -0.5f, 0});
  ground.add<engine::BoxCollider>().size = {400, 1, 400};
  auto& canvas = e.create("Canvas");
  canvas.add<engine::Panel>().layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  scenes::addDrivingControls(e, canvas);
  scenes::addTaxi(e, "Taxi", {}, {0, 0.05f, 0}, 0);
  scenes::addDrivenCar(e, "Other", {}, {12, 0.05f, 0}, 0);
}

struct OtherDriver {
  const char* name;
  car::DriveInput input;
  int along;  // where the other car goes along z: +1 forward, -1 back, 0 nowhere
  bool turns;
};

struct TwoCarsSession : DrivingSession {
  TwoCarsSession() { e.scenes().add("TwoCars", buildTwoCars); }
  engine::Vec3 at(const std::string& name) {
    Json p = run("get " + name)["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
  float yaw(const std::string& name) { return run("get " + name)["yaw"].get<float>(); }
};

class TwoDrivers : public TwoCarsSession, public ::testing::WithParamInterface<OtherDriver> {};

TEST_P(TwoDrivers, EachCarFollowsItsOwnDriver) {
  const OtherDriver& c = GetParam();
  run("load TwoCars");
  run("seconds 1");  // both settle on their springs
  engine::Vec3 taxiFrom = at("Taxi"), otherFrom = at("Other");
  float otherYawFrom = yaw("Other");

  e.find("Other")->get<DrivenCar>()->input = c.input;
  run("down RacePedal");
  run("seconds 4");

  // The player's taxi: straight ahead on the pedal, whatever the other driver does.
  engine::Vec3 taxi = at("Taxi");
  EXPECT_GT(taxi.z - taxiFrom.z, 3.0f);
  EXPECT_NEAR(taxi.x, taxiFrom.x, 0.2f);

  engine::Vec3 other = at("Other");
  float moved = other.z - otherFrom.z;
  if (c.along == 0) {
    EXPECT_NEAR(moved, 0.0f, 0.1f);
  } else {
    EXPECT_GT(moved * static_cast<float>(c.along), 1.0f);
  }
  float turned = std::fabs(std::remainder(yaw("Other") - otherYawFrom, 360.0f));
  if (c.turns) {
    EXPECT_GT(turned, 10.0f);
  } else {
    EXPECT_LT(turned, 1.0f);
  }

  // The wheels say the same: the other car's torque and steer are its own driver's.
  auto* fl = e.find("Other")->get<DrivenCar>()->wheels[1].get();
  auto* taxiFl = e.find("Taxi")->findChild("WheelColl_FL")->get<engine::WheelCollider>();
  EXPECT_GT(taxiFl->motorTorque, 0.0f);
  EXPECT_FLOAT_EQ(taxiFl->steerAngle, 0.0f);
  EXPECT_FLOAT_EQ(fl->steerAngle, 30.0f * c.input.steer);
  if (c.input.throttle == 0) {
    EXPECT_EQ(fl->motorTorque, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(OtherCar, TwoDrivers,
                         ::testing::Values(OtherDriver{"Parked", {}, 0, false},
                                           OtherDriver{"ReversingOnFullLeftLock", {1, 0, -1, -1}, -1, true},
                                           OtherDriver{"BrakingWithTheThrottleHeld", {1, 1, 0, 1}, 0, false},
                                           OtherDriver{"ForwardOnHalfRightLock", {1, 0, 0.5f, 1}, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An autopilot drives the player's own taxi through the same seam: while it is set, the
// player's pedal does nothing to the car; cleared, the pedal drives again.
TEST_F(TwoCarsSession, TheTaxisControllerHandsTheCarToAnotherDriver) {
  run("load TwoCars");
  run("seconds 1");
  auto* controller = e.find("Taxi")->get<SimpleCarController_new>();
  engine::Vec3 from = at("Taxi");
  float yawFrom = yaw("Taxi");
  run("down RacePedal");  // the player holds the gas all along
  controller->otherDriver = car::DriveInput{1, 0, -1, -1};
  run("seconds 3");
  EXPECT_LT(at("Taxi").z - from.z, -1.0f) << "backwards, as the other driver wants";
  EXPECT_GT(std::fabs(std::remainder(yaw("Taxi") - yawFrom, 360.0f)), 10.0f);
  EXPECT_FLOAT_EQ(controller->m_steeringAngle, -controller->MaxSteerAngle);

  controller->otherDriver.reset();
  run("frames 2");
  auto* fl = e.find("Taxi")->findChild("WheelColl_FL")->get<engine::WheelCollider>();
  EXPECT_GT(fl->motorTorque, 0.0f) << "the player's pedal drives again, forward";
}

}  // namespace
