// Passenger calls and the pickup: the call rings with the music silent; accepting draws
// a pickup stop and a passenger figure (the last stop and the last figure are never
// drawn: both draws exclude count - 1), aims the arrow and the guide line at the stop and
// starts the countdown. At the stop the taxi is frozen under the door camera, the
// passenger walks to the seat point on a freshly built navigation mesh, and 3 s after
// the doors close the destination is assigned.
#include <cstddef>

#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "platform/wiring.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"
#include "taxi/HumanMove.h"
#include "vehicle/MyArrow.h"

namespace {

bool inRange(std::size_t size, int i) { return i >= 0 && static_cast<std::size_t>(i) < size; }

}  // namespace

// ---- The call ----

void CanavasMannager::PessagerCallingFunction() {
  setActive(CallingPessangerPannel, true);
  setMusicVolume(0);
}

void CanavasMannager::NoCallingBtnFunction() {
  setActive(CallingPessangerPannel, false);
  DefultMusicValue();
  invoke("PessagerCallingFunction", gameplay::kCallAfterDeclineDelay);
}

void CanavasMannager::YesCallingBtnFunction() {
  auto selected = selectedTaxi(kTaxi | kArrow | kSeat);
  if (!selected) return;
  auto& random = engine::engine().random();
  int stop = random.range(0, static_cast<int>(PessangersPos.size()) - 1);
  int figure = random.range(0, static_cast<int>(Pessangers.size()) - 1);
  // An empty list draws 0, which is then out of range: no trip starts.
  if (!inRange(PessangersPos.size(), stop) || !inRange(PickupStops.size(), stop) || !inRange(Pessangers.size(), figure))
    return;
  indexP = stop;
  index = figure;
  engine::SceneObject* pickup = PickupStops[static_cast<std::size_t>(stop)].get();
  engine::SceneObject* standing = PessangersPos[static_cast<std::size_t>(stop)].get();
  engine::SceneObject* passenger = Pessangers[static_cast<std::size_t>(figure)].get();

  if (pickup) pickup->setActive(true);
  if (passenger) {
    if (standing) {
      passenger->setPosition(standing->position());
      passenger->setRotation(standing->rotation());
    }
    passenger->setActive(true);
    if (auto* walk = passenger->get<HumanMove>()) walk->EndPosition = selected->seat;
  }
  if (selected->arrow) {
    if (auto* arrow = selected->arrow->get<MyArrow>()) arrow->target = pickup;
    selected->arrow->setActive(true);
  }
  setCountdown(true);
  LineTransformOne = selected->taxi;
  LineTransformTwo = pickup;
  setGuideLine(true);
  setActive(CallingPessangerPannel, false);
  if (auto* a = audio()) a->IamWaitingClipFunction();
  invoke("DefultMusicValue", gameplay::kWaitingMusicBack);
}

// ---- The guide line ----

void CanavasMannager::DrawLineFunction() {
  auto* line = LineRenderer.get();
  if (!CURBSIDE_WIRED(line, "the screen's guide line")) return;
  line->startColor = line->endColor = gameplay::kGuideLineColor;
  line->startWidth = line->endWidth = gameplay::kGuideLineWidth;
  line->setPositionCount(2);
  if (auto* one = LineTransformOne.get()) line->setPosition(0, one->position());
  if (auto* two = LineTransformTwo.get()) line->setPosition(1, two->position());
}

// ---- At the pickup stop ----

void CanavasMannager::PessangerPickUpFunction() {
  auto selected = selectedTaxi(kTaxi | kArrow | kDoorCameraMount);
  if (!selected) return;
  setActive(DoorPannel, true);
  setActive(OpenDoorParkBtn, true);
  if (selected->arrow) selected->arrow->setActive(false);
  setKinematic(selected->taxi, true);
  if (selected->doorCameraMount) doorCameraAt(*selected->doorCameraMount);
  setActive(GamePlayPannel, false);
  setCountdown(false);
}

void CanavasMannager::OpenDoorParkBtnFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  // The taxi now stands where it parked: walkers must see it.
  buildNavigationMesh();
  MyStaticMannager::IsHumanMove = true;
  setActive(OpenDoorParkBtn, false);
  setTaxiDoors(selected->taxi, "OpenDoor", true);
  if (auto* a = audio()) a->DoorOpenCloseSoundFunction();
}

void CanavasMannager::CloseDoorParkBtnFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  if (auto* a = audio()) a->DoorOpenCloseSoundFunction();
  setActive(CloseDoorParkBtn, false);
  setActive(DoorPannel, false);
  setTaxiDoors(selected->taxi, "CloseDoor", true);
  invoke("PickUpStopFunction", gameplay::kDoorsClosedDelay);
}

void CanavasMannager::PickUpStopFunction() {
  auto selected = selectedTaxi(kTaxi);
  if (!selected) return;
  setTaxiDoors(selected->taxi, "CloseDoor", false);
  setTaxiDoors(selected->taxi, "OpenDoor", false);
  setKinematic(selected->taxi, false);
  doorCamera(false);
  setActive(GamePlayPannel, true);
  SelectFinalPointFunction();
  if (auto* a = audio()) {
    a->WheredoyouwantClipFunction();
    a->invoke("MissionSoundFunction", gameplay::kTakeMeThereDelay);
  }
  invoke("DefultMusicValue", gameplay::kDestinationMusicBack);
}
