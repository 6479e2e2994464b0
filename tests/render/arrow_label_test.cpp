// The distance to the stop sits beside the guidance arrow as the player sees it, never
// over it, whichever way the arrow points: a call accepted on the game-play screen, the
// taxi turned so that the stop lies ahead, behind, to the left and to the right.
#include <algorithm>
#include <string>
#include <vector>

#include "script_window_fixture.h"

namespace render_test {
namespace {

class ArrowLabel : public ScriptWindow {};

// The arrow's glowing green.
bool arrowGreen(const std::uint8_t* p) { return p[1] > 170 && p[1] > p[0] + 80 && p[1] > p[2] + 60; }

TEST_F(ArrowLabel, TheDistanceSitsBesideTheArrowWhereverItPoints) {
  if (!window) return;
  run("pref set LevelMode int 0");
  run("load GamePlay");
  run("seconds 15");
  run("click AcceptCallBtn");
  curbside::Json stop = run("get MyArrow.target")["position"];
  const float sx = stop[0], sz = stop[2];
  struct Pose {
    const char* where;
    float dx, dz, yaw;  // the taxi's place from the stop, and its heading
  };
  const Pose poses[] = {{"ahead", 0, -70, 0}, {"behind", 0, -70, 180}, {"left", 0, -32, 90}, {"right", 0, -32, 270}};
  for (const Pose& p : poses) {
    run("place TaxiClassic " + std::to_string(sx + p.dx) + " 0.6 " + std::to_string(sz + p.dz) + " " +
        std::to_string(p.yaw));
    run("seconds 1.5");  // the chase camera settles behind the taxi
    curbside::Json at = run("layout DistanceLabel");
    ASSERT_TRUE(at["shown"].get<bool>()) << p.where;
    // The label on the capture, in pixels from the top left, with a pixel round it.
    const float toPixels = static_cast<float>(kWidth) / at["canvas"][0].get<float>();
    const float x = at["rect"][0], y = at["rect"][1], w = at["rect"][2], h = at["rect"][3];
    const int left = static_cast<int>(x * toPixels) - 1, right = static_cast<int>((x + w) * toPixels) + 1;
    const int top = kHeight - static_cast<int>((y + h) * toPixels) - 1,
              bottom = kHeight - static_cast<int>(y * toPixels) + 1;
    std::vector<std::uint8_t> image = window->capture();
    int under = 0, near = 0;
    for (int py = std::max(top - 12, 0); py < std::min(bottom + 12, kHeight); ++py)
      for (int px = std::max(left - 12, 0); px < std::min(right + 12, kWidth); ++px) {
        if (!arrowGreen(&image[(static_cast<std::size_t>(py) * kWidth + px) * 4])) continue;
        bool onLabel = px >= left && px < right && py >= top && py < bottom;
        (onLabel ? under : near) += 1;
      }
    EXPECT_EQ(under, 0) << "the label covers the arrow (stop " << p.where << ")";
    EXPECT_GT(near, 0) << "the label is away from the arrow (stop " << p.where << ")";
  }
}

}  // namespace
}  // namespace render_test
