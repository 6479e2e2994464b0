// The figure is parented to the seat point, so it rides wherever the taxi goes; its
// walking agent is switched off first so the crowd does not pull it back to the ground.
// A figure only sits down while it walks to the seat, which it does once the doors open
// at a completed pickup bay: a taxi stopping short with its kerb side against a waiting
// passenger does not take them aboard.
#include "taxi/PessangerSeats.h"

#include "platform/animator.h"
#include "platform/navigation.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"

void PessangerSeats::onTriggerStay(engine::Collider& other) {
  engine::SceneObject& figure = other.object();
  if (!figure.hasTag("Pessanger") || !MyStaticMannager::IsHumanMove) return;
  if (auto* agent = figure.get<engine::NavAgent>()) agent->setEnabled(false);
  engine::SceneObject& seat = object();
  figure.setPosition(seat.position());
  figure.setRotation(seat.rotation());
  figure.setParent(&seat);
  MyStaticMannager::IsHumanMove = false;
  if (auto* a = figure.get<engine::Animator>()) {
    a->setBool("Walk", false);
    a->setBool("Idle", false);
    a->setBool("Sit", true);
  }
  if (auto* screen = CanavasMannager::MyGPMannager_Instance.get()) {
    if (auto* panel = screen->DoorPannel.get()) panel->setActive(true);
    if (auto* close = screen->CloseDoorParkBtn.get()) close->setActive(true);
  }
  if (auto* box = seat.get<engine::BoxCollider>()) box->setEnabled(false);
}
