// The controller of the game-play screen: the centre every other script of the run
// reaches through MyGPMannager_Instance (parking bays, fuel stations, the chase camera,
// the car's speed display). It holds the screen's panels, the taxis and their parallel
// arrays (arrow, door-camera mount, seat point), the stops and passengers, and the HUD.
//
// The run has no phase variable of its own: the phase follows from the game-state flags
// (GameStart, Timmer), the stored "ParkingValue" and which panels are shown. The
// operations are spread over files by theme:
//   CanavasMannager.cpp               fields, set-up, frame update, game over, leaving
//   CanavasMannager_Passengers.cpp    calls, pickup, guide line
//   CanavasMannager_Destinations.cpp  destination table, drop-off, fares, next trip
//   CanavasMannager_Fuel.cpp          fuel steps, refuelling, continues
//   CanavasMannager_Pause.cpp         pause, settings, volumes, schemes, radio, horn, coins
//   CanavasMannager_Helpers.cpp       the selected taxi, panels, music, ads
//
// Every list index that comes from the store or the scene ("TaxiNumber", indexP,
// index, a stop's destination) is checked before use; an operation whose index is out
// of range does nothing. A reference the scene left empty skips only its own step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "state/AdKinds.h"

class MyMusicGamePlayMannager;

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
  std::vector<ObjectRef> PickupStops;    // the town's stops (40 in the game's town)
  std::vector<ObjectRef> Pessangers;     // the passenger figures
  std::vector<ObjectRef> PessangersPos;  // a standing point per stop
  // The destination of each pickup stop, from the town the scene was built from: a trip
  // from stop p goes to stop Destinations[p]. Checked at use like every scene index.
  std::vector<int> Destinations;
  ObjectRef SteeringBtn;
  ObjectRef UIBtn;
  ObjectRef TiltBtn;
  ObjectRef Timmer;  // the countdown widget (not the game-state flag of that name)
  engine::Ref<engine::Slider> MyMusicSlider;
  engine::Ref<engine::Slider> MySoundSlider;
  std::vector<TextRef> TotalCoins;
  int indexP = 0;                         // current pickup stop and its standing point
  int index = 0;                          // current passenger figure
  std::vector<TextRef> CompleteInfoText;  // the four figures of the trip-complete panel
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
  static void operations(engine::Operations<CanavasMannager>& o);

  void onCreate() override;      // publishes the instance
  void onFirstFrame() override;  // set-up of the run
  void onFrame() override;       // guide line, fuel, coin texts

  // ---- The run ----
  void GameOverFunction();
  void GameOverWaitFunction();
  void GameOverAfterAdShowFun();
  void MainMenuBtnFunction();
  void RestartBtnFunction();

  // ---- Calls and pickup ----
  void DrawLineFunction();
  void PessagerCallingFunction();
  void YesCallingBtnFunction();
  void NoCallingBtnFunction();
  void PessangerPickUpFunction();
  void OpenDoorParkBtnFunction();
  void CloseDoorParkBtnFunction();
  void PickUpStopFunction();

  // ---- Destination, drop-off and fare ----
  void SelectFinalPointFunction();
  void FinalStopFunction();
  void OpenDoorFinalBtnFunction();
  void HidePassengerFunction();
  void CloseDoorFinalBtnFunction();
  void MissionCompleteFunction();
  void CompleteAfterAdShowFun();
  void NextBtnFunction();

  // ---- Fuel, countdown and continues ----
  void FuelWaitFunction();
  void ExteraFuelBtnFunction();
  void FeulCompleteFunction();
  void ExteraTimeBtnFunction();
  void ExteraTimecomplete();
  void GetFuelShowPannel();
  void GetFuelHidePannel();
  void GetExteraTimeShowPannel();
  void GetExteraTimeHidePannel();

  // ---- Pause, settings and screen buttons ----
  void PauseBtnFunction();
  void PasueAfterAdsShowFun();
  void ResumeBtnFunction();
  void SettingBtnFunction();
  void BackSettingBtnFunc();
  void SoundSliderBtnFuntion();
  void MusicSliderBtnFunction();
  void DefultMusicValue();
  void ChangeControllerBtnFunction(int scheme);
  void RadioBtnFunction();
  void HronBtnFunction();
  void GetFreeCoinShowPannel();
  void GetFreeCoinHidePannel();
  void GetFreeCoinsBtnFunction();

 private:
  // The selected taxi: the entries at "TaxiNumber" of the four parallel lists.
  struct SelectedTaxi {
    engine::SceneObject* taxi = nullptr;
    engine::SceneObject* arrow = nullptr;
    engine::SceneObject* doorCameraMount = nullptr;
    engine::SceneObject* seat = nullptr;
  };
  enum TaxiPart : unsigned { kTaxi = 1, kArrow = 2, kDoorCameraMount = 4, kSeat = 8 };
  // Nothing when "TaxiNumber" is outside one of the lists named in `needed` (with one
  // error line: the stored value is not the scene's); the entries of the other lists are
  // filled in where the index reaches them.
  std::optional<SelectedTaxi> selectedTaxi(unsigned needed) const;

  static bool passengerMode();  // "LevelMode" 0
  static void setActive(const ObjectRef& o, bool on);
  static bool activeInHierarchy(const ObjectRef& o);
  void setPanelParameter(const char* name, bool on);
  static void setKinematic(engine::SceneObject* taxi, bool on);
  static void setTaxiDoors(engine::SceneObject* taxi, const char* parameter, bool on);
  // The door camera takes over at the mount (riding on it) and the chase camera goes.
  void doorCameraAt(engine::SceneObject& mount);
  void doorCamera(bool on);
  void buildNavigationMesh();
  void setCountdown(bool on);
  void setGuideLine(bool on);
  static MyMusicGamePlayMannager* audio();
  static void setMusicVolume(float volume);
  // Writes the kind, then asks the ad manager; without one, the kind's continuation
  // runs at once, as when no advertisement can be shown.
  static void requestInterstitial(InterstitialKind kind);
  static void requestRewarded(RewardKind kind);
  static void showLargeBanner(bool show);
  void fuelSteps();
  void emptyTank();
  void continueAfterReward();
};
