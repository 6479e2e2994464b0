// One trip driven as a player drives it: from the taxi's start, with the accelerator and
// brake pedals and the on-screen steering wheel, along the lane to the stop ahead,
// into its bay, and standing there until the bay is full and the pickup begins.
//
// The driver is a small controller of the test's own, reading the taxi's pose and speed
// through `get` thirty times a second: it follows a path that runs down the driving lane
// and eases over into the kerb lane before the bay (pure pursuit: it steers for a point
// a few metres ahead on the path), and it keeps to a speed that falls with the distance
// left, braking to a stop on the bay's centre.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/town/TownPlan.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using engine::Vec3;
using scenes_testing::GamePlaySession;

constexpr float kLookAhead = 5.0f;   // metres
constexpr float kWheelBase = 2.7f;   // the first taxi's
constexpr float kMaxSteer = 30;      // degrees at full wheel (540 degrees of wheel)
constexpr float kCruise = 16;        // shown speed on the way
constexpr float kMergeLength = 14;   // metres over which the taxi moves into the kerb lane
constexpr int kFramesPerLook = 2;    // the driver looks every other frame
constexpr int kMaxFrames = 60 * 60;  // a minute of game time at most

// The stop nearest ahead of the start, on the start's side of the same road.
int stopAhead(const town::Town& plan) {
  Vec3 f{std::sin(plan.taxiStartHeading * engine::kDegToRad), 0, std::cos(plan.taxiStartHeading * engine::kDegToRad)};
  int best = -1;
  float bestAhead = 1e9f;
  for (int i = 0; i < town::kStops; ++i) {
    const town::Stop& s = plan.stops[static_cast<std::size_t>(i)];
    Vec3 d = s.bayCenter - plan.taxiStart;
    float ahead = engine::dot(d, f), across = std::fabs(engine::dot(d, Vec3{f.z, 0, -f.x}));
    bool sameWay = std::fabs(std::remainder(s.heading - plan.taxiStartHeading, 360.0f)) < 1;
    if (sameWay && across < 5 && ahead > kMergeLength && ahead < bestAhead) {
      best = i;
      bestAhead = ahead;
    }
  }
  return best;
}

struct DriveToStop : GamePlaySession {
  bool gas = false, brake = false;
  void pedal(const char* name, bool& held, bool want) {
    if (held == want) return;
    run(std::string(want ? "down " : "up ") + name);
    held = want;
  }
};

TEST_F(DriveToStop, TheTaxiIsDrivenIntoTheBayAheadAndThePickupBegins) {
  const town::Town& plan = town::gameTown();
  int target = stopAhead(plan);
  ASSERT_GE(target, 0) << "no stop ahead of the start";
  const town::Stop& stop = plan.stops[static_cast<std::size_t>(target)];

  run("pref set ControlIndex int 1");  // the steering wheel
  run("load GamePlay");
  run("seconds 1");                                         // on its springs
  object("Stop" + std::to_string(target)).setActive(true);  // as accepting a call does

  // The path, in the frame of the start: s along the heading, v across to the right.
  Vec3 origin = plan.taxiStart;
  float h = plan.taxiStartHeading * engine::kDegToRad;
  Vec3 f{std::sin(h), 0, std::cos(h)}, r{f.z, 0, -f.x};
  float stopS = engine::dot(stop.bayCenter - origin, f), bayV = engine::dot(stop.bayCenter - origin, r);
  float mergeEnd = stopS - 4, mergeStart = mergeEnd - kMergeLength;
  auto pathV = [&](float s) {
    float t = std::clamp((s - mergeStart) / (mergeEnd - mergeStart), 0.0f, 1.0f);
    return bayV * t * t * (3 - 2 * t);
  };

  bool parked = false;
  int frame = 0;
  for (; frame < kMaxFrames && !parked; frame += kFramesPerLook) {
    auto p = pose(taxiName(0));
    float speed = std::stof(run("get SpeedText")["text"].get<std::string>());
    float s = engine::dot(p.at - origin, f), v = engine::dot(p.at - origin, r);
    float yaw = std::remainder(p.yaw - plan.taxiStartHeading, 360.0f) * engine::kDegToRad;
    // Pure pursuit towards the path point a look-ahead further on.
    float aheadS = s + kLookAhead, aheadV = pathV(aheadS);
    float alpha = std::atan2(aheadV - v, aheadS - s) - yaw;
    float steer = std::atan(2 * kWheelBase * std::sin(alpha) / kLookAhead) * engine::kRadToDeg;
    run("wheel " + std::to_string(std::clamp(steer / kMaxSteer * 540, -540.0f, 540.0f)));
    // Speed: cruise, then slow with the distance left; hold the brake once there.
    float left = stopS - s;
    float wanted = std::clamp(1.5f * left, 0.0f, kCruise);
    bool arrived = left < 0.4f;
    pedal("RacePedal", gas, !arrived && speed < wanted - 1);
    pedal("BrakePedal", brake, arrived || speed > wanted + 4);
    run("frames " + std::to_string(kFramesPerLook));
    parked = run("get OpenDoorParkBtn")["activeInHierarchy"].get<bool>();
  }
  EXPECT_TRUE(parked) << "after " << frame / 60.0f << " s the taxi stands at (" << pose(taxiName(0)).at.x << ", "
                      << pose(taxiName(0)).at.z << "), bay centre (" << stop.bayCenter.x << ", " << stop.bayCenter.z
                      << ")";
  EXPECT_EQ(run("get PercantageText")["text"], "100");
  EXPECT_EQ(run("pref get ParkingValue")["value"], 1);  // the next bay is the destination
  EXPECT_FALSE(run("get Stop" + std::to_string(target))["active"].get<bool>());
  std::printf("parked in stop %d after %.1f s of game time\n", target, frame / 60.0f);
}

}  // namespace
