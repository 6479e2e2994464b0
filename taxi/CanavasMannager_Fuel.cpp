// Fuel and the continues after game over. The tank drains by a fixed amount per frame
// while the accelerator is held (not scaled by time); at 0.8 or less the fuel stations
// show, at 0.4 or less the gauge warns (and the warning sounds once), at 0 the run ends. A station asks for a refill
// through "TankFull", which the next frame update consumes. A rewarded advertisement
// continues a run that ended: extra fuel fills the tank, extra time sets 1:30.
#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "state/MyStaticMannager.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"
#include "vehicle/ButtonInput.h"

namespace {

using gameplay::kDrainPerFrame;
using gameplay::kLowAtOrBelow;
using gameplay::kStationsAtOrBelow;

const char* const kFuelEmptyMessage = "Fuel Empty Play Again Or  Watch Video Ads To Get Extera Fuel.";

void setFill(const engine::Ref<engine::SceneObject>& bar, float amount) {
  if (auto* b = bar.get())
    if (auto* image = b->get<engine::Image>()) image->fillAmount = amount;
}

engine::Animator* gaugeOf(const engine::Ref<engine::SceneObject>& gauge) {
  auto* g = gauge.get();
  return g ? g->get<engine::Animator>() : nullptr;
}

}  // namespace

// ---- The frame update's fuel steps ----

void CanavasMannager::fuelSteps() {
  auto& prefs = engine::prefs();
  engine::Animator* gauge = gaugeOf(MainFuelBar);
  if (prefs.getInt(keys::TankFull) == 1) {
    FuelValues = 1;
    setFill(FuelBar, 1);
    prefs.setInt(keys::TankFull, 0);
    if (gauge && gauge->getBool("Low")) gauge->setBool("Low", false);
  }
  auto* pedal = RaceBtn.get();
  auto* held = pedal ? pedal->get<ButtonInput>() : nullptr;
  if (held && held->held()) {
    FuelValues -= kDrainPerFrame;
    setFill(FuelBar, FuelValues);
  }
  if (FuelValues <= 0) emptyTank();
  if (FuelValues <= kLowAtOrBelow && gauge && !gauge->getBool("Low")) {
    gauge->setBool("Low", true);
    if (auto* a = audio()) a->LowFuelSoundFunction();  // once, as the gauge turns low
  }
  bool stationsShown = activeInHierarchy(PumpFuelObjects);
  if (FuelValues <= kStationsAtOrBelow && !stationsShown) setActive(PumpFuelObjects, true);
  else if (FuelValues > kStationsAtOrBelow && stationsShown) setActive(PumpFuelObjects, false);
}

void CanavasMannager::emptyTank() {
  MyStaticMannager::Timmer = false;
  setActive(ExteraFuelBtn, true);
  setActive(ExteraTimeBtn, false);
  if (auto* t = failText.get()) t->text = kFuelEmptyMessage;
  GameOverFunction();
  MyStaticMannager::GameStart = false;
}

// ---- The end of a refuelling stop ----

void CanavasMannager::FuelWaitFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  // The countdown runs on during the stop. If it ran out meanwhile, the run is over: the
  // taxi stays held and the HUD stays off, so the stop cannot undo the game over.
  if (MyStaticMannager::GameStart) {
    setActive(GamePlayPannel, true);
    setKinematic(selected->taxi, false);
  }
  // May leave the balance below 0 (never below the bottom of the int range).
  Wallet().chargeCoins(gameplay::kRefuelPrice);
  if (MyStaticMannager::GameStart) showLargeBanner(false);
}

// ---- Offer panels ----

void CanavasMannager::GetFuelShowPannel() {
  showLargeBanner(false);
  setActive(GetExteraFuelPannel, true);
}

void CanavasMannager::GetFuelHidePannel() {
  setActive(GetExteraFuelPannel, false);
  showLargeBanner(true);
}

void CanavasMannager::GetExteraTimeShowPannel() {
  showLargeBanner(false);
  setActive(GetExteraTimePannel, true);
}

void CanavasMannager::GetExteraTimeHidePannel() {
  setActive(GetExteraTimePannel, false);
  showLargeBanner(true);
}

void CanavasMannager::ExteraFuelBtnFunction() { requestRewarded(RewardKind::ExtraFuel); }

void CanavasMannager::ExteraTimeBtnFunction() { requestRewarded(RewardKind::ExtraTime); }

// ---- Continues ----

void CanavasMannager::FeulCompleteFunction() {
  if (!selectedTaxi(kTaxi | kArrow)) return;
  engine::prefs().setInt(keys::TankFull, 1);
  setActive(GetExteraFuelPannel, false);
  continueAfterReward();
}

void CanavasMannager::ExteraTimecomplete() {
  if (!selectedTaxi(kTaxi | kArrow)) return;
  setActive(GetExteraTimePannel, false);
  MyStaticMannager::seconds = gameplay::kExtraTimeCountdown.seconds;
  MyStaticMannager::minutes = gameplay::kExtraTimeCountdown.minutes;
  continueAfterReward();
}

void CanavasMannager::continueAfterReward() {
  auto selected = selectedTaxi(kTaxi | kArrow);
  if (!selected) return;
  setActive(GamePlayPannel, true);
  setPanelParameter("GamePlayPannel", true);
  setPanelParameter("FailPannel", false);
  setActive(GameFailPannel, false);
  if (selected->arrow) selected->arrow->setActive(true);
  setKinematic(selected->taxi, false);
  doorCamera(false);
  MyStaticMannager::GameStart = true;
  MyStaticMannager::Timmer = true;
  DefultMusicValue();
  showLargeBanner(false);
}
