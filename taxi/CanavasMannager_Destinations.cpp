// Destinations, drop-off and fares. The destination depends only on the pickup stop,
// through the town's fixed table (Destinations, set by the scene from its town); at the destination the taxi is frozen
// again, the passenger walks out and is hidden 10 s later, and 3 s after the doors close the trip pays a fixed fare
// (200 + 100 coins) before the trip-complete panel follows an interstitial. The trip counter and the balance stop at
// the top of the int range instead of wrapping.
#include <cstddef>
#include <string>

#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "state/MyStaticMannager.h"
#include "state/Pulses.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"
#include "taxi/HumanMove.h"
#include "vehicle/MyArrow.h"

namespace {

bool inRange(std::size_t size, int i) { return i >= 0 && static_cast<std::size_t>(i) < size; }

engine::SceneObject* at(const std::vector<CanavasMannager::ObjectRef>& list, int i) {
  return list[static_cast<std::size_t>(i)].get();
}

void setNumber(const engine::Ref<engine::Text>& text, int value) {
  if (auto* t = text.get()) t->text = std::to_string(value);
}

}  // namespace

// ---- The destination ----

void CanavasMannager::SelectFinalPointFunction() {
  auto selected = selectedTaxi(kArrow);
  if (!selected) return;
  int p = indexP;
  if (inRange(Destinations.size(), p)) {
    int d = Destinations[static_cast<std::size_t>(p)];
    // A scene with fewer stops, standing points or figures than the trip needs: no trip.
    if (!inRange(PickupStops.size(), p) || !inRange(PickupStops.size(), d) || !inRange(PessangersPos.size(), d) ||
        !inRange(Pessangers.size(), index))
      return;
    engine::SceneObject* destination = at(PickupStops, d);
    if (auto* pickup = at(PickupStops, p)) pickup->setActive(false);
    if (destination) destination->setActive(true);
    if (auto* figure = at(Pessangers, index))
      if (auto* walk = figure->get<HumanMove>()) walk->EndPosition = at(PessangersPos, d);
    if (selected->arrow)
      if (auto* arrow = selected->arrow->get<MyArrow>()) arrow->target = destination;
    LineTransformTwo = destination;
  }
  if (passengerMode()) setCountdown(true);
  setGuideLine(true);
  if (selected->arrow) selected->arrow->setActive(true);
}

// ---- At the destination ----

void CanavasMannager::FinalStopFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  setKinematic(selected->taxi, true);
  if (auto* a = audio()) a->FinalPointSoundFunction();
  setActive(DoorPannel, true);
  setActive(OpenDoorFinalBtn, true);
  // The door camera still rides on the mount where the pickup put it.
  doorCamera(true);
  setActive(GamePlayPannel, false);
  setCountdown(false);
}

void CanavasMannager::OpenDoorFinalBtnFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected || !inRange(Pessangers.size(), index)) return;
  buildNavigationMesh();
  if (auto* a = audio()) a->DoorOpenCloseSoundFunction();
  setActive(OpenDoorFinalBtn, false);
  setTaxiDoors(selected->taxi, "OpenDoor", true);
  engine::SceneObject* figure = at(Pessangers, index);
  if (figure) figure->setParent(nullptr);
  MyStaticMannager::IsHumanMove = true;
  if (figure) {
    if (auto* a = figure->get<engine::Animator>()) {
      a->setBool("Walk", true);
      a->setBool("Idle", false);
      a->setBool("Sit", false);
    }
    if (auto* agent = figure->get<engine::NavAgent>()) agent->setEnabled(true);
  }
  invoke("HidePassengerFunction", gameplay::kPassengerLeavesDelay);
}

void CanavasMannager::HidePassengerFunction() {
  auto selected = selectedTaxi(kSeat);
  if (!selected || !inRange(Pessangers.size(), index)) return;
  if (auto* figure = at(Pessangers, index)) figure->setActive(false);
  MyStaticMannager::IsHumanMove = false;
  setActive(CloseDoorFinalBtn, true);
  if (selected->seat)
    if (auto* box = selected->seat->get<engine::BoxCollider>()) box->setEnabled(true);
}

