// The trailing camera follows the vehicle the store chose, aimed on the level's first
// frame (ChosenVehicleCamera) from the same "currentVehicle" the level manager reads.
// Panels are built last, over the controls, and start hidden.
#include "scenes/levels/LevelFlowPiece.h"

#include "art/ui_icons.h"
#include "levels/ChosenVehicleCamera.h"
#include "levels/FallOffZone.h"
#include "levels/GameManager.h"
#include "levels/Level_complete.h"
#include "levels/SpeedReadout.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/gameplay/GamePlayHudPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/DrivingControlsPiece.h"
#include "scenes/ui/UiKit.h"
#include "scenes/vehicles/LevelVehicles.h"
#include "vehicle/MyArrow.h"
#include "vehicle/MyCameraScript.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

// Assembles what a level needs around a single GameManager. addLevelFlow makes the vehicles and
// the spawn point first, hands them to the manager, then passes that manager to the camera, the
// heading and the panels, whose buttons call its operations by name. connectCourse comes
// afterwards: it needs the returned LevelFlow to tie the course's finish and fall-off objects to
// the same manager.
constexpr float kTrailDistance = 9, kTrailHeight = 3.6f, kTrailLookAtHeight = 1.1f;
constexpr float kTrailDistanceSnapTime = 0.5f, kTrailDistanceMultiplier = 0.12f;

void addCamera(engine::Engine& e, const LevelSetup& s, GameManager& gm) {
  auto& cam = e.create("LevelCamera");
  auto& lens = cam.add<engine::Camera>();
  lens.farClip = 700;
  lens.fieldOfView = 58;
  // Behind the spawn point already, so the opening shot does not swoop in.
  engine::Quat heading = engine::Quat::euler(0, s.spawnYaw, 0);
  // The offset is turned by the spawn yaw, so the camera stands behind the vehicle whichever way
  // it faces. With a yaw of 0 it is simply the spawn point plus (0, 3.6, -9).
  cam.setPosition(s.spawn + heading * Vec3{0, kTrailHeight, -kTrailDistance});
  cam.lookAt(s.spawn + Vec3{0, kTrailLookAtHeight, 0});
  auto& trailing = cam.add<MyCameraScript>();
  trailing.distance = kTrailDistance;
  trailing.height = kTrailHeight;
  trailing.lookAtHeight = kTrailLookAtHeight;
  trailing.distanceSnapTime = kTrailDistanceSnapTime;
  trailing.distanceMultiplier = kTrailDistanceMultiplier;
  // Starts equal to distance, which is also how far back the camera was just placed; keep the
  // three in step, or the opening shot no longer matches the trailing settings.
  trailing.usedDistance = kTrailDistance;
  auto& aim = cam.add<ChosenVehicleCamera>();
  aim.trailing = trailing;
  aim.gamemanger = gm;
}

void addHeading(engine::Engine& e, engine::SceneObject& canvas, const LevelSetup& s, GameManager& gm) {
  engine::UiIcons::registerAll();
  auto& pause = ui::plateButton(e, canvas, "PauseBtn", ui::pin({0, 1}, {24, -24}, {96, 96}), "", ui::Style::Secondary);
  ui::image(e, pause.object(), "PauseIcon", ui::pin({0.5f, 0.5f}, {0, 0}, {56, 56}), "ui/pause",
            ui::lookOf(ui::Style::Secondary).text);
  pause.onClick.add(gm, "pause");

  // The offsets are chained by hand: 136 is the pause button's inset of 24, its width of 96 and a
  // gap of 16. Resizing the button means moving both plates.
  auto& plate = ui::image(e, canvas, "LevelPlate", ui::pin({0, 1}, {136, -24}, {320, 96}), "rounded",
                          {0.06f, 0.08f, 0.12f, 0.72f});
  auto& heading = ui::text(e, plate.object(), "LevelNumber", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-28, 44}},
                           "LEVEL " + std::to_string(s.number), 36, ui::kLevelGold);
  heading.align = engine::Text::Align::Left;
  auto& name = ui::text(e, plate.object(), "LevelTitle", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-28, 36}}, s.title, 26);
  name.align = engine::Text::Align::Left;

  // Sits 10 below the level plate, which ends at -24 - 96 = -120.
  auto& hint = ui::image(e, canvas, "ObjectivePlate", ui::pin({0, 1}, {136, -130}, {480, 44}), "rounded",
                         {0.06f, 0.08f, 0.12f, 0.55f});
  ui::text(e, hint.object(), "Objective", ui::fill(), s.objective, 22);
}

