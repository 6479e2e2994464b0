// A junction's signals on their own: where the cycle stands at a moment of the game clock
// (the junction's offset taken in, before clock 0 as well), what a car coming from each
// side is shown, tunings a scene could get wrong (no time in the cycle, a negative
// amber), the side a car comes from by the way it travels, and the stop line's fallback.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "vehicle/JunctionSignals.h"

namespace {

using Approach = JunctionSignals::Approach;
using Light = JunctionSignals::Light;
using Phase = JunctionSignals::Phase;

struct PhaseCase {
  const char* name;
  float green, amber, clearance, offset;
  double clock;
  Phase expected;
};
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class SignalPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(SignalPhases, FollowTheGameClock) {
  const PhaseCase& c = GetParam();
  JunctionSignals s;
  s.greenSeconds = c.green;
  s.amberSeconds = c.amber;
  s.clearanceSeconds = c.clearance;
  s.offsetSeconds = c.offset;
  EXPECT_EQ(static_cast<int>(s.phaseAt(c.clock)), static_cast<int>(c.expected));
}

// A 38 s cycle: x green 0-14, amber 14-17, clear 17-19, z green 19-33, amber 33-36, clear 36-38.
INSTANTIATE_TEST_SUITE_P(Cycle, SignalPhases,
                         ::testing::Values(PhaseCase{"Start", 14, 3, 2, 0, 0, Phase::AlongXGreen},
                                           PhaseCase{"AmberAtTheEndOfGreen", 14, 3, 2, 0, 14, Phase::AlongXAmber},
                                           PhaseCase{"ClearingAfterAmber", 14, 3, 2, 0, 18.5, Phase::ClearingX},
                                           PhaseCase{"OtherRoadsGreen", 14, 3, 2, 0, 19, Phase::AlongZGreen},
                                           PhaseCase{"OtherRoadsAmber", 14, 3, 2, 0, 35, Phase::AlongZAmber},
                                           PhaseCase{"ClearingBeforeTheNextRound", 14, 3, 2, 0, 37.9, Phase::ClearingZ},
                                           PhaseCase{"NextRound", 14, 3, 2, 0, 38 * 3 + 1, Phase::AlongXGreen},
                                           PhaseCase{"OffsetMovesTheCycleOn", 14, 3, 2, 20, 0, Phase::AlongZGreen},
                                           PhaseCase{"BeforeClockZero", 14, 3, 2, 0, -3, Phase::AlongZAmber},
                                           PhaseCase{"NoClearance", 14, 3, 0, 0, 17, Phase::AlongZGreen},
                                           PhaseCase{"NegativeAmberCountsAsNone", 14, -3, 2, 0, 14.5, Phase::ClearingX},
                                           PhaseCase{"NoTimeAtAllIsAllRed", 0, 0, 0, 0, 5, Phase::ClearingX},
                                           PhaseCase{"NotANumberIsAllRed", std::numeric_limits<float>::quiet_NaN(), 0,
                                                     0, 0, 5, Phase::ClearingX}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JunctionSignals, EachPhaseLetsOneRoadGoAndHoldsTheOther) {
  struct Row {
    Phase phase;
    Light alongX, alongZ;
  };
  const Row rows[] = {{Phase::AlongXGreen, Light::Green, Light::Red}, {Phase::AlongXAmber, Light::Amber, Light::Red},
                      {Phase::ClearingX, Light::Red, Light::Red},     {Phase::AlongZGreen, Light::Red, Light::Green},
                      {Phase::AlongZAmber, Light::Red, Light::Amber}, {Phase::ClearingZ, Light::Red, Light::Red}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.phase));
    EXPECT_EQ(JunctionSignals::lightIn(r.phase, Approach::East), r.alongX);
    EXPECT_EQ(JunctionSignals::lightIn(r.phase, Approach::West), r.alongX);
    EXPECT_EQ(JunctionSignals::lightIn(r.phase, Approach::North), r.alongZ);
    EXPECT_EQ(JunctionSignals::lightIn(r.phase, Approach::South), r.alongZ);
  }
}

TEST(JunctionSignals, ACarComesFromTheSideBehindIt) {
  EXPECT_EQ(JunctionSignals::approachOf({1, 0, 0.2f}), Approach::West);  // heading east
  EXPECT_EQ(JunctionSignals::approachOf({-1, 0, -0.5f}), Approach::East);
  EXPECT_EQ(JunctionSignals::approachOf({0.3f, 0, 1}), Approach::South);  // heading north
  EXPECT_EQ(JunctionSignals::approachOf({0, 0, -1}), Approach::North);
}

TEST(JunctionSignals, AsksTheLightOfTheMomentAndFallsBackToTheJunctionForAMissingStopLine) {
  engine::Engine e;
  auto& o = e.create("Junction");
  o.setPosition({64, 0, -32});
  auto& s = o.add<JunctionSignals>();
  s.stopLines = {{60, 0, -21}};  // only the north one
  e.frame(1.0f / 60);
  EXPECT_EQ(s.lightFor(Approach::West), Light::Green);
  EXPECT_EQ(s.fromWest, "green");
  EXPECT_EQ(s.fromNorth, "red");
  for (int i = 0; i < 15 * 60; ++i) e.frame(1.0f / 60);  // 15 s: into the road's amber
  EXPECT_EQ(s.lightFor(Approach::East), Light::Amber);
  EXPECT_EQ(s.fromEast, "amber");
  EXPECT_EQ(s.stopLine(Approach::North), (engine::Vec3{60, 0, -21}));
  EXPECT_EQ(s.stopLine(Approach::South), (engine::Vec3{64, 0, -32}));
}

}  // namespace
