// Handles that never dangle. Every scene object and component is an `Object` with a
// slot in one process-wide registry and a serial number that is never reused. A `Ref`
// remembers the slot and the serial; once its object is destroyed the serials differ
// and the reference reads as empty, so stale references are harmless.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  // A copy is a new object with its own identity.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

  std::uint32_t slot() const { return slot_; }
  std::uint64_t serial() const { return serial_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
};

namespace registry {
// The live object in `slot` if its serial still matches, else nullptr.
Object* resolve(std::uint32_t slot, std::uint64_t serial);
std::size_t liveCount();
}  // namespace registry

// The untyped part of a reference; field visitors see references through it.
class RefBase {
 public:
  Object* target() const { return serial_ ? registry::resolve(slot_, serial_) : nullptr; }
  bool empty() const { return target() == nullptr; }
  // Points the reference at `o` if it is of the referenced kind (or clears it for nullptr).
  bool retarget(Object* o) {
    if (o && !accepts(o)) return false;
    set(o);
    return true;
  }
  virtual bool accepts(const Object* o) const = 0;

 protected:
  RefBase() = default;
  RefBase(const RefBase&) = default;
  RefBase& operator=(const RefBase&) = default;
  ~RefBase() = default;
  void set(const Object* o) {
    slot_ = o ? o->slot() : 0;
    serial_ = o ? o->serial() : 0;
  }
  friend bool sameTarget(const RefBase& a, const RefBase& b) { return a.target() == b.target(); }

 private:
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
};

template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { set(p); }
  Ref(T& p) { set(&p); }
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) { set(other.get()); }

  // The referenced object, or nullptr once it has been destroyed.
  T* get() const { return static_cast<T*>(target()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool accepts(const Object* o) const override { return dynamic_cast<const T*>(o) != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace engine