// A button of a panel: what it says, and the manager's operation it calls (with a scene
// name, or without an argument when `scene` is empty).
struct Choice {
  std::string name, label;
  ui::Style style;
  const char* operation;
  std::string scene;
};

// A row of buttons along the bottom of a card, centred.
void addChoices(engine::Engine& e, engine::SceneObject& card, GameManager& gm, const std::vector<Choice>& choices) {
  const float width = 160, gap = 18;
  // Buttons plus the gaps between them. Four choices take 4 * 160 + 3 * 18 = 694, three take 516,
  // so a card must be wider than its row. The callers here pass three or four.
  float total = static_cast<float>(choices.size()) * width + static_cast<float>(choices.size() - 1) * gap;
  // The first button's centre, not its left edge, hence the half width added back. For four
  // choices the centres fall at -267, -89, 89 and 267; for three at -178, 0 and 178.
  float x = -total * 0.5f + width * 0.5f;
  for (const Choice& c : choices) {
    auto& b =
        ui::plateButton(e, card, c.name, ui::pin({0.5f, 0}, {x, 60}, {width, ui::kTapSize}), c.label, c.style, 28);
    // Of the choices built below, only RESUME leaves the scene empty and takes the call without an
    // argument.
    if (!c.scene.empty()) ui::callsWith(b, gm, c.operation, c.scene);
    else b.onClick.add(gm, c.operation);
    x += width + gap;
  }
}

void addPanels(engine::Engine& e, engine::SceneObject& canvas, const LevelSetup& s, GameManager& gm) {
  const std::string self = levelSceneName(s.number);
  // These three are templates with no object name yet; each panel fills the name in through
  // named(). RETRY passes this level's own scene name, so it must match the name the level is
  // known by.
  const Choice retry{"", "RETRY", ui::Style::Primary, "restart", self};
  const Choice levels{"", "LEVELS", ui::Style::Secondary, "mainmanu", "LevelSelect"};
  const Choice menu{"", "MENU", ui::Style::Secondary, "mainmanu", "MainMenu"};
  // Takes the choice by value, so the shared template stays unnamed and each panel gets its own
  // button names: "Win" and "Retry" give "WinRetryBtn", "Fail" and "Retry" give "FailRetryBtn".
  auto named = [](Choice c, const char* prefix, const char* what) {
    c.name = std::string(prefix) + what + "Btn";
    return c;
  };

  // High on the screen, so the vehicle in the finish stays in view.
  auto congrats =
      ui::bandedOverlay(e, canvas, "CongratsPanel", "CONGRATULATIONS!", ui::kLevelGold, {680, 240}, {0, 150});
  congrats.root->get<engine::Panel>()->color.a = 0.25f;
  ui::text(e, *congrats.card, "CongratsReward", ui::pin({0.5f, 0.5f}, {0, -30}, {600, 60}), "+500 cash", 44,
           ui::kLevelGreen);

  auto win = ui::bandedOverlay(e, canvas, "WinPanel", "LEVEL COMPLETE", ui::kLevelGreen, {780, 380});
  ui::text(e, *win.card, "WinReward", ui::pin({0.5f, 0.5f}, {0, 20}, {700, 60}), "You earned 500 cash", 36);
  std::vector<Choice> winChoices;
  // A level without a next scene gets a row of three, which addChoices centres again, so no hole
  // is left where NEXT would be.
  if (!s.nextLevel.empty()) winChoices.push_back({"WinNextBtn", "NEXT", ui::Style::Go, "next", s.nextLevel});
  winChoices.push_back(named(retry, "Win", "Retry"));
  winChoices.push_back(named(levels, "Win", "Levels"));
  winChoices.push_back(named(menu, "Win", "Menu"));
  addChoices(e, *win.card, gm, winChoices);

  auto fail = ui::bandedOverlay(e, canvas, "FailPanel", "LEVEL FAILED", ui::kLevelRed, {700, 380});
  ui::text(e, *fail.card, "FailMessage", ui::pin({0.5f, 0.5f}, {0, 20}, {640, 60}), "Keep it on the pier and try again",
           32);
  addChoices(e, *fail.card, gm,
             {named(retry, "Fail", "Retry"), named(levels, "Fail", "Levels"), named(menu, "Fail", "Menu")});

  auto paused = ui::bandedOverlay(e, canvas, "PausePanel", "PAUSED", ui::kWhite, {780, 340});
  addChoices(e, *paused.card, gm,
             {{"ResumeBtn", "RESUME", ui::Style::Go, "resume", ""},
              named(retry, "Pause", "Retry"),
              named(levels, "Pause", "Levels"),
              named(menu, "Pause", "Menu")});

  // The manager gets the overlay roots rather than the cards; the root is the object that carries
  // the backdrop dimmed above for the congratulations.
  gm.congarts_panel = congrats.root;
  gm.winpanel = win.root;
  gm.failpanel = fail.root;
  gm.PausePanel = paused.root;
}

}  // namespace

