// The cameras' smoothing, number by number: one spring step worked by hand, the spring
// never passing its target, angles going the short way round, and the orbit pitch limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "vehicle/Smoothing.h"

using smoothing::clampAngle;
using smoothing::deltaAngle;
using smoothing::kUnlimited;
using smoothing::smoothDamp;
using smoothing::smoothDampAngle;

TEST(SmoothDamp, OneStepWorkedByHand) {
  // omega 2, x 0.2, e = 1 / (1 + 0.2 + 0.0192 + 0.00188) = 0.818947
  float velocity = 0;
  float out = smoothDamp(0, 10, velocity, 1, kUnlimited, 0.1f);
  EXPECT_NEAR(out, 10 - 12 * 0.818947f, 1e-4f);
  EXPECT_NEAR(velocity, 4 * 0.818947f, 1e-4f);
}

TEST(SmoothDamp, ApproachesWithoutPassingTheTargetAndStopsOnIt) {
  for (float target : {10.0f, -10.0f}) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 400; ++i) {
      float before = value;
      value = smoothDamp(value, target, velocity, 0.3f, kUnlimited, 1 / 60.0f);
      EXPECT_LE(std::fabs(target - value), std::fabs(target - before)) << "step " << i;
      EXPECT_GE(value * target, before * target) << "moved away at step " << i;
    }
    EXPECT_FLOAT_EQ(value, target);
  }
}

TEST(SmoothDamp, TheShortestSmoothTimeLandsInOneFrame) {
  // 0 is taken as 0.0001 s: one 60 Hz frame puts the value on its target, to within
  // a third of a millimetre in eight metres.
  float velocity = 0;
  EXPECT_NEAR(smoothDamp(4, 12, velocity, 0, kUnlimited, 1 / 60.0f), 12, 1e-3f);
}

TEST(SmoothDamp, AMaximumSpeedLimitsTheChange) {
  float velocity = 0;
  // At most 1 unit/s over a smooth time of 1 s: the spring aims at 1, not at 100.
  float out = smoothDamp(0, 100, velocity, 1, 1, 0.1f);
  EXPECT_LT(out, 0.05f);
  EXPECT_GT(out, 0);
}

struct AnglePair {
  float current, target, delta;
};

TEST(SmoothDampAngle, TheWrappedDifferenceIsTheShortWayRound) {
  const AnglePair cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 181, -179},
                             {720, 5, 5},   {-30, 30, 60},  {90, 90, 0},   {0, -540, 180}};
  for (auto c : cases) EXPECT_FLOAT_EQ(deltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
}

TEST(SmoothDampAngle, FromThreeFiftyToTenGoesThroughZero) {
  float heading = 350, velocity = 0;
  float lowest = 360, highest = 0;
  for (int i = 0; i < 240; ++i) {
    heading = smoothDampAngle(heading, 10, velocity, 0.3f, kUnlimited, 1 / 60.0f);
    lowest = std::min(lowest, heading);
    highest = std::max(highest, heading);
  }
  // Counted upwards from 350: it ends on 370 (that is 10) and never dips below 350.
  EXPECT_NEAR(heading, 370, 0.01f);
  EXPECT_GE(lowest, 350);
  EXPECT_LE(highest, 370);
}

struct ClampCase {
  float angle, expected;
};

TEST(ClampAngle, WindsBackOnceThenLimits) {
  // Limits of the orbit camera: -20 .. 80.
  const ClampCase cases[] = {{30, 30},    {100, 80},   {-50, -20}, {370, 10},  {400, 40},
                             {-370, -10}, {-400, -20}, {800, 80},  {-20, -20}, {80, 80}};
  for (auto c : cases) EXPECT_FLOAT_EQ(clampAngle(c.angle, -20, 80), c.expected) << c.angle;
}
