// The world is closed in every view: wherever the camera looks, ground, water or the
// horizon meets the sky, and no pixel is left black. Played as a player sees it (the
// town's edge and corner, a level's first frame, the test track), at full and reduced
// render scales.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "script_window_fixture.h"

namespace render_test {
namespace {

struct View {
  const char* name;
  std::vector<std::string> lines;  // the script that brings the view on screen
};

struct Case {
  const View* view;
  float scale;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.view->name << " at " << c.scale; }

const View kTownEdge{"TownEdge",
                     {"pref set LevelMode int 1", "load GamePlay", "place TaxiClassic 32 0.6 150 0", "seconds 1.5"}};
const View kTownCorner{
    "TownCorner", {"pref set LevelMode int 1", "load GamePlay", "place TaxiClassic -150 0.6 -150 225", "seconds 1.5"}};
const View kLevel1{"Level1", {"load Level1"}};
const View kLevel2{"Level2", {"load Level2"}};
const View kDriveTest{"DriveTest", {"load DriveTest", "seconds 1"}};

class ClosedWorld : public ScriptWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(ClosedWorld, NoPixelIsLeftBlack) {
  if (!window) return;
  window->renderer().setRenderScale(GetParam().scale);
  for (const std::string& line : GetParam().view->lines) run(line);
  std::vector<std::uint8_t> image = window->capture();
  int black = 0;
  for (std::size_t i = 0; i + 3 < image.size(); i += 4)
    black += image[i] == 0 && image[i + 1] == 0 && image[i + 2] == 0;
  // A stray pixel where two edges meet is not a hole; a void is a band across the view.
  EXPECT_LT(black, kWidth * kHeight / 1000) << black << " black pixels of " << kWidth * kHeight;
}

INSTANTIATE_TEST_SUITE_P(Views, ClosedWorld,
                         ::testing::Values(Case{&kTownEdge, 1}, Case{&kTownEdge, 0.5f}, Case{&kTownCorner, 0.75f},
                                           Case{&kLevel1, 1}, Case{&kLevel1, 0.5f}, Case{&kLevel2, 0.75f},
                                           Case{&kDriveTest, 1}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.view->name) + "_" +
                                  std::to_string(static_cast<int>(info.param.scale * 100));
                         });

}  // namespace
}  // namespace render_test
