// The junction's signal heads as the player sees them from the taxi waiting at a stop
// line: the heads that face the taxi light green, then amber, then red as the junction's
// phases go by, by day and at night (where the lit lamps keep their colour in the dark).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render.h"
#include "script_window_fixture.h"
#include "vehicle/DayNightSystem.h"

namespace render_test {
namespace {

struct Lit {
  int green = 0, amber = 0, red = 0;  // pixels of each lamp's lit colour
};

// The lit lenses' colours and nothing else in the street: grass and leaves are darker
// greens, the taxi's paint a paler yellow, its lights a darker red.
Lit litPixels(const std::vector<std::uint8_t>& image) {
  Lit n;
  for (std::size_t i = 0; i + 3 < image.size(); i += 4) {
    int r = image[i], g = image[i + 1], b = image[i + 2];
    n.green += g > 200 && r < 110 && b > 90 && b < 190;
    n.amber += r > 220 && g > 140 && g < 200 && b < 60;
    n.red += r > 220 && g < 70 && b < 70;
  }
  return n;
}

class JunctionSignalsWindow : public ScriptWindow {
 protected:
  int windowWidth() const override { return 960; }
  int windowHeight() const override { return 540; }
  // The taxi stands in the lane coming from the west, just short of the stop line of the
  // junction by the park's south-west corner; its heads are on the two corners to the right.
  void waitAtTheStopLine() {
    run("pref set LevelMode int 1");
    run("load GamePlay");
    curbside::Json centre = run("get Junction5")["position"];
    ASSERT_NEAR(centre[0].get<float>(), -32, 0.01f);
    ASSERT_NEAR(centre[2].get<float>(), -32, 0.01f);
    run("place TaxiClassic -49 0.6 -34 90");
    run("seconds 1.5");
  }
  int phase() { return run("inspect Junction5 JunctionSignals")["fields"]["phase"]; }
  // Runs on until the junction is in `wanted` (a phase lasts at least 2 s) and looks.
  Lit at(int wanted) {
    window->setDrawing(false);  // only the look at the end matters
    for (int i = 0; i < 500 && phase() != wanted; ++i) run("frames 3");
    window->setDrawing(true);
    EXPECT_EQ(phase(), wanted);
    return litPixels(window->capture());
  }
  void expectTheHeadsFollowThePhases() {
    enum { AlongXGreen, AlongXAmber, ClearingX };
    Lit green = at(AlongXGreen), amber = at(AlongXAmber), clearing = at(ClearingX);
    EXPECT_GT(green.green - clearing.green, 30) << "green shows while the taxi's road has it";
    EXPECT_GT(amber.amber - green.amber, 30) << "then amber";
    EXPECT_GT(clearing.red - green.red, 30) << "then red";
  }
};

TEST_F(JunctionSignalsWindow, TheHeadsFacingTheTaxiShowItsLightByDay) {
  if (!window) return;
  waitAtTheStopLine();
  expectTheHeadsFollowThePhases();
}

TEST_F(JunctionSignalsWindow, TheLitLampsGlowAtNight) {
  if (!window) return;
  waitAtTheStopLine();
  auto* cycle = dynamic_cast<DayNightSystem*>(session->liveBehaviour("DayNightSystem"));
  ASSERT_TRUE(cycle);
  cycle->CurrentTime = 22.0f / 24 * 2 * cycle->midday;
  engine::SceneObject* sun = cycle->DayLight.get();
  ASSERT_TRUE(sun);
  run("frames 2");
  sun->get<engine::Light>()->intensity = 0;  // as it is once the evening has faded it out
  run("frames 2");
  EXPECT_EQ(run("get ClockText")["text"], "10:00 PM");
  expectTheHeadsFollowThePhases();
}

}  // namespace
}  // namespace render_test
