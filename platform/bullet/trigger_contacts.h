// The set of trigger contacts: pairs of colliders, at least one a trigger, whose shapes
// overlap. Each step the set is read again from Bullet's contact manifolds (a manifold
// point at distance <= 0 means the shapes overlap; the broadphase alone only knows that
// bounding boxes do) and compared with the last step's set, which gives the pairs that
// began and the pairs that ended. Pairs are kept sorted by their colliders' ids.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/physics_records.h"

namespace engine::bullet {

class TriggerContacts {
 public:
  struct Pair {
    std::uint64_t key = 0;        // lower id in the high half
    ColliderRecord* a = nullptr;  // the one with the lower id
    ColliderRecord* b = nullptr;
    friend bool operator<(const Pair& x, const Pair& y) { return x.key < y.key; }
  };

  // Reads the overlapping pairs from `dispatcher` and returns, through the two lists,
  // which began and which ended since the last update. `current()` is the new set.
  void update(btDispatcher& dispatcher, std::vector<Pair>& began, std::vector<Pair>& ended);
  const std::vector<Pair>& current() const { return pairs_; }
  bool contains(std::uint64_t key) const;
  // Takes every pair of `r` out of the set (it is leaving the world) and returns them.
  std::vector<Pair> forget(const ColliderRecord* r);
  // Takes every pair out of the set and returns them.
  std::vector<Pair> forgetAll() { return std::exchange(pairs_, {}); }

  static std::uint64_t keyOf(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

 private:
  std::vector<Pair> pairs_;
  std::vector<Pair> scratch_;
};

}  // namespace engine::bullet
