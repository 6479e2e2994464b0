// The game-play screen's canvas: the panel animator ("MyCanvasAnimator" on "Canvas", with
// "GamePlayPannel", "SettingPannel", "PausePannel", "FailPannel", "CompletePannel"; each
// animated panel is named after its parameter), the HUD with the driving controls, and
// every panel the run shows, each button wired to its operation of the game-play
// controller by name. The HUD and the countdown are built here; the overlay panels in
// GamePlayPanelsPiece.
#pragma once

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/town/TownPlan.h"

class CanavasMannager;
class PadControls;

namespace scenes {

struct GamePlayHud {
  engine::SceneObject* canvas = nullptr;
  engine::Animator* animator = nullptr;
  // Panels.
  engine::SceneObject *hud = nullptr, *pause = nullptr, *settings = nullptr, *fail = nullptr, *complete = nullptr;
  engine::SceneObject *call = nullptr, *doors = nullptr, *freeCoins = nullptr, *extraTime = nullptr,
                      *extraFuel = nullptr;
  // Door buttons.
  engine::SceneObject *openDoorPark = nullptr, *closeDoorPark = nullptr, *openDoorFinal = nullptr,
                      *closeDoorFinal = nullptr;
  // Settings.
  engine::SceneObject *steeringBtn = nullptr, *uiBtn = nullptr, *tiltBtn = nullptr;
  engine::Slider *musicSlider = nullptr, *soundSlider = nullptr;
  // Run.
  engine::SceneObject* countdown = nullptr;  // the widget "Timmer", with Timer
  std::vector<engine::Text*> coinTexts;
  std::vector<engine::Text*> completeInfo;  // trips, fare, time bonus, total
  engine::SceneObject *fuelBar = nullptr, *fuelGauge = nullptr, *accelerator = nullptr;
  PadControls* pad = nullptr;  // a game controller's way to the driving controls
  engine::SceneObject *extraTimeBtn = nullptr, *extraFuelBtn = nullptr, *nextBtn = nullptr;
  engine::Text *speed = nullptr, *parkingPercent = nullptr, *failText = nullptr, *clock = nullptr;
  std::string playSprite;
  // Guidance and warnings.
  engine::MiniMap* miniMap = nullptr;
  engine::SceneObject* distanceLabel = nullptr;  // beside the arrow
  engine::Text* distanceText = nullptr;
  engine::SceneObject* nextTurnLabel = nullptr;  // "Turn left · 80 m", under the minimap
  engine::Text* nextTurnText = nullptr;
  engine::SceneObject* parkingReadout = nullptr;  // the per cent in the middle of the bay's ring
  engine::SceneObject* lowFuelLabel = nullptr;    // "LOW FUEL" by the gauge
  std::vector<engine::Image*> fuelLooks;          // what flashes when the fuel is low
};

// Where the bays' progress rings sit on the screen (bottom centre).
engine::RectLayout parkingRingLayout();
// The speed in km/h on a shaded plate at the bottom centre ("SpeedBox"); returns its
// figure, the text "SpeedText". The level scenes show the same.
engine::Text& speedDial(engine::Engine& e, engine::SceneObject& parent);

// The canvas, HUD and every panel, wired to `screen`; the minimap draws `roads`.
GamePlayHud addGamePlayHud(engine::Engine& e, CanavasMannager& screen, const town::Roads& roads);
// Gives the controller its references to the HUD's panels, buttons, sliders and texts.
void connectGamePlayHud(CanavasMannager& screen, const GamePlayHud& hud);

// The sprite NextBtn takes when a trip completes: a plate with a play sign, made for the
// button's shape.
constexpr const char* kPlaySprite = "ui/next_plate";

}  // namespace scenes
