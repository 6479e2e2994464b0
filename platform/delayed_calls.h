// Named delayed calls: a behaviour's public operation, by its literal name, called after
// a delay on the game clock and optionally again at an interval. Calls are kept by a
// Ref to their behaviour, so a destroyed behaviour's calls simply stop firing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.h"

namespace engine {

class Behaviour;

class DelayedCalls {
 public:
  void schedule(Behaviour& target, std::string_view operation, double due, double interval);
  void cancelAll(const Behaviour& target);
  void cancel(const Behaviour& target, std::string_view operation);
  bool pending(const Behaviour& target, std::string_view operation) const;
  // Fires every call due at `now` (earliest first, ties in scheduling order). Calls
  // scheduled while firing wait for the next frame even if already due.
  void fireDue(double now);
  // Drops calls whose behaviour is gone.
  void prune();
  std::size_t size() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Behaviour> target;
    std::string operation;
    double due;
    double interval;  // < 0: fires once
    std::uint64_t order;
  };
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
