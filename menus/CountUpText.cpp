/*
 * Works the figure out afresh from a start, an end and a start time, so nothing advances between
 * calls and the caller has to keep calling show for the text to move.
 */
#include "menus/CountUpText.h"

#include <algorithm>
#include <cmath>
#include <string>

void CountUpText::show(engine::Text* text, long long balance) {
  if (!text) return;
  if (auto* counter = text->object().get<CountUpText>(); counter && counter->activeAndEnabled()) counter->show(balance);
  else text->text = std::to_string(balance);
}

long long CountUpText::figureAt(double now) const {
  if (to_ == from_ || seconds <= 0) return to_;
  double share = std::clamp((now - since_) / seconds, 0.0, 1.0);
  // From 100 to 200 in 0.8 s, 0.3 s gives a share of about 0.375 and the figure 137; the clamp
  // then holds it at 200.
  return from_ + static_cast<long long>(std::floor(static_cast<double>(to_ - from_) * share));
}

void CountUpText::show(long long balance) {
  auto* text = object().get<engine::Text>();
  if (!text) return;
  double now = object().engine().clock().unscaledTime;
  long long shown = figureAt(now);
  // A balance equal to to_ takes neither branch, so repeating it every frame does not restart the
  // count.
  if (!started_ || balance < shown) {
    from_ = to_ = balance;  // the first figure, and a fall, show at once
  } else if (balance != to_) {
    from_ = shown;  // a rise counts up from what is on screen
    to_ = balance;
    since_ = now;
  }
  started_ = true;
  text->text = std::to_string(figureAt(now));
}
