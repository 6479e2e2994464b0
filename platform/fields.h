// Declared fields. Each behaviour and engine component lists its fields once, in
// declaration order, by calling a FieldVisitor on each of them. The same list serves the
// script protocol's `inspect` and field paths, the re-targeting of references inside
// copied templates, the check that every reference a scene sets is really set, and the
// scene files (platform/scene_file.h), which write and read a scene through it.
//
// Kinds of field: plain values, references into the scene (Ref), assets (meshes,
// materials, textures, clips: shared pointers a file names), lists of any of these, and
// groups: a struct with a `fields(FieldVisitor&)` of its own (a widget's layout, a
// button's handlers).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

enum class AssetKind { Mesh, Material, Texture, Clip, TriangleMesh };

// Says which kind an asset type is; specialised next to each asset type.
template <class T>
struct AssetTraits;

// An asset a field holds, seen without its type: the kind says what `get` and `set` hold.
class AssetField {
 public:
  virtual AssetKind kind() const = 0;
  virtual std::shared_ptr<const void> get() const = 0;
  // `asset` must be of the field's kind (or null).
  virtual void set(std::shared_ptr<const void> asset) = 0;
  // The asset's name; empty when the field holds none.
  virtual std::string name() const = 0;

 protected:
  ~AssetField() = default;
};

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
  // Returns how many elements the list is to have: a writer keeps `size`, a reader says
  // how many it has, and the list is resized to that before its elements are visited.
  virtual std::size_t beginArray(std::size_t size) = 0;
  virtual void endArray() = 0;
  // A group's own fields are visited between these.
  virtual void beginGroup() {}
  virtual void endGroup() {}
  virtual void value(bool& v) = 0;
  virtual void value(int& v) = 0;
  virtual void value(float& v) = 0;
  virtual void value(std::string& v) = 0;
  virtual void value(Vec2& v) = 0;
  virtual void value(Vec3& v) = 0;
  virtual void value(Color& v) = 0;
  virtual void value(RefBase& v) = 0;
  virtual void value(AssetField& v) = 0;

 private:
  template <class T>
  class AssetOf final : public AssetField {
   public:
    explicit AssetOf(std::shared_ptr<T>& p) : p_(p) {}
    AssetKind kind() const override { return AssetTraits<std::remove_const_t<T>>::kind; }
    std::shared_ptr<const void> get() const override { return p_; }
    void set(std::shared_ptr<const void> a) override {
      p_ = std::const_pointer_cast<T>(std::static_pointer_cast<const std::remove_const_t<T>>(a));
    }
    std::string name() const override { return p_ ? p_->name : std::string(); }

   private:
    std::shared_ptr<T>& p_;
  };

  void visit(bool& v) { value(v); }
  void visit(int& v) { value(v); }
  void visit(float& v) { value(v); }
  void visit(std::string& v) { value(v); }
  void visit(Vec2& v) { value(v); }
  void visit(Vec3& v) { value(v); }
  void visit(Color& v) { value(v); }
  template <class T>
  requires std::is_base_of_v<RefBase, T>
  void visit(T& v) { value(static_cast<RefBase&>(v)); }
  template <class T>
  void visit(std::shared_ptr<T>& p) {
    AssetOf<T> a(p);
    value(static_cast<AssetField&>(a));
  }
  template <class E>
  requires std::is_enum_v<E>
  void visit(E& v) {
    int i = static_cast<int>(v);
    value(i);
    v = static_cast<E>(i);
  }
  template <class G>
  requires requires(G& g, FieldVisitor& fv) { g.fields(fv); }
  void visit(G& g) {
    beginGroup();
    g.fields(*this);
    endGroup();
  }
  template <class T>
  void visit(std::vector<T>& v) {
    v.resize(beginArray(v.size()));
    for (auto& e : v) visit(e);
    endArray();
  }
};

}  // namespace engine
