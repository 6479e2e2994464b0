// Named delayed calls, kept in one list and fired in due order after the frame updates.
#include "platform/delayed_calls.h"

#include <algorithm>

#include "platform/scene.h"

namespace engine {

void DelayedCalls::schedule(Behaviour& target, std::string_view operation, double due, double interval) {
  calls_.push_back({Ref<Behaviour>(target), std::string(operation), due, interval, nextOrder_++});
}

void DelayedCalls::cancelAll(const Behaviour& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.target.get() == &target; });
}

void DelayedCalls::cancel(const Behaviour& target, std::string_view operation) {
  std::erase_if(calls_, [&](const Call& c) { return c.target.get() == &target && c.operation == operation; });
}

bool DelayedCalls::pending(const Behaviour& target, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target.get() == &target && c.operation == operation; });
}

void DelayedCalls::fireDue(double now) {
  std::uint64_t horizon = nextOrder_;  // calls scheduled from here on wait a frame
  for (;;) {
    // The earliest due call that existed when firing began.
    auto best = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->order >= horizon || it->due > now + 1e-9) continue;
      if (best == calls_.end() || it->due < best->due || (it->due == best->due && it->order < best->order)) best = it;
    }
    if (best == calls_.end()) return;
    Call call = *best;
    if (call.interval >= 0) {
      best->due += std::max(call.interval, 1e-3);
      best->order = nextOrder_++;  // the repeat counts as newly scheduled
    } else {
      calls_.erase(best);
    }
    if (Behaviour* b = call.target.get())
      if (!b->object().beingDestroyed()) b->callOperation(call.operation);
  }
}

void DelayedCalls::prune() {
  std::erase_if(calls_, [](const Call& c) { return !c.target; });
}

}  // namespace engine
