// The town's hard edges, driven as a player drives them on the "GamePlay" screen: the
// taxi climbs a pavement's 15 cm kerb from a crawl, at town speed and at an angle, with
// the pedal held; and the crash barrier round the town, the only way out, stops it at
// full speed with a crash to hear and the camera shaking.
#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/town/TownPiece.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using engine::Vec3;
using scenes_testing::GamePlaySession;
using scenes_testing::Json;

struct TownEdges : GamePlaySession {
  void SetUp() override { run("load GamePlay"); }
  std::string taxi = taxiName(0);
  float speed() {
    Json v = run("get " + taxi)["velocity"];
    return std::hypot(v[0].get<float>(), v[2].get<float>());
  }
};

// The block round the middle square has its kerb at x = 25; the road east of it is
// clear of trees and lamps at z = -5.
struct KerbCase {
  const char* name;
  float startX, yaw;
};
void PrintTo(const KerbCase& c, std::ostream* os) { *os << c.name; }

class KerbClimb : public TownEdges, public ::testing::WithParamInterface<KerbCase> {};

TEST_P(KerbClimb, TheTaxiDrivesUpOntoThePavementWithThePedalHeld) {
  const KerbCase& c = GetParam();
  run("place " + taxi + " " + std::to_string(c.startX) + " 0.05 -5 " + std::to_string(c.yaw));
  run("seconds 1");
  run("down RacePedal");
  float fastestBefore = 0;
  bool up = false;
  for (int i = 0; i < 60 && !up; ++i) {
    run("frames 5");
    Pose p = pose(taxi);
    if (p.at.x > 26.5f) fastestBefore = std::max(fastestBefore, speed());
    up = p.at.x < 22.5f && p.at.y > 0.1f;  // both axles past the kerb, on top of it
  }
  EXPECT_TRUE(up) << "still at x " << pose(taxi).at.x;
  EXPECT_LT(fastestBefore * 3.6f, 16) << "it came at no more than town speed";
  EXPECT_GT(object(taxi).up().y, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Kerbs, KerbClimb,
                         ::testing::Values(KerbCase{"FromACrawl", 27.0f, 270}, KerbCase{"AtTownSpeed", 29.5f, 270},
                                           KerbCase{"AtAnAngle", 30.0f, 245}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TownEdges, TheBarrierStopsTheTaxiAtFullSpeedWithACrashAndAShake) {
  // Along the road at z = 32, out over the ring road and the verge to the east edge.
  run("place " + taxi + " -150 0.05 32 90");
  run("seconds 1");
  run("down RacePedal");
  run("sounds");  // forget what has sounded so far
  float fastest = 0, furthest = -1000, shaken = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    run("frames 1");
    float v = speed(), x = pose(taxi).at.x;
    fastest = std::max(fastest, v);
    furthest = std::max(furthest, x);
    if (x > 150) {
      Json shake = run("get RCCCamera")["cameraShake"];
      shaken = std::max({shaken, std::fabs(shake[0].get<float>()), std::fabs(shake[1].get<float>())});
    }
    if (x > 150 && v < 0.5f) break;
  }
  const float nose = 2.2f;  // the taxi's front from its middle
  EXPECT_GT(fastest * 3.6f, 100) << "it came at full speed";
  EXPECT_GT(furthest + nose, scenes::kBarrierLine - 0.5f) << "it reached the barrier";
  EXPECT_LT(furthest + nose, scenes::kBarrierLine + 0.3f) << "and did not get through";
  EXPECT_GT(object(taxi).up().y, 0.9f);
  Json heard = run("sounds")["sounds"];
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const Json& s) { return s["clip"] == "Crash"; }))
      << heard.dump();
  EXPECT_GT(shaken, 0.02f) << "the camera shook";
  run("seconds 1");
  EXPECT_EQ(run("get RCCCamera")["cameraShake"], Json::array({0, 0, 0})) << "and has settled again";
}

}  // namespace
