// The controller of the game-play screen: the centre every other script of the run
// reaches through MyGPMannager_Instance (parking bays, fuel stations, the chase camera,
// the car's speed display). It holds the screen's panels, the taxis and their parallel
// arrays (arrow, door-camera mount, seat point), the stops and passengers, and the HUD.
//
// For now it is its data and its instance field; the run's operations (set-up, frame
// update, calls, trips, fuel, pause) come with the game-play screen.
#pragma once

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

class CanavasMannager : public engine::BehaviourOf<CanavasMannager> {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using TextRef = engine::Ref<engine::Text>;

  static constexpr const char* kClassName = "CanavasMannager";
  // The newest controller; published on creation.
  static inline engine::Ref<CanavasMannager> MyGPMannager_Instance;
  static engine::Behaviour* published() { return MyGPMannager_Instance.get(); }

  ObjectRef GamePlayPannel;
  ObjectRef GamePausePannel;
  ObjectRef GameFailPannel;
  ObjectRef GameClearPannel;
  ObjectRef CallingPessangerPannel;
  ObjectRef DoorPannel;
  ObjectRef GameSettingPannel;
  ObjectRef GetFreeCoinPannel;
  ObjectRef GetExteraTimePannel;
  ObjectRef GetExteraFuelPannel;
  ObjectRef OpenDoorParkBtn;
  ObjectRef OpenDoorFinalBtn;
  ObjectRef CloseDoorParkBtn;
  ObjectRef CloseDoorFinalBtn;
  std::vector<ObjectRef> MyPlayer;            // the taxis, by "TaxiNumber"
  std::vector<ObjectRef> MyTaxiArrow;         // each taxi's guidance arrow
  std::vector<ObjectRef> MyBusDoorCameraPos;  // each taxi's door-camera mount
  std::vector<ObjectRef> MyBusEndPos;         // each taxi's seat point
  ObjectRef MainCamera;
  ObjectRef DoorCamera;
  std::vector<ObjectRef> PickupStops;         // the 40 stops
  std::vector<ObjectRef> Pessangers;          // the passenger figures
  std::vector<ObjectRef> PessangersPos;       // a standing point per stop
  ObjectRef SteeringBtn;
  ObjectRef UIBtn;
  ObjectRef TiltBtn;
  ObjectRef Timmer;  // the countdown widget (not the game-state flag of that name)
  engine::Ref<engine::Slider> MyMusicSlider;
  engine::Ref<engine::Slider> MySoundSlider;
  std::vector<TextRef> TotalCoins;
  int indexP = 0;  // current pickup stop and its standing point
  int index = 0;   // current passenger figure
  std::vector<TextRef> CompleteInfoText;      // the four figures of the trip-complete panel
  engine::Ref<engine::Animator> MyCanvasAnimator;
  ObjectRef MyNavMeshSurface;
  ObjectRef PumpFuelObjects;
  ObjectRef FuelBar;
  ObjectRef MainFuelBar;
  float FuelValues = 0;  // 0 empty .. 1 full; the scene gives the starting level
  ObjectRef RaceBtn;     // the accelerator pedal (its ButtonInput says whether it is held)
  engine::Ref<engine::LineRenderer> LineRenderer;
  ObjectRef LineTransformOne;  // guide line: the taxi's end
  ObjectRef LineTransformTwo;  // guide line: the stop's end
  ObjectRef MyFuelPrefeb;      // template of the fuel-station marker
  ObjectRef ExteraTimeBtn;
  ObjectRef ExteraFuelBtn;
  ObjectRef NextBtn;
  std::string PlaySprite;
  TextRef SpeedText;  // written by the car controller
  ObjectRef MyPlayerIntailPos;
  TextRef PercantageText;  // written by the parking bays
  TextRef failText;

  void fields(engine::FieldVisitor& v) override;
  void onCreate() override;
};
