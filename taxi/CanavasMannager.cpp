// The game-play controller's declared fields and operations, the set-up of a run, the
// frame update (guide line, fuel, coin texts), game over and leaving the screen.
#include "taxi/CanavasMannager.h"

#include <string>

#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "state/MyStaticMannager.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"
#include "taxi/GamePlayNumbers.h"
#include "taxi/HumanMove.h"

// Carries a run from its first frame to its end, in passenger trips or free driving. The set-up
// raises the static GameStart flag, and the frame update works only while that flag is true. Game
// over lowers it, freezes the taxi, then goes on in delayed steps: an interstitial request first,
// the fail panel after it. Steps that wait are started by name through invoke, so they depend on
// the names registered in operations. The flags outlive a scene load, which is why each run writes
// the ones it relies on.
void CanavasMannager::fields(engine::FieldVisitor& v) {
  v("GamePlayPannel", GamePlayPannel);
  v("GamePausePannel", GamePausePannel);
  v("GameFailPannel", GameFailPannel);
  v("GameClearPannel", GameClearPannel);
  v("CallingPessangerPannel", CallingPessangerPannel);
  v("DoorPannel", DoorPannel);
  v("GameSettingPannel", GameSettingPannel);
  v("GetFreeCoinPannel", GetFreeCoinPannel);
  v("GetExteraTimePannel", GetExteraTimePannel);
  v("GetExteraFuelPannel", GetExteraFuelPannel);
  v("OpenDoorParkBtn", OpenDoorParkBtn);
  v("OpenDoorFinalBtn", OpenDoorFinalBtn);
  v("CloseDoorParkBtn", CloseDoorParkBtn);
  v("CloseDoorFinalBtn", CloseDoorFinalBtn);
  v("MyPlayer", MyPlayer);
  v("MyTaxiArrow", MyTaxiArrow);
  v("MyBusDoorCameraPos", MyBusDoorCameraPos);
  v("MyBusEndPos", MyBusEndPos);
  v("MainCamera", MainCamera);
  v("DoorCamera", DoorCamera);
  v("PickupStops", PickupStops);
  v("Pessangers", Pessangers);
  v("PessangersPos", PessangersPos);
  v("Destinations", Destinations);
  v("SteeringBtn", SteeringBtn);
  v("UIBtn", UIBtn);
  v("TiltBtn", TiltBtn);
  v("Timmer", Timmer);
  v("MyMusicSlider", MyMusicSlider);
  v("MySoundSlider", MySoundSlider);
  v("TotalCoins", TotalCoins);
  v("indexP", indexP);
  v("index", index);
  v("CompleteInfoText", CompleteInfoText);
  v("MyCanvasAnimator", MyCanvasAnimator);
  v("MyNavMeshSurface", MyNavMeshSurface);
  v("PumpFuelObjects", PumpFuelObjects);
  v("FuelBar", FuelBar);
  v("MainFuelBar", MainFuelBar);
  v("FuelValues", FuelValues);
  v("RaceBtn", RaceBtn);
  v("LineRenderer", LineRenderer);
  v("LineTransformOne", LineTransformOne);
  v("LineTransformTwo", LineTransformTwo);
  v("MyFuelPrefeb", MyFuelPrefeb);
  v("ExteraTimeBtn", ExteraTimeBtn);
  v("ExteraFuelBtn", ExteraFuelBtn);
  v("NextBtn", NextBtn);
  v("PlaySprite", PlaySprite);
  v("SpeedText", SpeedText);
  v("MyPlayerIntailPos", MyPlayerIntailPos);
  v("PercantageText", PercantageText);
  v("failText", failText);
}

