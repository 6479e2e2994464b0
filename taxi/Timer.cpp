// Hundredths count down by 100 x frame time. When they run out a second (or a minute)
// is taken and they start again at 100; the part of the frame that took them below 0 is
// dropped, so each counted second lasts a little more than a second.
#include "taxi/Timer.h"

#include <string>

#include "platform/engine.h"
#include "platform/number_text.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
#include "taxi/GamePlayNumbers.h"

namespace {

const char* const kTimeOverMessage = "Time Over Play Again Or  Watch Video Ads To Get Extera Time.";

// A countdown value as plain decimal digits: whole values print without a point.
std::string plain(float v) { return engine::shortestText(v); }

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}

}  // namespace

void Timer::onFirstFrame() {
  MyStaticMannager::minutes = gameplay::kFirstCountdown.minutes;
  MyStaticMannager::seconds = gameplay::kFirstCountdown.seconds;
}

void Timer::onFrame() {
  using F = MyStaticMannager;
  if (!F::GameStart || !F::Timmer) return;
  if (F::miliSec <= 0) {
    if (F::seconds <= 0) {
      F::minutes -= 1;
      F::seconds = 59;
    } else {
      F::seconds -= 1;
    }
    F::miliSec = gameplay::kHundredthsPerSecond;
    show();
  }
  F::miliSec -= gameplay::kHundredthsPerSecond * engine::engine().clock().deltaTime;
  show();
  if (F::miliSec <= 0 && F::seconds <= 0 && F::minutes <= 0) {
    CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get();
    if (!screen) return;
    screen->GameOverFunction();
    setActive(screen->ExteraFuelBtn, false);
    setActive(screen->ExteraTimeBtn, true);
    if (auto* t = screen->failText.get()) t->text = kTimeOverMessage;
  }
}

void Timer::show() {
  if (auto* t = timertext.get()) t->text = plain(MyStaticMannager::minutes) + ":" + plain(MyStaticMannager::seconds);
}
