// The flags are set by the trigger reports of one step and read by the next step's
// update (the engine runs the physics-step calls before the world steps and reports).
// Only a marker leaving or the completion clears them, so a marker counts as inside
// until the bay has seen it leave.
#include "taxi/Parking.h"

#include <cmath>
#include <string>

#include "menus/MyMusicGamePlayMannager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/wiring.h"
#include "state/Pulses.h"
#include "state/StoreKeys.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"

void Parking::fields(engine::FieldVisitor& v) {
  v("FrontLeft", FrontLeft);
  v("FrontRight", FrontRight);
  v("BackLeft", BackLeft);
  v("BackRight", BackRight);
  v("MyFinalStopBar", MyFinalStopBar);
  v("MyFinalStopValue", MyFinalStopValue);
}

void Parking::onFirstFrame() {
  FrontLeft = FrontRight = BackLeft = BackRight = false;
  if (auto* bar = MyFinalStopBar.get())
    if (auto* image = bar->get<engine::Image>()) image->fillAmount = 0;
}

bool* Parking::flagOf(const engine::SceneObject& o) {
  if (o.hasTag("FL")) return &FrontLeft;
  if (o.hasTag("FR")) return &FrontRight;
  if (o.hasTag("BL")) return &BackLeft;
  if (o.hasTag("BR")) return &BackRight;
  return nullptr;
}

void Parking::onTriggerStay(engine::Collider& other) {
  if (bool* flag = flagOf(other.object())) *flag = true;
}

void Parking::onTriggerLeave(engine::Collider& other) {
  bool* flag = flagOf(other.object());
  if (!flag) return;
  *flag = false;
  if (auto* bar = MyFinalStopBar.get())
    if (auto* image = bar->get<engine::Image>()) image->fillAmount = MyFinalStopValue;
  MyFinalStopValue = 0;
}

void Parking::setBar(float fill, bool shown) {
  auto* bar = MyFinalStopBar.get();
  if (!CURBSIDE_WIRED(bar, "the bay's progress bar")) return;
  if (auto* image = bar->get<engine::Image>()) image->fillAmount = fill;
  bar->setActive(shown);
}

void Parking::onPhysicsStep() {
  if (!(FrontLeft && FrontRight && BackLeft && BackRight)) {
    if (auto* bar = MyFinalStopBar.get()) bar->setActive(false);
    return;
  }
  MyFinalStopValue += gameplay::kBayFillPerStep;
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  if (screen && screen->PercantageText) {
    // Nearest whole per cent, halves to the even neighbour (the default rounding mode).
    float percent = std::nearbyint(MyFinalStopValue * 100.0f);
    screen->PercantageText->text = std::to_string(static_cast<int>(percent));
  }
  setBar(MyFinalStopValue, true);
  if (MyFinalStopValue >= 1) reached();
}

void Parking::reached() {
  if (auto* bar = MyFinalStopBar.get()) bar->setActive(false);
  MyFinalStopValue = 0;
  Pulses::feel(engine::engine(), Pulses::kBay);
  auto& prefs = engine::prefs();
  CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
  if (prefs.getInt(keys::ParkingValue) != 0) {
    if (screen) screen->FinalStopFunction();
    prefs.setInt(keys::ParkingValue, 0);
  } else {
    if (screen) screen->PessangerPickUpFunction();
    prefs.setInt(keys::ParkingValue, 1);
  }
  if (auto* audio = MyMusicGamePlayMannager::MyMusicGP_Instance.get())
    if (auto* effects = audio->MyAudioSource.get()) effects->volume = gameplay::kQuietVolume;
  FrontLeft = FrontRight = BackLeft = BackRight = false;
  object().setActive(false);
}
