// The answers a simulated SDK owes the game, each with the moment it is due.
//
// The simulations never answer inside the call that asked: they schedule the answer
// here, and the engine pumps the queue once per frame on the main thread with its
// unscaled clock. Events come out in order of due time, then of scheduling; an event
// scheduled while the queue is being pumped waits for a later pump, so one pump can
// never run forever.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class PendingEvents {
 public:
  using Event = std::function<void()>;

  // Due `delaySeconds` after the latest pump (a delay of 0 means "at the next pump").
  // Before the first pump, delays count from that first pump.
  void schedule(double delaySeconds, Event event);

  // Runs every event due at `now` that was scheduled before this call. A pump from
  // inside an event does nothing.
  void deliverDue(double now);

  // The clock of the latest pump.
  double now() const { return now_; }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    double due;
    std::uint64_t order;
    Event event;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
  double now_ = 0;
  bool started_ = false;
  bool delivering_ = false;
};

}  // namespace engine
