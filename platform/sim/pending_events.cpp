// The simulated SDKs' queue of due answers (see pending_events.h).
#include "platform/sim/pending_events.h"

#include <algorithm>
#include <utility>

namespace engine {

void PendingEvents::schedule(double delaySeconds, Event event) {
  entries_.push_back({now_ + std::max(0.0, delaySeconds), nextOrder_++, std::move(event)});
}

void PendingEvents::deliverDue(double now) {
  if (delivering_) return;
  if (!started_) {
    // Everything scheduled so far was timed from 0; the first pump is where time begins.
    for (auto& e : entries_) e.due += now;
    started_ = true;
  }
  now_ = std::max(now_, now);

  // Take the due events out first: an event may schedule more or clear the queue.
  std::vector<Entry> due;
  auto notDue = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.due <= now_; });
  due.assign(std::make_move_iterator(entries_.begin()), std::make_move_iterator(notDue));
  entries_.erase(entries_.begin(), notDue);
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });

  delivering_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{delivering_};
  for (auto& e : due) e.event();
}

}  // namespace engine
