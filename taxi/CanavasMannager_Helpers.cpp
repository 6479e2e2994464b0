// The small steps every theme of the game-play controller shares: finding the selected
// taxi, showing widgets and panel parameters, freezing the taxi, the door camera, the
// countdown widget and the guide line, the music volume and the ad manager's requests.
#include <cstddef>
#include <string>

#include "ads/AdDispatchTables.h"
#include "ads/MyAdmobAds_Manager.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "state/MyStaticMannager.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"

namespace {

// The entry at `i`, or nothing when `i` is outside the list.
bool entryAt(const std::vector<CanavasMannager::ObjectRef>& list, int i, engine::SceneObject*& out) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return false;
  // An index in range succeeds even when the scene left that entry empty, so `out` can be null
  // after true; callers still test the pointer.
  out = list[static_cast<std::size_t>(i)].get();
  return true;
}

}  // namespace

// The index is read from the store on each call and tried on all four lists, while `needed` only
// decides which misses are fatal. With index 3, three seats and four taxis, a call needing kTaxi
// succeeds with a null seat, but one needing kTaxi | kSeat (9) yields nothing. A mask of 0 cannot
// fail.
std::optional<CanavasMannager::SelectedTaxi> CanavasMannager::selectedTaxi(unsigned needed) const {
  int i = engine::prefs().getInt(keys::TaxiNumber);
  SelectedTaxi s;
  const char* missing = nullptr;
  auto take = [&](TaxiPart part, const std::vector<ObjectRef>& list, engine::SceneObject*& out, const char* name) {
    // The lookup must come before the mask test, or entries outside `needed` would never be filled
    // in. Only the first missing list is named.
    if (!entryAt(list, i, out) && (needed & part) && !missing) missing = name;
  };
  take(kTaxi, MyPlayer, s.taxi, "MyPlayer");
  take(kArrow, MyTaxiArrow, s.arrow, "MyTaxiArrow");
  take(kDoorCameraMount, MyBusDoorCameraPos, s.doorCameraMount, "MyBusDoorCameraPos");
  take(kSeat, MyBusEndPos, s.seat, "MyBusEndPos");
  if (missing) {
    engine::log().error(std::string("CanavasMannager: the stored \"TaxiNumber\" ") + std::to_string(i) +
                        " is outside " + missing + "; the step does nothing");
    return std::nullopt;
  }
  return s;
}

bool CanavasMannager::passengerMode() { return engine::prefs().getInt(keys::LevelMode) == 0; }

void CanavasMannager::setActive(const ObjectRef& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}

// An empty reference counts as hidden.
bool CanavasMannager::activeInHierarchy(const ObjectRef& o) {
  auto* obj = o.get();
  return obj && obj->activeInHierarchy();
}

void CanavasMannager::setPanelParameter(const char* name, bool on) {
  if (auto* a = MyCanvasAnimator.get()) a->setBool(name, on);
}

// A kinematic body ignores forces, which holds the taxi still at a stop; it cannot drive off until
// a later step passes false.
void CanavasMannager::setKinematic(engine::SceneObject* taxi, bool on) {
  if (!taxi) return;
  if (auto* body = taxi->get<engine::RigidBody>()) body->setKinematic(on);
}

// "OpenDoor" and "CloseDoor" are separate flags: closing sets the second while the first is still
// true, and the trip steps clear both before driving resumes.
void CanavasMannager::setTaxiDoors(engine::SceneObject* taxi, const char* parameter, bool on) {
  if (!taxi) return;
  if (auto* a = taxi->get<engine::Animator>()) a->setBool(parameter, on);
}

void CanavasMannager::doorCameraAt(engine::SceneObject& mount) {
  if (auto* cam = DoorCamera.get()) {
    cam->setPosition(mount.position());
    cam->setRotation(mount.rotation());
    // The camera stays parented after it is switched off, which lets FinalStopFunction show it
    // again without placing it.
    cam->setParent(&mount);
  }
  doorCamera(true);
}

void CanavasMannager::doorCamera(bool on) {
  setActive(DoorCamera, on);
  setActive(MainCamera, !on);
}

void CanavasMannager::buildNavigationMesh() {
  if (auto* holder = MyNavMeshSurface.get())
    if (auto* surface = holder->get<engine::NavSurface>()) surface->build();
}

// The widget and the game-state flag change together, so the display cannot disagree with the
// flag.
void CanavasMannager::setCountdown(bool on) {
  setActive(Timmer, on);
  MyStaticMannager::Timmer = on;
}

void CanavasMannager::setGuideLine(bool on) {
  MyStaticMannager::DrawLineBool = on;
  if (auto* line = LineRenderer.get()) line->setEnabled(on);
}

MyMusicGamePlayMannager* CanavasMannager::audio() { return MyMusicGamePlayMannager::MyMusicGP_Instance.get(); }

void CanavasMannager::setMusicVolume(float volume) {
  if (auto* a = audio())
    if (auto* music = a->MyAudioMusicSouce.get()) music->volume = volume;
}

void CanavasMannager::requestInterstitial(InterstitialKind kind) {
  // The kind is stored before the request because the fallback below reads it back to choose the
  // continuation.
  storeKind(kind);
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestInterstitial();
  else interstitialKinds().run(stored(kind));
}

void CanavasMannager::requestRewarded(RewardKind kind) {
  storeKind(kind);
  // Unlike an interstitial, this has no fallback: without an ad manager no reward is given and the
  // run stays ended.
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestRewardedVideo();
}

void CanavasMannager::showLargeBanner(bool show) {
  auto* ads = MyAdmobAds_Manager::Instance.get();
  if (!ads) return;
  if (show) ads->ShowLargeAdmobBanner();
  else ads->HideLargeAdmobBanner();
}