// Binds each name to its method; the odd spellings are part of the names. invoke uses
// "PessagerCallingFunction" and "GameOverWaitFunction" in this code, so a name changed here must
// change there too.
void CanavasMannager::operations(engine::Operations<CanavasMannager>& o) {
  using C = CanavasMannager;
  // The run.
  o("GameOverFunction", &C::GameOverFunction)("GameOverWaitFunction", &C::GameOverWaitFunction)(
      "GameOverAfterAdShowFun", &C::GameOverAfterAdShowFun)("MainMenuBtnFunction", &C::MainMenuBtnFunction)(
      "RestartBtnFunction", &C::RestartBtnFunction);
  // Calls and pickup.
  o("DrawLineFunction", &C::DrawLineFunction)("PessagerCallingFunction", &C::PessagerCallingFunction)(
      "YesCallingBtnFunction", &C::YesCallingBtnFunction)("NoCallingBtnFunction", &C::NoCallingBtnFunction)(
      "PessangerPickUpFunction", &C::PessangerPickUpFunction)("OpenDoorParkBtnFunction", &C::OpenDoorParkBtnFunction)(
      "CloseDoorParkBtnFunction", &C::CloseDoorParkBtnFunction)("PickUpStopFunction", &C::PickUpStopFunction);
  // Destination, drop-off and fare.
  o("SelectFinalPointFunction", &C::SelectFinalPointFunction)("FinalStopFunction", &C::FinalStopFunction)(
      "OpenDoorFinalBtnFunction", &C::OpenDoorFinalBtnFunction)("HidePassengerFunction", &C::HidePassengerFunction)(
      "CloseDoorFinalBtnFunction", &C::CloseDoorFinalBtnFunction)(
      "MissionCompleteFunction", &C::MissionCompleteFunction)("CompleteAfterAdShowFun", &C::CompleteAfterAdShowFun)(
      "NextBtnFunction", &C::NextBtnFunction);
  // Fuel, countdown and continues.
  o("FuelWaitFunction", &C::FuelWaitFunction)("ExteraFuelBtnFunction", &C::ExteraFuelBtnFunction)(
      "FeulCompleteFunction", &C::FeulCompleteFunction)("ExteraTimeBtnFunction", &C::ExteraTimeBtnFunction)(
      "ExteraTimecomplete", &C::ExteraTimecomplete)("GetFuelShowPannel", &C::GetFuelShowPannel)(
      "GetFuelHidePannel", &C::GetFuelHidePannel)("GetExteraTimeShowPannel", &C::GetExteraTimeShowPannel)(
      "GetExteraTimeHidePannel", &C::GetExteraTimeHidePannel);
  // Pause, settings and screen buttons.
  o("PauseBtnFunction", &C::PauseBtnFunction)("PasueAfterAdsShowFun", &C::PasueAfterAdsShowFun)(
      "ResumeBtnFunction", &C::ResumeBtnFunction)("SettingBtnFunction", &C::SettingBtnFunction)(
      "BackSettingBtnFunc", &C::BackSettingBtnFunc)("SoundSliderBtnFuntion", &C::SoundSliderBtnFuntion)(
      "MusicSliderBtnFunction", &C::MusicSliderBtnFunction)("DefultMusicValue", &C::DefultMusicValue)(
      "ChangeControllerBtnFunction", &C::ChangeControllerBtnFunction)("RadioBtnFunction", &C::RadioBtnFunction)(
      "HronBtnFunction", &C::HronBtnFunction)("GetFreeCoinShowPannel", &C::GetFreeCoinShowPannel)(
      "GetFreeCoinHidePannel", &C::GetFreeCoinHidePannel)("GetFreeCoinsBtnFunction", &C::GetFreeCoinsBtnFunction);
}

// The newest controller takes the field without destroying the older one, and its object is not
// kept across scene loads.
void CanavasMannager::onCreate() { instances::replaceOlder(MyGPMannager_Instance, *this); }

// ---- Set-up ----

