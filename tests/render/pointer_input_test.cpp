// The player's hands on the window: taps on buttons (a click needs the release over
// the same button), presses that reach a button through its label, several fingers on
// several controls at once, panels that block what lies under them, sliders, the
// steering wheel, and the arrow keys and A/D tilt.
#include "platform/ui.h"
#include "render_fixture.h"
#include "synthetic_events.h"
#include "vehicle/PadControls.h"

namespace render_test {
namespace {

using engine::Vec2;

// Window pixels of a canvas point (the canvas is 1280 x 720 on a 320 x 180 window).
constexpr float kScale = 0.25f;
// Truncates to whole pixels, so one window pixel stands for four canvas units: canvas x 640 gives
// 160.
int px(float canvasX) { return static_cast<int>(canvasX * kScale); }
// Canvas y grows upwards and window y downwards, hence the subtraction from the window's height:
// canvas y 600 gives 30, near the top.
int py(float canvasY) { return static_cast<int>(180 - canvasY * kScale); }

// Running totals for one button. Nothing resets them, so later expectations in a test include the
// earlier taps.
struct Counts {
  int down = 0, up = 0, click = 0;
};

// The input helpers put events on SDL's queue and return; a test sees their effect after the next
// frame(). Several events may be queued before one frame and are taken in the order they were
// pushed.
class PointerInput : public RenderFixture {
 protected:
  // A button of 200 x 100 canvas units centred at canvas (x, y), counting its events.
  engine::Button& button(const std::string& name, Vec2 centre, Counts& counts, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = engine->create(name, parent);
    auto& b = o.add<engine::Button>();
    // Both anchors on the parent's lower left corner make the position plain canvas coordinates,
    // the same ones px and py take.
    b.layout.anchorMin = b.layout.anchorMax = {0, 0};
    b.layout.position = centre;
    b.layout.size = {200, 100};
    // The handlers keep a reference to the caller's counts, so the counts must outlive every frame
    // that can still deliver events to this button.
    b.onPointerDown.add([&counts] { ++counts.down; });
    b.onPointerUp.add([&counts] { ++counts.up; });
    b.onClick.add([&counts] { ++counts.click; });
    return b;
  }
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: motion and button events keep their coordinates in different members,
    // so the type decides which one is filled in.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      // A drag is a motion with the left button marked as held down.
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void finger(Uint32 type, SDL_FingerID id, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // All fingers share one touch device and differ by their finger id alone, so a release must
    // carry the id of its press.
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, not pixels: x 275 on a 320 pixel
    // window becomes about 0.86.
    e.tfinger.x = static_cast<float>(x) / kWidth;
    e.tfinger.y = static_cast<float>(y) / kHeight;
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode k, bool down) { render_test::pushKey(k, down); }
  // Press and release are queued together, so a single frame has to handle both and still count a
  // full click.
  void tap(Vec2 canvas) {
    mouse(SDL_MOUSEBUTTONDOWN, px(canvas.x), py(canvas.y));
    mouse(SDL_MOUSEBUTTONUP, px(canvas.x), py(canvas.y));
    frame();
  }
};

TEST_F(PointerInput, TapOnAButtonClicksIt) {
  Counts c;
  button("PlayBtn", {640, 360}, c);
  tap({640, 360});
  EXPECT_EQ(c.down, 1);
  EXPECT_EQ(c.up, 1);
  EXPECT_EQ(c.click, 1);
  // The button reaches from x 540 to 740, so 770 misses it by 30 units, or about seven window
  // pixels.
  tap({640 + 130, 360});  // just outside its right edge
  EXPECT_EQ(c.click, 1);
  EXPECT_EQ(c.down, 1);
}

TEST_F(PointerInput, ReleaseAwayFromTheButtonDoesNotClick) {
  Counts c;
  button("PlayBtn", {640, 360}, c);
  mouse(SDL_MOUSEBUTTONDOWN, px(640), py(360));
  frame();
  EXPECT_EQ(c.down, 1);
  mouse(SDL_MOUSEMOTION, px(1000), py(600));
  mouse(SDL_MOUSEBUTTONUP, px(1000), py(600));
  frame();
  EXPECT_EQ(c.up, 1) << "pointer up reaches the pressed button wherever the finger lifts";
  EXPECT_EQ(c.click, 0);
}

TEST_F(PointerInput, UnavailableAndHiddenButtonsTakeNoTaps) {
  Counts c;
  auto& b = button("PlayBtn", {640, 360}, c);
  b.interactable = false;
  tap({640, 360});
  // The sum is zero only if none of the three events came through.
  EXPECT_EQ(c.down + c.up + c.click, 0);
  b.interactable = true;
  b.object().setActive(false);
  tap({640, 360});
  EXPECT_EQ(c.down + c.up + c.click, 0);
  b.object().setActive(true);
  tap({640, 360});
  EXPECT_EQ(c.click, 1);
}

TEST_F(PointerInput, LabelPassesThePressToItsButton) {
  Counts c;
  auto& b = button("NextBtn", {640, 360}, c);
  engine::SceneObject& label = engine->create("Label", &b.object());
  auto& t = label.add<engine::Text>();
  t.text = "NEXT";
  // Anchors at opposite corners with no extra size stretch the label over the whole button, so the
  // tap at the centre lands on the text first.
  t.layout.anchorMin = {0, 0};
  t.layout.anchorMax = {1, 1};
  t.layout.size = {0, 0};
  tap({640, 360});
  EXPECT_EQ(c.click, 1);
}

TEST_F(PointerInput, PanelOnTopBlocksTheButtonUnderIt) {
  Counts c;
  button("PauseBtn", {640, 360}, c);
  // Created after the button and stretched over the whole canvas, so it lies on top of it.
  engine::SceneObject& cover = engine->create("PausePannel");
  auto& p = cover.add<engine::Panel>();
  p.layout.anchorMin = {0, 0};
  p.layout.anchorMax = {1, 1};
  p.layout.size = {0, 0};
  p.color = {0, 0, 0, 0};
  tap({640, 360});
  EXPECT_EQ(c.click, 1) << "a panel that paints nothing lets taps through";
  p.color = {0, 0, 0, 0.6f};
  tap({640, 360});
  EXPECT_EQ(c.click, 1) << "a painted panel over the button takes the tap";
}

TEST_F(PointerInput, SeveralFingersHoldSeveralControls) {
  Counts pedal, left;
  button("RaceBtn", {1100, 150}, pedal);
  button("LeftBtn", {150, 150}, left);
  finger(SDL_FINGERDOWN, 1, px(1100), py(150));
  finger(SDL_FINGERDOWN, 2, px(150), py(150));
  frame();
  EXPECT_EQ(pedal.down, 1);
  EXPECT_EQ(left.down, 1);
  EXPECT_EQ(window->pointers().fingerCount(), 2);
  // Lifting the second finger first shows that each press is tracked by its own finger: the
  // release must reach the left button and leave the pedal down.
  finger(SDL_FINGERUP, 2, px(150), py(150));
  frame();
  EXPECT_EQ(left.up, 1);
  EXPECT_EQ(pedal.up, 0) << "the pedal is still held by the other finger";
  finger(SDL_FINGERUP, 1, px(1100), py(150));
  frame();
  EXPECT_EQ(pedal.up, 1);
  EXPECT_EQ(pedal.click, 1);
}

TEST_F(PointerInput, SliderFollowsTheFinger) {
  engine::SceneObject& o = engine->create("VolumeSlider");
  auto& s = o.add<engine::Slider>();
  s.layout.anchorMin = s.layout.anchorMax = {0, 0};
  s.layout.position = {640, 360};
  s.layout.size = {800, 80};
  int changes = 0;
  s.onValueChanged.add([&changes] { ++changes; });
  // The slider is 800 wide around x 640, so it starts at 240 and ends at 1040. Pressing at 440
  // gives 200 / 800 = 0.25, with no drag needed.
  mouse(SDL_MOUSEBUTTONDOWN, px(240 + 200), py(360));  // a quarter of the way along
  frame();
  EXPECT_NEAR(s.value, 0.25f, 0.02f);
  mouse(SDL_MOUSEMOTION, px(240 + 800 + 100), py(360));  // past the end
  mouse(SDL_MOUSEBUTTONUP, px(240 + 800 + 100), py(360));
  frame();
  EXPECT_FLOAT_EQ(s.value, 1.0f);
  // One change for the press and one for the drag; the release at the same spot adds none.
  EXPECT_EQ(changes, 2);
}

TEST_F(PointerInput, SteeringWheelTurnsWithTheFingerAndSpringsBack) {
  engine::SceneObject& o = engine->create("StreeingBtn");
  auto& w = o.add<engine::SteeringWheel>();
  w.layout.anchorMin = w.layout.anchorMax = {0, 0};
  w.layout.position = {300, 300};
  w.layout.size = {400, 400};
  // Grab the top of the rim and drag a quarter turn clockwise, to its right side.
  mouse(SDL_MOUSEBUTTONDOWN, px(300), py(480));
  frame();
  EXPECT_TRUE(w.held());
  // Going by way of the upper right splits the quarter turn into two steps of 45 degrees, the way
  // a finger follows the rim.
  mouse(SDL_MOUSEMOTION, px(420), py(420));
  mouse(SDL_MOUSEMOTION, px(480), py(300));
  frame();
  EXPECT_NEAR(w.angle(), 90.0f, 4.0f);
  mouse(SDL_MOUSEBUTTONUP, px(480), py(300));
  frame();
  EXPECT_FALSE(w.held());
  // At 400 degrees a second the 90 degrees are gone after about 0.23 s, well within these frames.
  // The angle must then rest at exactly zero and not swing past it.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(w.angle(), 0.0f) << "back at the centre half a second later (400 degrees a second)";
}

TEST_F(PointerInput, ArrowKeysAndTiltKeys) {
  key(SDLK_UP, true);
  key(SDLK_LEFT, true);
  frame();
  EXPECT_TRUE(engine->input().held(engine::Key::Up));
  EXPECT_TRUE(engine->input().held(engine::Key::Left));
  EXPECT_FALSE(engine->input().held(engine::Key::Down));
  key(SDLK_UP, false);
  frame();
  EXPECT_FALSE(engine->input().held(engine::Key::Up));

  EXPECT_NEAR(engine->input().acceleration().x, 0.0f, 1e-6f);
  key(SDLK_d, true);
  // The tilt builds up over several frames, unlike the arrow keys, which count as held after one;
  // the way back below is given time too.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_GT(engine->input().acceleration().x, 0.4f) << "D leans the phone to the right";
  key(SDLK_d, false);
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_NEAR(engine->input().acceleration().x, 0.0f, 0.01f);
  EXPECT_NEAR(engine->input().acceleration().z, -1.0f, 0.01f) << "lying flat again";
}

TEST_F(PointerInput, GamepadWorksTheOnScreenControlsAndTurnsTheWheel) {
  Counts pedal;
  button("RaceBtn", {1100, 150}, pedal);
  engine::SceneObject& w = engine->create("StreeingBtn");
  auto& wheel = w.add<engine::SteeringWheel>();
  wheel.layout.anchorMin = wheel.layout.anchorMax = {0, 0};
  wheel.layout.position = {250, 250};
  wheel.layout.size = {300, 300};
  auto& controls = engine->create("Controls").add<PadControls>();
  // The pad works through these two links: the trigger presses the accelerator's button and the
  // stick turns the wheel.
  controls.accelerator = *engine->find("RaceBtn");
  controls.wheel = w;
  frame();  // the game is on screen, so its controllers are being listened to
  // The offscreen window never has focus, and SDL drops controller input for unfocused windows.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Gives a device index, or a negative number where SDL cannot make virtual controllers; the test
  // is then skipped, not failed.
  int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
  if (pad < 0) GTEST_SKIP() << "no virtual controllers: " << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(pad);
  ASSERT_NE(stick, nullptr);
  // A virtual axis starts at 0, which for a trigger is the middle of its travel and would read as
  // half pressed. Both must be at their lowest value before the first frame that sees the
  // controller.
  for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
    SDL_JoystickSetVirtualAxis(stick, trigger, -32768);  // triggers at rest
  frame();                                               // the controller is plugged in
  ASSERT_TRUE(window->gamepadConnected());
  EXPECT_EQ(pedal.down, 0);

  // Axis values set here reach the game when SDL next updates its joysticks, during the following
  // frame.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  frame();
  EXPECT_NEAR(engine->input().pad().axis(engine::PadAxis::RightTrigger), 1.0f, 1e-4f);
  EXPECT_EQ(pedal.down, 1) << "the trigger holds the on-screen pedal, as a finger would";
  EXPECT_FALSE(engine->input().held(engine::Key::Up)) << "the pedal, not an arrow key: it burns fuel";
  EXPECT_FALSE(engine->input().held(engine::Key::Left));
  // Clockwise is positive, so the stick pushed fully left gives the whole negative lock, within a
  // single frame.
  EXPECT_FLOAT_EQ(wheel.angle(), -wheel.maximumAngle);

  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);  // a trigger at rest
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  frame();
  EXPECT_EQ(pedal.up, 1);
  EXPECT_FALSE(wheel.held()) << "the stick let the wheel go";
  // The opened stick is closed before its device is detached, so that no virtual controller is
  // left plugged in for the tests that follow.
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(pad);
}

}  // namespace
}  // namespace render_test
