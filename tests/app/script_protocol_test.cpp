// The script protocol as a QA engineer uses it: commands in, one JSON answer each, and
// every malformed command refused with a reason while the game stays as it was.
#include <gtest/gtest.h>

#include "app/ScriptSession.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "state/MyStaticMannager.h"
#include "support/Recorder.h"

using curbside::Json;
using testing_support::Recorder;

namespace {

// A tiny menu: a panel with a counter text, buttons in every state, a slider.
class MenuScript : public engine::BehaviourOf<MenuScript> {
 public:
  // The class half of every path the tests type, such as MenuScript.Buttons[0] or
  // MenuScript.AddCoins.
  static constexpr const char* kClassName = "MenuScript";
  // Static, so it outlives the engine of a single test: onFirstFrame fills it, and the fixture's
  // SetUp clears it before the next test builds its own engine.
  static inline engine::Ref<MenuScript> instance;
  static engine::Behaviour* published() { return instance.get(); }
  engine::Ref<engine::SceneObject> Panel;
  std::vector<engine::Ref<engine::SceneObject>> Buttons;
  engine::Ref<engine::Slider> Volume;
  float Speed = 2.5f;
  int Clicks = 0;
  engine::Vec3 Spot{1, 2, 3};
  // The names given here are the ones scripts use after the dot, and the types decide what comes
  // back: a reference is reported as its object's name, Spot as an array of three numbers. Speed
  // is listed too, so that clicking it fails as "not a reference" rather than as "no field".
  void fields(engine::FieldVisitor& v) override {
    v("Panel", Panel);
    v("Buttons", Buttons);
    v("Volume", Volume);
    v("Speed", Speed);
    v("Clicks", Clicks);
    v("Spot", Spot);
  }
  // Names that `call` accepts; buildMenu ties the buttons and the slider to the same
  // PlayBtnFunction string.
  static void operations(engine::Operations<MenuScript>& o) {
    o("PlayBtnFunction", &MenuScript::PlayBtnFunction)("AddCoins", &MenuScript::AddCoins);
  }
  // Published only once a frame has run; `load` runs one itself, so the tests can address
  // MenuScript straight after it.
  void onFirstFrame() override { instance = *this; }
  void PlayBtnFunction() { ++Clicks; }
  // Adds to the stored value instead of replacing it: with nothing stored, 300 leaves 300.
  void AddCoins(int n) { engine::prefs().setInt("TotalCoins", engine::prefs().getInt("TotalCoins") + n); }
};

// Builds Canvas > Main Panel > the controls, with the script on a root object of its own. Tests
// find objects by these names, and those with a space must be quoted in a command.
void buildMenu(engine::Engine& e) {
  auto& canvas = e.create("Canvas");
  auto& panel = e.create("Main Panel", &canvas);
  panel.add<engine::Panel>();
  panel.add<engine::Animator>().setBool("MainMenuPannel", true);
  auto& script = e.create("Menu").add<MenuScript>();
  script.Panel = panel;
  // Every button gets the listener, even those that must refuse a click, so a click wrongly let
  // through would show up in Clicks. The push order sets the indexes: Play 0, Hidden 1, Locked 2.
  auto button = [&](const char* name, bool active, bool interactable) -> engine::SceneObject& {
    auto& b = e.create(name, &panel);
    auto& btn = b.add<engine::Button>();
    btn.interactable = interactable;
    btn.onClick.add(script, "PlayBtnFunction");
    b.setActive(active);
    script.Buttons.push_back(b);
    return b;
  };
  // Hidden is interactable but inactive, Locked active but not interactable: each refusal has one
  // possible cause.
  button("Play", true, true);
  button("Hidden", false, true);
  button("Locked", true, false);
  e.create("Title", &panel).add<engine::Text>().text = "Curbside";
  auto& slider = e.create("Volume Slider", &panel).add<engine::Slider>();
  // Shares the buttons' counter, so moving the slider raises Clicks as well.
  slider.onValueChanged.add(script, "PlayBtnFunction");
  script.Volume = slider;
}

struct Protocol : ::testing::Test {
  engine::Engine e;
  // Declared after the engine it refers to, so it is built later and destroyed first. The step of
  // 1/60 s makes `seconds 1` sixty frames.
  curbside::ScriptSession s{e, 1 / 60.f};
  void SetUp() override {
    MenuScript::instance = nullptr;
    e.scenes().add("Menu", buildMenu);
    e.scenes().add("Other", [](engine::Engine& en) { en.create("Thing").add<Recorder>(); });
  }
  // Only for lines that get an answer: a blank or comment line yields an empty optional, which
  // must not be dereferenced.
  Json run(const std::string& line) { return *s.run(line); }
  void expectOk(const std::string& line) {
    Json j = run(line);
    EXPECT_TRUE(j["ok"].get<bool>()) << line << " -> " << j.dump();
  }
  // Gives "" when the answer carries no error text, which then fails the caller's search for a
  // reason.
  std::string errorOf(const std::string& line) {
    Json j = run(line);
    EXPECT_FALSE(j["ok"].get<bool>()) << line << " -> " << j.dump();
    return j.value("error", "");
  }
};

}  // namespace

