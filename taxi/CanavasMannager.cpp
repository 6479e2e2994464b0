// The game-play controller's declared fields and its instance field.
#include "taxi/CanavasMannager.h"

#include "state/PersistentManager.h"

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

void CanavasMannager::onCreate() { instances::replaceOlder(MyGPMannager_Instance, *this); }