std::string levelSceneName(int number) { return "Level" + std::to_string(number); }

LevelFlow addLevelFlow(engine::Engine& e, const LevelSetup& s) {
  addAudioManager(e);
  LevelFlow flow{nullptr, {}};
  // The loop index is the vehicle's number, and the manager's and the speed readout's lists are
  // filled from this one in the same order, so an index means the same vehicle in all three.
  for (std::size_t i = 0; i < levelVehicles().size(); ++i)
    flow.vehicles.push_back(addLevelVehicle(e, static_cast<int>(i), s.spawn, s.spawnYaw));

  auto& spawn = e.create("SpawnPoint");
  spawn.setPosition(s.spawn);
  spawn.setEuler({0, s.spawnYaw, 0});

  auto& gm = e.create("GameManager").add<GameManager>();
  for (const Taxi& v : flow.vehicles) gm.playerVehicles.push_back(v.root);
  gm.spwanpoint = {spawn};
  gm.leveltounlock = s.leveltounlock;
  flow.manager = &gm;

  addCamera(e, s, gm);
  auto& canvas = ui::canvas(e);
  DrivingControls controls = addDrivingControls(e, canvas);
  addHeading(e, canvas, s, gm);
  auto& speed = e.create("SpeedDisplay").add<SpeedReadout>();
  // Every vehicle must come with a controller, as it is dereferenced without a test, unlike the
  // optional arrow in connectCourse.
  for (const Taxi& v : flow.vehicles) speed.vehicles.push_back(*v.controller);
  speed.text = speedDial(e, canvas);
  addPanels(e, canvas, s, gm);
  // Has to follow addHeading, which makes "PauseBtn", and addPanels, which makes "ResumeBtn";
  // before them neither named button exists on the canvas.
  setPadStart(*controls.pad, canvas, {"PauseBtn", "ResumeBtn"});
  return flow;
}

void connectCourse(const LevelFlow& flow, engine::SceneObject& finish, engine::SceneObject& fallOff) {
  finish.add<Level_complete>().gamemanger = flow.manager;
  fallOff.add<FallOffZone>().gamemanger = flow.manager;
  // All vehicles are aimed, not just one, because nothing here knows which was chosen. A vehicle
  // without an arrow is skipped.
  for (const Taxi& v : flow.vehicles)
    if (v.arrow) v.arrow->target = finish;
}

}  // namespace scenes