void CanavasMannager::onFirstFrame() {
  auto& prefs = engine::prefs();
  bool passengers = passengerMode();
  // Only the passenger mode gives the figures the taxi's seat point as their end position.
  auto selected = selectedTaxi(passengers && !Pessangers.empty() ? kTaxi | kSeat : kTaxi);
  // In passenger mode with at least one figure the mask is 1 | 8 = 9, so "TaxiNumber" must lie
  // inside both the taxi and the seat list; otherwise mask 1 asks for the taxi list alone. On
  // failure the volumes, flags and panels below stay untouched.
  if (!selected) return;

  // This volume also gates the vibration pulses: at 0 the phone stays still.
  engine::engine().listenerVolume = prefs.getFloat(keys::MySoundValue);
  setMusicVolume(prefs.getFloat(keys::MyMusicValue));
  MyStaticMannager::GameStart = true;
  engine::engine().clock().timeScale = 1;

  if (passengers) {
    if (selected->taxi) {
      if (auto* start = MyPlayerIntailPos.get()) {
        selected->taxi->setPosition(start->position());
        selected->taxi->setRotation(start->rotation());
      }
      // Activation follows the move, so a taxi that was inactive comes up already at the start
      // pose. Without a start point it keeps the pose it had.
      selected->taxi->setActive(true);
    }
    buildNavigationMesh();
    setGuideLine(false);
    setCountdown(false);
    // The value is stored, so a run left between pickup and drop-off could leave a 1 behind; 0
    // makes the first bay a pickup again.
    prefs.setInt(keys::ParkingValue, 0);
    invoke("PessagerCallingFunction", gameplay::kFirstCallDelay);
    // A figure that is empty or has no HumanMove is skipped.
    for (auto& figure : Pessangers)
      if (auto* f = figure.get())
        if (auto* walk = f->get<HumanMove>()) walk->EndPosition = selected->seat;
  }
  // In free driving this is what turns the taxi on, without moving it; in passenger mode it is
  // already active.
  if (selected->taxi) selected->taxi->setActive(true);

  setPanelParameter("GamePlayPannel", true);
  // These are parameter names, not field names: "FailPannel" here goes with the object
  // GameFailPannel.
  for (const char* p : {"SettingPannel", "PausePannel", "FailPannel", "CompletePannel"}) setPanelParameter(p, false);
  showLargeBanner(false);
}

// ---- Frame update ----

void CanavasMannager::onFrame() {
  if (!MyStaticMannager::GameStart) return;
  if (MyStaticMannager::DrawLineBool) DrawLineFunction();
  fuelSteps();
  // The balance is read afresh each frame, so a change made by any script shows without a
  // notification.
  std::string coins = std::to_string(Wallet().coins());
  for (auto& t : TotalCoins)
    if (auto* text = t.get()) text->text = coins;
}

// ---- Game over ----

void CanavasMannager::GameOverFunction() {
  // The mask is 1 | 2 | 4 = 7: an index outside any of these three lists leaves the run as it is.
  auto selected = selectedTaxi(kTaxi | kArrow | kDoorCameraMount);
  if (!selected) return;
  setMusicVolume(gameplay::kGameOverMusicVolume);
  setPanelParameter("GamePlayPannel", false);
  setActive(GamePlayPannel, false);
  if (selected->arrow) selected->arrow->setActive(false);
  // A kinematic body no longer answers to forces, so the motor cannot drive the taxi on behind the
  // fail panel.
  setKinematic(selected->taxi, true);
  if (selected->doorCameraMount) doorCameraAt(*selected->doorCameraMount);
  MyStaticMannager::GameStart = false;
  // The class name is needed: a bare Timmer would be this controller's countdown widget.
  MyStaticMannager::Timmer = false;
  invoke("GameOverWaitFunction", gameplay::kGameOverAdDelay);
}

void CanavasMannager::GameOverWaitFunction() { requestInterstitial(InterstitialKind::GameOver); }

void CanavasMannager::GameOverAfterAdShowFun() {
  showLargeBanner(true);
  // The panel needs both its object active and its parameter set; the set-up clears only the
  // parameter.
  setActive(GameFailPannel, true);
  setPanelParameter("FailPannel", true);
}

// ---- Leaving the screen ----

void CanavasMannager::MainMenuBtnFunction() {
  // Without an audio manager only the music change is skipped; the menu still loads.
  if (auto* a = audio()) a->PlayMainMenuMusic();
  engine::engine().loadScene("MainMenu");
}

void CanavasMannager::RestartBtnFunction() {
  auto& e = engine::engine();
  // The set-up also does this, but only after its taxi check, so the reset here holds even if that
  // check fails.
  e.clock().timeScale = 1;
  e.loadScene(e.activeSceneIndex());
}
