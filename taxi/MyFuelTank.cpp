// The station only starts the stop; the controller ends it ("FuelWaitFunction") and the
// audio manager plays the pump a second in, both as named delayed calls on their owners.
#include "taxi/MyFuelTank.h"

#include <cstddef>

#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "state/StoreIndex.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"

// Ties a refuelling stop to the station's active state and to a trigger contact. Enabling hangs
// the marker under the station, disabling clears it, and the taxi's contact freezes the taxi and
// queues two delayed calls.
void MyFuelTank::onEnable() {
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  engine::SceneObject* marker = screen ? screen->MyFuelPrefeb.get() : nullptr;
  if (!marker) return;
  engine::SceneObject& station = object();
  station.engine().instantiate(*marker, station.position(), station.rotation(), &station);
}

// Destroys every child, not just the marker, so anything else parented to the station goes too.
// Because of this, hiding and showing a station again does not pile up markers.
void MyFuelTank::onDisable() {
  engine::SceneObject& station = object();
  for (engine::SceneObject* child : station.children()) station.engine().destroy(*child);
}

void MyFuelTank::onTriggerEnter(engine::Collider& other) {
  if (!other.object().hasTag("Player")) return;
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  if (!screen) return;
  // An unusable stored index ends the contact here, before the music, the TankFull flag, the HUD
  // or the delayed calls are touched.
  auto taxi = storedIndex(keys::TaxiNumber, screen->MyPlayer.size(), "MyFuelTank");
  if (!taxi) return;
  auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get();
  if (audio)
    if (auto* music = audio->MyAudioMusicSouce.get()) music->volume = gameplay::kQuietVolume;
  engine::prefs().setInt(keys::TankFull, 1);
  if (auto* hud = screen->GamePlayPannel.get()) hud->setActive(false);
  if (auto* t = screen->MyPlayer[*taxi].get())
    if (auto* body = t->get<engine::RigidBody>()) body->setKinematic(true);
  if (audio) audio->invoke("FuelSoundFunction", gameplay::kPumpSoundDelay);
  screen->invoke("FuelWaitFunction", gameplay::kRefuelStopSeconds);
}
