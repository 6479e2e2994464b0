// The "GamePlay" scene as the screen's scripts need it: every reference of every
// behaviour set (but those the scripts fill in themselves as the run goes), the
// parallel lists of the same length, the tags and animator parameters the scripts look
// for, the chosen taxi alone active, the stops and passengers waiting inactive, the
// course chained to its finish, and every button and slider wired to an operation that
// its target really has, with the argument the operation expects.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/field_tools.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "taxi/CanavasMannager.h"
#include "taxi/CheckPoints.h"
#include "taxi/FinsihPoint.h"
#include "taxi/MyFuelTank.h"
#include "taxi/Parking.h"
#include "tests/scenes/GamePlaySession.h"

namespace {

using scenes_testing::GamePlaySession;
using scenes_testing::Json;

// References the scripts fill in themselves while the screen runs.
const std::set<std::string> kSetAtRunTime = {
    "CanavasMannager.LineTransformOne",  // the taxi, when a call is accepted
    "CanavasMannager.LineTransformTwo",  // the stop, when a call is accepted, or the finish point
    "MyArrow.target",                    // the stop the trip is heading for
    "HumanMove.anim",                    // taken when the figure is first shown
    "HumanMove.EndPosition",             // the seat or the destination, set at set-up and on trips
    "FollowCam.objectToFollow",          // the chosen taxi, on its first frame
    "BabaDrivingScript.MyMainCamera",    // found by name on its first frame
    "SimpleCarController_new.r_body",    // looked up when the car starts
    "MyAdmobAds_Manager.AdBreakPanel",   // the ad-break overlay while one is on screen
};

// The search stops at the first object for which the function returns true; returning false each
// time makes it a walk over all of them. Inactive objects are visited too: the wheel counts below
// include the three taxis that are not chosen.
void eachObject(engine::Engine& e, const std::function<void(engine::SceneObject&)>& fn) {
  e.findObject([&](engine::SceneObject& o) {
    fn(o);
    return false;
  });
}

// Reduces a list element to its list, so one entry in the set covers every index: "Pessangers[3]"
// becomes "Pessangers". Without a bracket, find() gives npos and the whole name is kept.
std::string withoutIndex(const std::string& field) { return field.substr(0, field.find('[')); }

// Loading is a step of its own, not part of the set-up, because the scene reads its keys as it
// loads: a test that needs another mode or taxi must write the key first.
struct Scene : GamePlaySession {
  void load() { run("load GamePlay"); }
};

TEST_F(Scene, EveryReferenceIsSetButThoseTheScriptsFillIn) {
  load();
  std::vector<std::string> missing;
  int behaviours = 0;
  eachObject(e, [&](engine::SceneObject& o) {
    for (auto* b : o.getAll<engine::Behaviour>()) {
      ++behaviours;
      // The key is made of class and field, as in "HumanMove.anim", so an exception holds for
      // every object with that behaviour. The message keeps the object's name and the index, to
      // find the one reference that is unset.
      for (const std::string& f : engine::emptyReferences(*b)) {
        std::string key = std::string(b->className()) + "." + withoutIndex(f);
        if (!kSetAtRunTime.contains(key)) missing.push_back(o.name() + ": " + b->className() + "." + f);
      }
    }
  });
  // Guards against an empty pass: if the walk found no behaviours, nothing could be missing and
  // the next check would prove nothing.
  EXPECT_GT(behaviours, 100);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  Json log = run("log");
  EXPECT_TRUE(log["error"].empty()) << log.dump();
}

TEST_F(Scene, ParallelListsAgreeAndCarryWhatTheScriptsLookFor) {
  load();
  Json f = fields("CanavasMannager");
  // Stop i and standing point i belong together, so both lists need the same length; the test of
  // the bays below pairs them by index.
  EXPECT_EQ(f["PickupStops"].size(), 40u);
  EXPECT_EQ(f["PessangersPos"].size(), 40u);
  for (const char* list : {"MyPlayer", "MyTaxiArrow", "MyBusDoorCameraPos", "MyBusEndPos"})
    EXPECT_EQ(f[list].size(), 4u) << list;
  EXPECT_GE(f["Pessangers"].size(), 4u);
  EXPECT_EQ(f["CompleteInfoText"].size(), 4u);
  EXPECT_GE(f["TotalCoins"].size(), 1u);
  EXPECT_GT(f["FuelValues"].get<float>(), 0);

  auto& screen = *e.findBehaviour<CanavasMannager>();
  // The same n picks the taxi, its arrow, its camera position and its end position; the checks on
  // roots and parents below catch lists that are filled in a different order.
  for (std::size_t n = 0; n < 4; ++n) {
    engine::SceneObject& taxi = *screen.MyPlayer[n].get();
    EXPECT_EQ(taxi.tag(), "Player");
    EXPECT_TRUE(taxi.get<engine::RigidBody>());
    int wheels = 0, markers = 0;
    eachObject(e, [&](engine::SceneObject& o) {
      // Compares the root of each object with the taxi, so a taxi has to stand at the top of the
      // scene. Under a parent, its parts would have another root and both counts would stay 0.
      if (&o.root() != &taxi) return;
      wheels += o.get<engine::WheelCollider>() ? 1 : 0;
      // A marker counts only if it has the tag and a trigger box together; a tagged object with a
      // solid box, or with none, leaves the count short of 4.
      for (const char* tag : {"FL", "FR", "BL", "BR"})
        if (o.hasTag(tag) && o.get<engine::BoxCollider>() && o.get<engine::BoxCollider>()->isTrigger) ++markers;
    });
    EXPECT_EQ(wheels, 4) << taxi.name();
    EXPECT_EQ(markers, 4) << taxi.name();
    auto* doors = taxi.get<engine::Animator>();
    // Asserted rather than expected, because the next line reads through the pointer.
    ASSERT_TRUE(doors);
    EXPECT_TRUE(doors->params().contains("OpenDoor") && doors->params().contains("CloseDoor"));
    EXPECT_TRUE(taxi.findChild("FrontRightDoor") && taxi.findChild("RearRightDoor"));
    // The arrow must be a direct child of the taxi, while the end and camera positions may sit at
    // any depth beneath it.
    EXPECT_EQ(screen.MyTaxiArrow[n]->parent(), &taxi);
    EXPECT_EQ(&screen.MyBusEndPos[n]->root(), &taxi);
    EXPECT_TRUE(screen.MyBusEndPos[n]->get<engine::BoxCollider>());
    EXPECT_EQ(&screen.MyBusDoorCameraPos[n]->root(), &taxi);
  }
  // Each passenger needs the whole set of parameters, as any of them may be given a trip.
  for (auto& p : screen.Pessangers) {
    EXPECT_EQ(p->tag(), "Pessanger");
    auto* a = p->get<engine::Animator>();
    ASSERT_TRUE(a);
    for (const char* param : {"Walk", "Sit", "Idle"}) EXPECT_TRUE(a->params().contains(param)) << param;
  }
  auto* panels = screen.MyCanvasAnimator.get();
  ASSERT_TRUE(panels);
  for (const char* param : {"GamePlayPannel", "SettingPannel", "PausePannel", "FailPannel", "CompletePannel"})
    EXPECT_TRUE(panels->params().contains(param)) << param;
  EXPECT_TRUE(screen.MainFuelBar->get<engine::Animator>()->params().contains("Low"));
  EXPECT_TRUE(screen.FuelBar->get<engine::Image>());
  EXPECT_TRUE(screen.MyNavMeshSurface->get<engine::NavSurface>());
  // Compares the objects themselves, so a second camera of the same name would not do.
  EXPECT_TRUE(e.find("RCCCamera", true) == screen.MainCamera.get());
}

TEST_F(Scene, AtTheStartOnlyTheChosenTaxiDrivesAndTheTripsWait) {
  // The scene is loaded again for each choice in the same engine, so this also shows that nothing
  // of the previous choice carries over.
  for (int chosen = 0; chosen < 4; ++chosen) {
    run("pref set TaxiNumber int " + std::to_string(chosen));
    load();
    // Fetched anew after each load, since the controller found in the previous round belonged to
    // the scene just replaced.
    auto& screen = *e.findBehaviour<CanavasMannager>();
    for (int n = 0; n < 4; ++n)
      EXPECT_EQ(screen.MyPlayer[static_cast<std::size_t>(n)]->activeSelf(), n == chosen) << chosen << " " << n;
    for (auto& stop : screen.PickupStops) EXPECT_FALSE(stop->activeSelf()) << stop->name();
    for (auto& p : screen.Pessangers) EXPECT_FALSE(p->activeSelf()) << p->name();
    EXPECT_FALSE(screen.PumpFuelObjects->activeInHierarchy());
    // The store has no "LevelMode" in this test, so the mode is 0.
    EXPECT_EQ(run("get CheckPoint0")["active"], false);  // the passenger mode drives no course
  }
}

TEST_F(Scene, EveryStopIsABayWithItsBarAndAStandingPointBesideIt) {
  load();
  auto& screen = *e.findBehaviour<CanavasMannager>();
  for (std::size_t i = 0; i < 40; ++i) {
    engine::SceneObject& stop = *screen.PickupStops[i].get();
    auto* bay = stop.get<Parking>();
    ASSERT_TRUE(bay) << i;
    auto* volume = stop.get<engine::BoxCollider>();
    ASSERT_TRUE(volume && volume->isTrigger) << i;
    ASSERT_TRUE(bay->MyFinalStopBar->get<engine::Image>()) << i;
    // Measured from the stop's own position to the standing point of the same index. The lower
    // bound keeps the passenger out of the bay, the upper one within a short walk of the taxi.
    float apart = engine::distance(stop.position(), screen.PessangersPos[i]->position());
    EXPECT_GT(apart, 2.5f) << i;  // on the pavement, not in the bay
    EXPECT_LT(apart, 6.0f) << i;
  }
}

TEST_F(Scene, FreeDrivingRunsTheCourseFromItsFirstCheckpointToTheFinish) {
  run("pref set LevelMode int 1");
  load();
  engine::SceneObject* point = &object("CheckPoint0");
  EXPECT_TRUE(point->activeSelf());
  int checkpoints = 0;
  // Follows the chain link by link and ends at the first object without a CheckPoints behaviour,
  // which must then be the finish. With three checkpoints the loop counts 3 and leaves `point` on
  // the finish.
  while (auto* cp = point->get<CheckPoints>()) {
    ++checkpoints;
    EXPECT_TRUE(cp->NextPoint) << point->name();
    point = cp->NextPoint.get();
    // Only the first checkpoint is shown at the start; every later point, the finish included, has
    // to wait inactive until it is reached.
    if (point != &object("CheckPoint0")) {
      EXPECT_FALSE(point->activeSelf()) << point->name();
    }
  }
  EXPECT_GE(checkpoints, 3);
  EXPECT_TRUE(point->get<FinsihPoint>());
  EXPECT_FALSE(point->activeSelf());
}

TEST_F(Scene, FourFuelStationsUnderTheGroupAndTheirMarkerTemplate) {
  load();
  auto& screen = *e.findBehaviour<CanavasMannager>();
  int stations = 0;
  for (auto* child : screen.PumpFuelObjects->children()) {
    // The group may hold other children besides stations, so only those with a tank behaviour are
    // counted.
    if (!child->get<MyFuelTank>()) continue;
    ++stations;
    auto* volume = child->get<engine::BoxCollider>();
    EXPECT_TRUE(volume && volume->isTrigger);
  }
  EXPECT_GE(stations, 4);
  // Both checks hold at once only when something above the template is inactive. Switching off the
  // template itself would hide it just as well, but its copies would then come out switched off.
  EXPECT_FALSE(screen.MyFuelPrefeb->activeInHierarchy());  // a template waits out of the world
  EXPECT_TRUE(screen.MyFuelPrefeb->activeSelf());          // its copies come out shown
}

TEST_F(Scene, TheTaxisWearTheGaragesMaterialsAndChooseFromItsLists) {
  load();
  Json looks = fields("ChangeTextures");
  // The position in this array is the taxi's number, so the order must follow the liveries: entry
  // 0 is compared with taxi 0.
  const char* lists[] = {"TaxiOnebodyTexture", "TaxiTwobodyTexture", "TaxiThreebodyTexture", "TaxiFourbodyTexture"};
  auto& screen = *e.findBehaviour<CanavasMannager>();
  for (int n = 0; n < scenes::kTaxiCount; ++n) {
    const auto& livery = scenes::taxiLiveries()[static_cast<std::size_t>(n)];
    // The inspected fields give names, so the lists are compared by name here; the parts of the
    // car below are compared by the material itself. A separate material with the same name would
    // pass here and fail there.
    EXPECT_EQ(looks["TaxibodyMaterial"][n], scenes::taxiBodyMaterial(n)->name);
    EXPECT_EQ(looks["TaxiWheelMaterial"][n], scenes::taxiWheelMaterial(n)->name);
    EXPECT_EQ(looks[lists[n]].get<std::vector<std::string>>(), livery.bodyTextures) << n;
    EXPECT_GE(livery.bodyTextures.size(), 6u);
    // The car is drawn with those shared materials, its doors too.
    engine::SceneObject& taxi = *screen.MyPlayer[static_cast<std::size_t>(n)].get();
    EXPECT_EQ(taxi.findChild("Body")->get<engine::MeshRenderer>()->material, scenes::taxiBodyMaterial(n));
    EXPECT_EQ(taxi.findChild("FrontRightDoor")->get<engine::MeshRenderer>()->material, scenes::taxiBodyMaterial(n));
    EXPECT_EQ(taxi.findChild("Wheel_FL")->findChild("Rim")->get<engine::MeshRenderer>()->material,
              scenes::taxiWheelMaterial(n));
  }
  EXPECT_EQ(looks["TaxiWheelTexture"].get<std::vector<std::string>>(), scenes::wheelTextures());
}

// Which operation each control of the screen calls, and with what.
struct Wire {
  // Names are looked up as text, so they must match the scene and the controller letter for
  // letter, odd spellings included.
  const char* widget;
  const char* operation;
  int argument;  // -99: none
};
// Several widgets may share an operation: both restart buttons do, and the three control buttons
// differ only in their argument, which is the scheme that ends up in "ControlIndex".
const Wire kWires[] = {
    {"PauseBtn", "PauseBtnFunction", -99},
    {"ResumeBtn", "ResumeBtnFunction", -99},
    {"SettingBtn", "SettingBtnFunction", -99},
    {"BackSettingBtn", "BackSettingBtnFunc", -99},
    {"PauseRestartBtn", "RestartBtnFunction", -99},
    {"PauseMainMenuBtn", "MainMenuBtnFunction", -99},
    {"FailRestartBtn", "RestartBtnFunction", -99},
    {"FailMainMenuBtn", "MainMenuBtnFunction", -99},
    {"ExteraTimeBtn", "GetExteraTimeShowPannel", -99},
    {"ExteraFuelBtn", "GetFuelShowPannel", -99},
    {"GetExteraTimePannelWatchBtn", "ExteraTimeBtnFunction", -99},
    {"GetExteraTimePannelCloseBtn", "GetExteraTimeHidePannel", -99},
    {"GetExteraFuelPannelWatchBtn", "ExteraFuelBtnFunction", -99},
    {"GetExteraFuelPannelCloseBtn", "GetFuelHidePannel", -99},
    {"FreeCoinsBtn", "GetFreeCoinShowPannel", -99},
    {"GetFreeCoinPannelWatchBtn", "GetFreeCoinsBtnFunction", -99},
    {"GetFreeCoinPannelCloseBtn", "GetFreeCoinHidePannel", -99},
    {"NextBtn", "NextBtnFunction", -99},
    {"AcceptCallBtn", "YesCallingBtnFunction", -99},
    {"DeclineCallBtn", "NoCallingBtnFunction", -99},
    {"OpenDoorParkBtn", "OpenDoorParkBtnFunction", -99},
    {"CloseDoorParkBtn", "CloseDoorParkBtnFunction", -99},
    {"OpenDoorFinalBtn", "OpenDoorFinalBtnFunction", -99},
    {"CloseDoorFinalBtn", "CloseDoorFinalBtnFunction", -99},
    {"RadioBtn", "RadioBtnFunction", -99},
    {"HornBtn", "HronBtnFunction", -99},
    {"UIBtn", "ChangeControllerBtnFunction", 0},
    {"SteeringBtn", "ChangeControllerBtnFunction", 1},
    {"TiltBtn", "ChangeControllerBtnFunction", 2},
};

TEST_F(Scene, EveryButtonCallsItsOperationOfTheController) {
  load();
  auto& screen = *e.findBehaviour<CanavasMannager>();
  for (const Wire& w : kWires) {
    auto* button = object(w.widget).get<engine::Button>();
    ASSERT_TRUE(button) << w.widget;
    // Exactly one handler: none would leave the button dead, and a second would run another call
    // on the same click.
    ASSERT_EQ(button->onClick.handlers().size(), 1u) << w.widget;
    const engine::Handler& h = button->onClick.handlers()[0];
    // The target is compared by identity, so a handler aimed at any other object fails even if the
    // operation's name is right.
    EXPECT_EQ(h.target.get(), &screen) << w.widget;
    EXPECT_EQ(h.operation, w.operation) << w.widget;
    // A handler without an argument reads as -99, the table's mark for none, so an argument given
    // where none belongs is caught as well as a missing or wrong one.
    EXPECT_EQ(h.argument.value_or(-99), w.argument) << w.widget;
  }
  // at(0) throws when a slider has no handler, which fails the test instead of reading past the
  // end.
  auto sliderCalls = [&](const char* name) {
    return object(name).get<engine::Slider>()->onValueChanged.handlers().at(0).operation;
  };
  EXPECT_EQ(sliderCalls("MySoundSlider"), "SoundSliderBtnFuntion");
  EXPECT_EQ(sliderCalls("MyMusicSlider"), "MusicSliderBtnFunction");
  // And no control anywhere on the screen is wired to nothing.
  eachObject(e, [&](engine::SceneObject& o) {
    // Reaches the buttons that are not in the table as well, such as any added to the scene later;
    // for those only the presence of a target is checked.
    for (auto* b : o.getAll<engine::Button>())
      for (const auto& h : b->onClick.handlers()) EXPECT_TRUE(h.target) << o.name();
  });
}

// Goes through the real clicks, from pause to settings to scheme, so it covers the wiring and the
// stored result together.
TEST_F(Scene, ChoosingTheWheelInThePauseSettingsStoresItsScheme) {
  load();
  run("click PauseBtn");
  run("frames 1");
  run("click SettingBtn");
  run("click SteeringBtn");
  EXPECT_EQ(run("pref get ControlIndex")["value"], 1);
  // The button of the scheme in use is switched off, which shows the player the current choice.
  EXPECT_EQ(run("get SteeringBtn")["interactable"], false);
  run("click TiltBtn");
  EXPECT_EQ(run("pref get ControlIndex")["value"], 2);
  // Scheme 0 is chosen last on purpose: the store held 2 just before, so reading 0 proves that the
  // click wrote it and that it is not merely the value of an unset key.
  run("click UIBtn");
  EXPECT_EQ(run("pref get ControlIndex")["value"], 0);
}

}  // namespace
