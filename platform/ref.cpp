// The process-wide object registry behind Ref: a slot table with a free list.
// Serial numbers only grow, so a slot reused by a new object never matches an old Ref.
#include "platform/ref.h"

#include <vector>

#include "platform/assert.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint64_t serial = 0;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: it marks an empty reference
  std::vector<std::uint32_t> freeSlots;
  std::uint64_t nextSerial = 1;
  std::size_t live = 0;
};

Registry& reg() {
  static Registry* r = new Registry;  // outlives every static that might hold objects
  return *r;
}

}  // namespace

Object::Object() {
  Registry& r = reg();
  if (!r.freeSlots.empty()) {
    slot_ = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  serial_ = r.nextSerial++;
  CURBSIDE_ASSERT(!r.slots[slot_].object, "a free slot holds no object");
  r.slots[slot_] = {this, serial_};
  ++r.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  Registry& r = reg();
  CURBSIDE_ASSERT(r.slots[slot_].object == this && r.slots[slot_].serial == serial_,
                  "an object's slot holds it, with its serial, until it goes");
  r.slots[slot_] = {};
  r.freeSlots.push_back(slot_);
  --r.live;
}

namespace registry {
Object* resolve(std::uint32_t slot, std::uint64_t serial) {
  Registry& r = reg();
  if (slot >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[slot];
  CURBSIDE_ASSERT(s.serial != serial || s.object, "a slot with a live serial holds its object");
  return s.serial == serial ? s.object : nullptr;
}
std::size_t liveCount() { return reg().live; }
}  // namespace registry

}  // namespace engine
