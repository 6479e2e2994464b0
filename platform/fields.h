// Declared fields. Each behaviour lists its fields once, in declaration order, by calling
// a FieldVisitor on each of them. The same list serves the script protocol's `inspect`
// and field paths, the re-targeting of references inside copied templates, and the
// check that every reference a scene sets is really set.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  template <class T>
  void operator()(const char* name, T& value) {
    if (!beginField(name)) return;
    visit(value);
    endField();
  }

 protected:
  // Returning false skips the field (a visitor looking for one name skips the rest).
  virtual bool beginField(const char* name) = 0;
  virtual void endField() {}
  virtual void beginArray(std::size_t size) = 0;
  virtual void endArray() = 0;
  virtual void value(bool& v) = 0;
  virtual void value(int& v) = 0;
  virtual void value(float& v) = 0;
  virtual void value(std::string& v) = 0;
  virtual void value(Vec3& v) = 0;
  virtual void value(Color& v) = 0;
  virtual void value(RefBase& v) = 0;

 private:
  void visit(bool& v) { value(v); }
  void visit(int& v) { value(v); }
  void visit(float& v) { value(v); }
  void visit(std::string& v) { value(v); }
  void visit(Vec3& v) { value(v); }
  void visit(Color& v) { value(v); }
  template <class T>
  requires std::is_base_of_v<RefBase, T>
  void visit(T& v) { value(static_cast<RefBase&>(v)); }
  template <class E>
  requires std::is_enum_v<E>
  void visit(E& v) {
    int i = static_cast<int>(v);
    value(i);
    v = static_cast<E>(i);
  }
  template <class T>
  void visit(std::vector<T>& v) {
    beginArray(v.size());
    for (auto& e : v) visit(e);
    endArray();
  }
};

}  // namespace engine