TEST_F(Protocol, CommentsAndEmptyLinesGiveNoAnswer) {
  EXPECT_FALSE(s.run("").has_value());
  EXPECT_FALSE(s.run("   # a note").has_value());
}

TEST_F(Protocol, APlayerTapsThroughTheMenu) {
  Json loaded = run("load Menu");
  EXPECT_EQ(loaded["scene"], "Menu");
  expectOk("click Play");
  expectOk("click MenuScript.Buttons[0]");
  // One click by object name and one by field path, both landing on Play.
  EXPECT_EQ(run("inspect MenuScript")["fields"]["Clicks"], 2);
  Json slid = run("slide \"Volume Slider\" 0.25");
  EXPECT_FLOAT_EQ(slid["value"].get<float>(), 0.25f);
  // The third count comes from the slider's listener.
  EXPECT_EQ(run("inspect Menu MenuScript")["fields"]["Clicks"], 3);
  expectOk("call MenuScript.AddCoins 300");
  EXPECT_EQ(run("pref get TotalCoins")["value"], 300);
}

TEST_F(Protocol, GetShowsTheObjectAndItsComponents) {
  run("load Menu");
  Json panel = run("get MenuScript.Panel");
  EXPECT_EQ(panel["name"], "Main Panel");
  EXPECT_EQ(panel["parent"], "Canvas");
  EXPECT_EQ(panel["params"]["MainMenuPannel"], true);
  EXPECT_EQ(panel["animatorEnabled"], true);
  Json title = run("get Title");
  EXPECT_EQ(title["text"], "Curbside");
  EXPECT_EQ(title["activeInHierarchy"], true);
  Json hidden = run("get Hidden");
  EXPECT_EQ(hidden["active"], false);
  EXPECT_EQ(hidden["interactable"], true);
  Json fields = run("inspect MenuScript")["fields"];
  EXPECT_EQ(fields["Buttons"], Json::array({"Play", "Hidden", "Locked"}));
  EXPECT_EQ(fields["Volume"], "Volume Slider");
  EXPECT_EQ(fields["Spot"], Json::array({1.0, 2.0, 3.0}));
}

struct BadCommand {
  const char* line;
  const char* errorMentions;
};

void PrintTo(const BadCommand& c, std::ostream* os) { *os << c.line; }

// WithParamInterface adds only the parameter, since Protocol already brings the ::testing::Test
// base.
class ProtocolErrors : public Protocol, public ::testing::WithParamInterface<BadCommand> {};

// Sets up known values first (no clicks, 5 coins, scene Menu), then checks all three after the
// refusal. A number read only halfway, 12 out of "12abc", would replace the 5 and be caught.
TEST_P(ProtocolErrors, AreRefusedWithAReasonAndChangeNothing) {
  run("load Menu");
  run("pref set TotalCoins int 5");
  std::string error = errorOf(GetParam().line);
  EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
  EXPECT_EQ(run("inspect MenuScript")["fields"]["Clicks"], 0);
  EXPECT_EQ(run("pref get TotalCoins")["value"], 5);
  EXPECT_EQ(run("engine")["scene"], "Menu");
  EXPECT_TRUE(s.anyFailed());
}

