// The control schemes as a player meets them on the "DriveTest" screen: what the stored
// "ControlIndex" shows and how it is rewritten, the scheme button's cycle, the pedals
// and steering buttons held and let go, and the forward/reverse toggle flipping the
// chase camera. No physics world is needed for any of it.
#include <optional>

#include "tests/vehicle/DriveSession.h"

namespace {

using vehicle_testing::DriveSession;
using vehicle_testing::Json;

// One row: what the store holds before the load and the scheme expected after it. The scheme is
// compared with the stored number and also indexes the sprite list, so it must stay within 0 to 2.
struct SchemeCase {
  const char* name;
  std::optional<int> stored;  // "ControlIndex" before the scene loads; none: absent
  int scheme;                 // what is shown and stored afterwards
};
// GoogleTest finds this by argument type and prints the row's name in failure messages instead of
// its raw bytes.
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class StoredScheme : public DriveSession, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(StoredScheme, IsShownAndStoredBackAsZeroToTwo) {
  const SchemeCase& c = GetParam();
  // The store is written before the load because the scene reads it while starting. The Absent row
  // skips the write, so the key is really missing rather than 0.
  if (c.stored) run("pref set ControlIndex int " + std::to_string(*c.stored));
  run("load DriveTest");
  EXPECT_EQ(run("pref get ControlIndex")["value"], c.scheme);
  EXPECT_EQ(fields("parado_manger")["AssignedControl"], c.scheme);
  EXPECT_EQ(active("LeftBtn"), c.scheme == 0);
  EXPECT_EQ(active("RightBtn"), c.scheme == 0);
  EXPECT_EQ(active("SteeringWheel"), c.scheme == 1);
  // The two brakes trade places: scheme 2 shows TiltBrake and hides BrakePedal, while schemes 0
  // and 1 do the reverse.
  EXPECT_EQ(active("TiltBrake"), c.scheme == 2);
  EXPECT_EQ(active("BrakePedal"), c.scheme != 2);
  const char* sprites[] = {"ui/control_buttons", "ui/control_wheel", "ui/control_tilt"};
  EXPECT_EQ(run("get ControlBtn")["sprite"], sprites[c.scheme]);
}

// Values out of range are not clamped to the nearest scheme: -1 ends at 2, just as 5 does. The
// lambda turns each row's name into part of the test's name, so names must be unique and free of
// signs and spaces, hence MinusOne.
INSTANTIATE_TEST_SUITE_P(EachStoredValue, StoredScheme,
                         ::testing::Values(SchemeCase{"Absent", std::nullopt, 0}, SchemeCase{"Buttons", 0, 0},
                                           SchemeCase{"Wheel", 1, 1}, SchemeCase{"Tilt", 2, 2},
                                           SchemeCase{"Five", 5, 2}, SchemeCase{"MinusOne", -1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriveSession, TheSchemeButtonCyclesButtonsWheelTilt) {
  run("load DriveTest");
  // With nothing stored the load settles on 0, so the first click gives 1. The fourth click shows
  // the cycle going on after its wrap from 2 to 0.
  for (int expected : {1, 2, 0, 1}) {
    run("click ControlBtn");
    EXPECT_EQ(run("pref get ControlIndex")["value"], expected);
    EXPECT_EQ(fields("parado_manger")["AssignedControl"], expected);
  }
}

// The load has already rewritten 5 as 2, so one click moves from 2 to 0.
TEST_F(DriveSession, FromAStoredFiveOnePressGivesButtons) {
  run("pref set ControlIndex int 5");
  run("load DriveTest");
  run("click ControlBtn");
  EXPECT_EQ(run("pref get ControlIndex")["value"], 0);
  EXPECT_TRUE(active("LeftBtn"));
}

TEST_F(DriveSession, AStoredChoiceWaitsForTheNextSwitch) {
  // As the pause settings do: the store changes, the screen only on resume.
  run("load DriveTest");
  run("pref set ControlIndex int 1");
  EXPECT_TRUE(active("LeftBtn"));
  EXPECT_FALSE(active("SteeringWheel"));
  run("call parado_manger.SwitchControl");
  EXPECT_FALSE(active("LeftBtn"));
  EXPECT_TRUE(active("SteeringWheel"));
  // The wheel command is refused while the wheel is hidden, so an angle of 90 also shows that the
  // switch took effect.
  EXPECT_EQ(run("wheel 90")["angle"], 90);
}

// The scheme must be one that shows the button, since pressing a hidden one is refused; TiltBrake
// therefore needs 2.
struct HoldCase {
  const char* button;
  const char* flag;
  int scheme;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.button; }

class HeldButtons : public DriveSession, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldButtons, SetTheirFlagFromDownToUp) {
  const HoldCase& c = GetParam();
  run("pref set ControlIndex int " + std::to_string(c.scheme));
  run("load DriveTest");
  std::string button = c.button;
  run("down " + button);
  // Frames pass while the button is down, so a flag set for only one frame would fail here.
  run("frames 3");
  EXPECT_EQ(fields("parado_manger")[c.flag], true);
  run("up " + button);
  EXPECT_EQ(fields("parado_manger")[c.flag], false);
}

INSTANTIATE_TEST_SUITE_P(EachButton, HeldButtons,
                         ::testing::Values(HoldCase{"RacePedal", "Accelerate", 0}, HoldCase{"BrakePedal", "Brake", 0},
                                           HoldCase{"TiltBrake", "Brake", 2}, HoldCase{"LeftBtn", "Left", 0},
                                           HoldCase{"RightBtn", "Right", 0}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(DriveSession, ThePedalAlsoSaysItIsPressedForTheFuelGauge) {
  run("load DriveTest");
  // Pressed through the screen's field but inspected by object name, so the test also needs
  // RaceBtn to refer to RacePedal.
  run("down CanavasMannager.RaceBtn");
  EXPECT_EQ(run("inspect RacePedal ButtonInput")["fields"]["pressing"], true);
  run("up RacePedal");
  EXPECT_EQ(run("inspect RacePedal ButtonInput")["fields"]["pressing"], false);
}

TEST_F(DriveSession, TheManagersFlagAndThePedalsRecordAreOne) {
  run("load DriveTest");
  // Held through the manager (as a controller or another script would): the gauge sees it.
  run("call parado_manger.ToogleAccelerate 1");
  EXPECT_EQ(run("inspect RacePedal ButtonInput")["fields"]["pressing"], true);
  // Let go through the pedal's own record: the car sees it.
  run("call ButtonInput.OnPointerUp");
  EXPECT_EQ(fields("parado_manger")["Accelerate"], false);
}

// A controller works the controls the chosen scheme shows, and only those.
struct PadCase {
  int scheme;
  const char* line;  // what the player does on the controller
  const char* flag;  // the manager's flag it holds, or "" for none
  float wheelAngle;  // where it turns the on-screen wheel
};

class PadOnTheControls : public DriveSession, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadOnTheControls, HoldsWhatTheSchemeShows) {
  const PadCase& c = GetParam();
  run("pref set ControlIndex int " + std::to_string(c.scheme));
  run("load DriveTest");
  run(c.line);
  run("frames 2");
  Json f = fields("parado_manger");
  for (const char* flag : {"Accelerate", "Brake", "Left", "Right"})
    EXPECT_EQ(f[flag], std::string(flag) == c.flag) << flag;
  if (c.scheme == 1) {
    EXPECT_FLOAT_EQ(run("get SteeringWheel")["wheelAngle"].get<float>(), c.wheelAngle);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachControl, PadOnTheControls,
    ::testing::Values(PadCase{0, "pad axis lefttrigger 1", "Brake", 0},
                      PadCase{2, "pad axis lefttrigger 1", "Brake", 0}, PadCase{0, "pad button b press", "Brake", 0},
                      PadCase{0, "pad axis leftx -1", "Left", 0}, PadCase{0, "pad button dpright press", "Right", 0},
                      PadCase{0, "pad axis leftx 0.3", "", 0},  // inside the dead zone's margin
                      PadCase{1, "pad axis leftx -1", "", -450}, PadCase{2, "pad axis leftx 1", "", 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DriveSession, ASchemeChangeLetsGoOfWhatThePadHeld) {
  run("load DriveTest");
  run("pad axis leftx -1");
  run("frames 2");
  EXPECT_EQ(fields("parado_manger")["Left"], true);
  run("click ControlBtn");  // to the steering wheel
  run("frames 2");
  EXPECT_EQ(fields("parado_manger")["Left"], false);
  EXPECT_LT(run("get SteeringWheel")["wheelAngle"].get<float>(), 0.0f);
  run("pad axis leftx 0");
  run("frames 2");
  EXPECT_EQ(run("get SteeringWheel")["wheelHeld"], false);
}

TEST_F(DriveSession, HiddenButtonsCannotBePressed) {
  run("pref set ControlIndex int 2");
  run("load DriveTest");
  refused("down BrakePedal");
  refused("down LeftBtn");
  refused("wheel 30");
}

TEST_F(DriveSession, ArrowKeysSetNoFlagOfTheManager) {
  run("load DriveTest");
  // Arrow keys reach the car through the controller's own input reading, so the manager's button
  // flags must stay false.
  for (const char* key : {"up", "down", "left", "right"}) run(std::string("key ") + key + " press");
  run("frames 2");
  Json f = fields("parado_manger");
  for (const char* flag : {"Accelerate", "Brake", "Left", "Right"}) EXPECT_EQ(f[flag], false) << flag;
}

TEST_F(DriveSession, ReverseSwapsTheToggleAndPutsTheCameraInFront) {
  run("load DriveTest");
  EXPECT_FALSE(active("For"));
  EXPECT_TRUE(active("Rev"));
  Json start = fields("FollowCam")["offset"];
  EXPECT_EQ(start, Json::array({0.0, 3.0, -8.0}));

  run("click Rev");
  EXPECT_EQ(fields("parado_manger")["Direction"], -1);
  EXPECT_TRUE(active("For"));
  EXPECT_FALSE(active("Rev"));
  EXPECT_EQ(fields("FollowCam")["offset"], Json::array({0.0, 3.0, 8.0}));
  // The chase camera follows loosely for its first five seconds and then tightly; eight seconds
  // cover both phases.
  run("seconds 8");  // long enough for the camera to settle in front
  Json taxi = run("get TaxiClassic"), cam = run("get RCCCamera");
  // The goal is 8 ahead of the taxi along Z, so a limit of 7 leaves 1 of slack.
  EXPECT_GT(cam["position"][2].get<float>(), taxi["position"][2].get<float>() + 7);
  EXPECT_NEAR(cam["yaw"].get<float>(), 180, 2);  // facing back at the taxi

  run("click For");
  EXPECT_EQ(fields("parado_manger")["Direction"], 1);
  // Compared with the offset read before the first click, so going there and back must restore it
  // exactly.
  EXPECT_EQ(fields("FollowCam")["offset"], start);
  EXPECT_FALSE(active("For"));
}

}  // namespace
