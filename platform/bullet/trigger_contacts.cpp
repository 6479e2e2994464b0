// Reading trigger contacts from the contact manifolds and diffing them.
//
// A manifold joins two collision objects. An object of our own collider stands for that
// collider; a body's object stands for one of the colliders of its compound, which the
// contact point names by child index. Pairs of colliders that move with the same body
// are not contacts.
#include "platform/bullet/trigger_contacts.h"

#include <algorithm>
#include <iterator>

namespace engine::bullet {

namespace {

// The collider that the manifold's side `object` stands for at child `index`, or null.
ColliderRecord* colliderOf(const btCollisionObject* object, int index) {
  switch (object->getUserIndex()) {
    case kOwnCollider: return static_cast<ColliderRecord*>(static_cast<PhysicsRecord*>(object->getUserPointer()));
    case kBodyObject: {
      auto* body = static_cast<BodyRecord*>(static_cast<PhysicsRecord*>(object->getUserPointer()));
      if (index < 0 || index >= static_cast<int>(body->children.size())) return nullptr;
      return body->children[static_cast<std::size_t>(index)];
    }
    default: return nullptr;
  }
}

bool mayBeTrigger(const btCollisionObject* o) {
  return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

}  // namespace

void TriggerContacts::update(btDispatcher& dispatcher, std::vector<Pair>& began, std::vector<Pair>& ended) {
  scratch_.clear();
  int n = dispatcher.getNumManifolds();
  for (int m = 0; m < n; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    if (!mayBeTrigger(o0) && !mayBeTrigger(o1)) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > 0) continue;
      ColliderRecord* c0 = colliderOf(o0, pt.m_index0);
      ColliderRecord* c1 = colliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (!c0->isTrigger() && !c1->isTrigger()) continue;
      if (c0->body && c0->body == c1->body) continue;
      if (c0->id > c1->id) std::swap(c0, c1);
      scratch_.push_back({keyOf(c0->id, c1->id), c0, c1});
    }
  }
  std::sort(scratch_.begin(), scratch_.end());
  scratch_.erase(
      std::unique(scratch_.begin(), scratch_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
      scratch_.end());
  began.clear();
  ended.clear();
  std::set_difference(scratch_.begin(), scratch_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(began));
  std::set_difference(pairs_.begin(), pairs_.end(), scratch_.begin(), scratch_.end(), std::back_inserter(ended));
  std::swap(pairs_, scratch_);
}

bool TriggerContacts::contains(std::uint64_t key) const {
  Pair probe;
  probe.key = key;
  return std::binary_search(pairs_.begin(), pairs_.end(), probe);
}

std::vector<TriggerContacts::Pair> TriggerContacts::forget(const ColliderRecord* r) {
  std::vector<Pair> gone;
  auto keep = std::stable_partition(pairs_.begin(), pairs_.end(), [r](const Pair& p) { return p.a != r && p.b != r; });
  gone.assign(keep, pairs_.end());
  pairs_.erase(keep, pairs_.end());
  return gone;
}

}  // namespace engine::bullet