// Cases are named by index because the command lines hold spaces, which test names may not. Some
// sit just past a limit: -0.2 would suit a stick axis but not a trigger, and nan needs its own
// case since it compares false with both ends of a range.
INSTANTIATE_TEST_SUITE_P(
    EachMistake, ProtocolErrors,
    ::testing::Values(
        BadCommand{"fly away", "unknown command"}, BadCommand{"click Nobody", "Nobody"},
        BadCommand{"click Title", "not a button"}, BadCommand{"click Hidden", "not active"},
        BadCommand{"click Locked", "not interactable"}, BadCommand{"click MenuScript.Buttons[9]", "out of range"},
        BadCommand{"click MenuScript.Speed", "not a reference"}, BadCommand{"click MenuScript.Nothing", "no field"},
        BadCommand{"frames many", "usage"}, BadCommand{"frames -3", "usage"},
        BadCommand{"pref set TotalCoins int 12abc", "whole number"},
        BadCommand{"pref set TotalCoins int 99999999999", "32-bit"},
        BadCommand{"pref set TotalCoins text 3", "int or float"}, BadCommand{"load Nowhere", "unknown scene"},
        BadCommand{"slide Play 0.5", "not a slider"}, BadCommand{"call MenuScript.Explode", "no operation"},
        BadCommand{"call Ghost.PlayBtnFunction", "no live behaviour"}, BadCommand{"key sideways press", "unknown key"},
        BadCommand{"wheel 30", "no active steering wheel"}, BadCommand{"net wifi", "usage"},
        BadCommand{"place Title 1 2 x 0", "not a number"}, BadCommand{"get \"Main Panel", "not closed"},
        BadCommand{"flags now", "no arguments"}, BadCommand{"pad axis rudder 1", "unknown axis"},
        BadCommand{"pad axis leftx 1.5", "from -1 to 1"}, BadCommand{"pad axis righttrigger -0.2", "from 0 to 1"},
        BadCommand{"pad axis leftx nan", "from -1 to 1"}, BadCommand{"pad button start hold", "neither press"},
        BadCommand{"pad button turbo press", "unknown button"}, BadCommand{"pad stick leftx 1", "usage"}),
    [](const ::testing::TestParamInfo<BadCommand>& info) { return "Case" + std::to_string(info.index); });

// In these raw strings the session receives the backslashes themselves; the key it reports back
// has real quotes and a real line break.
TEST_F(Protocol, QuotedWordsCarrySpacesAndEscapes) {
  expectOk(R"(pref set "my key = \"odd\"\n" int 3)");
  Json j = run(R"(pref get "my key = \"odd\"\n")");
  EXPECT_EQ(j["key"], "my key = \"odd\"\n");
  EXPECT_EQ(j["type"], "int");
  EXPECT_EQ(run("pref get absent")["type"], nullptr);
  expectOk("pref set volume float 0.5");
  EXPECT_EQ(run("pref get volume")["type"], "float");
}

TEST_F(Protocol, TimeMovesOnlyWithFramesAndSeconds) {
  run("load Menu");
  Json f = run("seconds 1");
  EXPECT_EQ(f["frame"], 61);  // the load's frame and sixty more
  Json eng = run("engine");
  // The load's frame counts towards the clock too: 61 frames of 1/60 s, about 1.0167 s.
  EXPECT_NEAR(eng["time"].get<double>(), 61 / 60.0, 1e-6);
  EXPECT_EQ(eng["reachability"], "lan");
  expectOk("net none");
  EXPECT_EQ(run("engine")["reachability"], "none");
}

TEST_F(Protocol, FlagsLogAndQuit) {
  // The flags are static and shared by the whole test program, so they are reset before the test
  // and again once read.
  MyStaticMannager::resetForTests();
  MyStaticMannager::Timmer = true;
  Json flags = run("flags");
  EXPECT_EQ(flags["Timmer"], true);
  EXPECT_EQ(flags["GameStart"], false);
  EXPECT_EQ(flags.size(), 8u);  // ok and the seven flags
  MyStaticMannager::resetForTests();
  e.log().info("hello");
  e.log().error("oops");
  Json log = run("log");
  EXPECT_EQ(log["info"], Json::array({"hello"}));
  EXPECT_EQ(log["error"], Json::array({"oops"}));
  // Reading the log empties it, so a second read shows only what came since.
  EXPECT_EQ(run("log")["info"], Json::array());
  expectOk("quit");
  EXPECT_TRUE(s.quitRequested());
  // After `quit` the session still answers, but refuses further commands.
  EXPECT_FALSE(run("frames 1")["ok"].get<bool>());
}