void CanavasMannager::CloseDoorFinalBtnFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  if (auto* a = audio()) a->DoorOpenCloseSoundFunction();
  setActive(CloseDoorFinalBtn, false);
  // Unlike at the pickup, the door panel stays up, without buttons, until the trip completes.
  setActive(DoorPannel, true);
  setTaxiDoors(selected->taxi, "CloseDoor", true);
  invoke("MissionCompleteFunction", gameplay::kDoorsClosedDelay);
}

// ---- The fare ----

void CanavasMannager::MissionCompleteFunction() {
  bool passengers = passengerMode();
  auto selected = selectedTaxi(passengers ? kTaxi | kArrow : 0u);
  if (!selected || (passengers && CompleteInfoText.size() < 4)) return;
  if (passengers) {
    auto& prefs = engine::prefs();
    prefs.setInt(keys::JobMoney, gameplay::kJobMoney);
    Pulses::feel(engine::engine(), Pulses::kFare);
    prefs.setInt(keys::TotalRevenue, 0);
    prefs.setInt(keys::TimeBonuce, gameplay::kTimeBonuce);
    prefs.setInt(keys::TotalTripTime, saturatingAdd(prefs.getInt(keys::TotalTripTime), 1));
    setNumber(CompleteInfoText[0], prefs.getInt(keys::TotalTripTime));
    prefs.setInt(keys::TotalRevenue, saturatingAdd(prefs.getInt(keys::TimeBonuce), prefs.getInt(keys::JobMoney)));
    setNumber(CompleteInfoText[1], prefs.getInt(keys::JobMoney));
    setNumber(CompleteInfoText[2], prefs.getInt(keys::TimeBonuce));
    setNumber(CompleteInfoText[3], prefs.getInt(keys::TotalRevenue));
    Wallet(prefs).addCoins(prefs.getInt(keys::TotalRevenue));
    setTaxiDoors(selected->taxi, "CloseDoor", false);
    setTaxiDoors(selected->taxi, "OpenDoor", false);
    setKinematic(selected->taxi, false);
    doorCamera(false);
    setActive(DoorPannel, false);
    if (selected->arrow) selected->arrow->setActive(false);
    setGuideLine(false);
    if (auto* next = NextBtn.get())
      if (auto* image = next->get<engine::Image>()) image->sprite = PlaySprite;
  }
  setActive(GamePlayPannel, false);
  setPanelParameter("GamePlayPannel", false);
  requestInterstitial(InterstitialKind::MissionComplete);
}

void CanavasMannager::CompleteAfterAdShowFun() {
  setActive(GameClearPannel, true);
  setPanelParameter("CompletePannel", true);
  showLargeBanner(true);
}

// ---- The next trip ----

void CanavasMannager::NextBtnFunction() {
  bool passengers = passengerMode();
  auto selected = selectedTaxi(passengers && !Pessangers.empty() ? kSeat : 0u);
  if (!selected) return;
  showLargeBanner(false);
  if (!passengers) return;
  setGuideLine(false);
  setCountdown(false);
  engine::prefs().setInt(keys::ParkingValue, 0);
  setActive(GameClearPannel, false);
  setActive(GamePlayPannel, true);
  MyStaticMannager::minutes = gameplay::kNextTripCountdown.minutes;
  MyStaticMannager::seconds = gameplay::kNextTripCountdown.seconds;
  setPanelParameter("GamePlayPannel", true);
  setPanelParameter("CompletePannel", false);
  DefultMusicValue();
  invoke("PessagerCallingFunction", gameplay::kNextCallDelay);
  for (auto& f : Pessangers) {
    engine::SceneObject* figure = f.get();
    if (!figure) continue;
    if (auto* walk = figure->get<HumanMove>()) walk->EndPosition = selected->seat;
    if (auto* a = figure->get<engine::Animator>()) {
      a->setBool("Walk", false);
      a->setBool("Sit", false);
      a->setBool("Idle", true);
    }
  }
}
