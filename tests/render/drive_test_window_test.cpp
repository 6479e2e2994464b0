// The test track played in a window through the script protocol, as a player holds it:
// a finger on the accelerator pedal (pushed into SDL's queue at the pedal's place on
// the screen) makes the taxi's speed rise; and the sky drawn at the top of the frame
// follows the time of day of the day-and-night cycle.
#include <string>

#include "render_fixture.h"
#include "script_window_fixture.h"
#include "synthetic_events.h"
#include "vehicle/DayNightSystem.h"

namespace render_test {
namespace {

using curbside::Json;

class DriveTestWindow : public ScriptWindow {
 protected:
  void SetUp() override {
    ScriptWindow::SetUp();
    if (!window) return;
    run("load DriveTest");
  }
  int speed() { return std::stoi(run("get SpeedText")["text"].get<std::string>()); }
  // The centre of a widget on the window, in pixels from the top left.
  engine::Vec2 onScreen(const std::string& name) {
    window->capture();  // lays the widgets out as drawn
    const engine::UiLayout& layout = window->renderer().layout();
    for (const engine::UiItem& it : layout.items())
      if (it.object->name() == name) {
        engine::Vec2 c = it.rect.center();
        return {c.x * layout.scale(), static_cast<float>(kHeight) - c.y * layout.scale()};
      }
    ADD_FAILURE() << name << " is not on the screen";
    return {};
  }
};

TEST_F(DriveTestWindow, AFingerOnTheAcceleratorMakesTheSpeedRise) {
  engine::Vec2 pedal = onScreen("RacePedal");
  run("seconds 1");  // the taxi settles on its wheels
  EXPECT_EQ(speed(), 0);
  pushFinger(SDL_FINGERDOWN, 1, pedal.x, pedal.y, kWidth, kHeight);
  run("seconds 1.5");
  int early = speed();
  EXPECT_EQ(engine->input().touchCount(), 1);
  run("seconds 1.5");
  int held = speed();
  EXPECT_GT(early, 0);
  EXPECT_GT(held, early + 5) << "the speed keeps rising while the pedal is held";
  pushFinger(SDL_FINGERUP, 1, pedal.x, pedal.y, kWidth, kHeight);
  run("seconds 2");
  EXPECT_LT(speed(), held) << "and falls once the finger lifts";
  EXPECT_EQ(engine->input().touchCount(), 0);
}

// A script's keys and tilt hold in the window as headless; the real keyboard adds to
// them and lifting a real key does not lift the script's.
TEST_F(DriveTestWindow, AScriptsKeysAndTiltHoldBesideTheRealKeyboard) {
  run("seconds 1");
  run("key up press");
  run("seconds 1.5");
  int early = speed();
  EXPECT_GT(early, 0) << "the script's up arrow drives the taxi";
  pushKey(SDLK_UP, true);
  pushKey(SDLK_LEFT, true);
  run("frames 1");
  pushKey(SDLK_UP, false);
  run("seconds 1");
  EXPECT_TRUE(engine->input().held(engine::Key::Up)) << "the real key's release leaves the script's press";
  EXPECT_TRUE(engine->input().held(engine::Key::Left)) << "the real keyboard holds its own key";
  EXPECT_GT(speed(), early);
  run("key up release");
  pushKey(SDLK_LEFT, false);
  run("frames 1");
  EXPECT_FALSE(engine->input().held(engine::Key::Up));
  EXPECT_FALSE(engine->input().held(engine::Key::Left));

  run("tilt 0.4");
  run("frames 3");
  EXPECT_NEAR(engine->input().acceleration().x, 0.4f, 1e-6f) << "the script's tilt stays while no key leans";
}

// A screen where nothing moves is drawn once and then rests (at most once a second
// again); a tap that changes it, or a moving camera, draws again.
TEST_F(DriveTestWindow, TheWindowDrawsOnlyWhatChanged) {
  run("load MainMenu");
  run("seconds 0.5");  // the panel's entrance has played
  long before = window->framesDrawn();
  run("frames 20");
  EXPECT_LE(window->framesDrawn() - before, 1) << "a resting menu is not drawn again";
  before = window->framesDrawn();
  run("click SettingBtn");
  run("frames 2");
  EXPECT_GE(window->framesDrawn() - before, 1) << "the settings panel opening is drawn";

  run("load DriveTest");
  run("key up press");
  run("seconds 0.5");
  before = window->framesDrawn();
  run("frames 10");
  EXPECT_EQ(window->framesDrawn() - before, 10) << "a driving camera draws every frame";
}

// The garage's turning taxi is drawn at its camera's showpiece rate (12 of the 60 frames
// a second); a widget that changes is drawn at once.
TEST_F(DriveTestWindow, AShowpieceTurnIsDrawnAtItsOwnRate) {
  run("load Garage");
  run("seconds 0.5");
  long before = window->framesDrawn();
  run("seconds 2");
  EXPECT_NEAR(window->framesDrawn() - before, 24, 2) << "the turn is drawn 12 times a second";
  before = window->framesDrawn();
  run("click ColorBtn");
  run("frames 1");
  EXPECT_EQ(window->framesDrawn() - before, 1) << "the paint panel coming up is drawn at once";
}

// The sky's colour at the top of the frame, averaged over a strip clear of the HUD.
Rgb skyAtTheTop(const std::vector<std::uint8_t>& image, int width) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int y = 2; y < 8; ++y)
    for (int x = 190; x < 250; ++x) {
      const std::uint8_t* p = &image[(static_cast<std::size_t>(y) * width + x) * 4];
      r += p[0], g += p[1], b += p[2], ++n;
    }
  return {r / n, g / n, b / n};
}

TEST_F(DriveTestWindow, TheSkyFollowsTheTimeOfDay) {
  auto* cycle = dynamic_cast<DayNightSystem*>(session->liveBehaviour("DayNightSystem"));
  ASSERT_TRUE(cycle);
  auto skyAt = [&](float hour) {
    cycle->CurrentTime = hour / 24 * 2 * cycle->midday;
    run("frames 1");
    return skyAtTheTop(window->capture(), kWidth);
  };
  Rgb midnight = skyAt(0), morning = skyAt(10), noon = skyAt(12);
  EXPECT_EQ(run("get ClockText")["text"], "12:00 PM");
  auto luma = [](Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; };
  EXPECT_LT(luma(midnight), 40) << "a dark night sky";
  EXPECT_GT(luma(morning), 120);
  EXPECT_GT(morning.b, morning.r + 40) << "a blue morning sky";
  EXPECT_GT(luma(noon), 120);
  EXPECT_LT(noon.b - noon.r, 40) << "a grey afternoon sky";
}

}  // namespace
}  // namespace render_test
