// Field visitors over the declared fields of a component.
#include "platform/field_tools.h"

#include <cmath>

#include "platform/json_field_builder.h"

namespace engine {

// A null pointer fails both casts and comes back as null, so callers can pass a reference's target
// unchecked.
SceneObject* asSceneObject(Object* o) {
  if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->object();
  return nullptr;
}

namespace {

// NaN becomes null here as well, since isfinite rejects it along with the infinities.
nlohmann::ordered_json number(float f) {
  if (!std::isfinite(f)) return nullptr;  // JSON has no infinities
  return f;
}

// The inspector's view of a component's fields: objects and assets by name.
class JsonVisitor final : public JsonFieldBuilder {
 protected:
  void value(bool& v) override { put(v); }
  // Enum fields arrive here too: FieldVisitor casts them to int first, so they show as numbers.
  void value(int& v) override { put(v); }
  void value(float& v) override { put(number(v)); }
  void value(std::string& v) override { put(v); }
  void value(Vec2& v) override { put({number(v.x), number(v.y)}); }
  void value(Vec3& v) override { put({number(v.x), number(v.y), number(v.z)}); }
  void value(Color& v) override { put({v.r, v.g, v.b, v.a}); }
  void value(RefBase& r) override {
    // A reference to a component shows the name of the object that owns it; one without a target
    // shows null.
    SceneObject* o = asSceneObject(r.target());
    put(o ? nlohmann::ordered_json(o->name()) : nlohmann::ordered_json());
  }
  void value(AssetField& a) override {
    std::string n = a.name();
    put(a.get() ? nlohmann::ordered_json(n) : nlohmann::ordered_json());
  }
};

// Finds one reference field, or one element of a reference array.
class RefFinder final : public FieldVisitor {
 public:
  RefFinder(std::string_view name, std::optional<std::size_t> index) : name_(name), index_(index) {}
  bool found = false, isRef = false, inRange = false;
  std::size_t size = 0;
  Object* target = nullptr;

 protected:
  // Only the component's own field names can match. A group under another name is skipped whole,
  // and once a name has matched, the fields inside a matched group are refused, so a group ends up
  // as "not a reference".
  bool beginField(const char* name) override {
    if (found || name_ != name) return false;
    found = true;
    return true;
  }
  std::size_t beginArray(std::size_t n) override {
    ++depth_;
    if (depth_ == 1) size = n, pos_ = 0;
    // The list is resized to the returned count, so returning n unchanged is what keeps a lookup
    // from altering the component.
    return n;
  }
  void endArray() override { --depth_; }
  void value(bool&) override { step(); }
  void value(int&) override { step(); }
  void value(float&) override { step(); }
  void value(std::string&) override { step(); }
  void value(Vec2&) override { step(); }
  void value(Vec3&) override { step(); }
  void value(Color&) override { step(); }
  void value(AssetField&) override { step(); }
  void value(RefBase& r) override {
    // Compare before stepping, while pos_ is still this element's own index: for index 2, two
    // earlier elements have stepped pos_ from 0 to 2.
    if (matches()) {
      isRef = true;
      inRange = true;
      target = r.target();
    }
    step();
  }

 private:
  bool matches() const {
    // Without an index only a reference outside any list matches, so a whole list is never taken
    // for its first element.
    if (!index_) return depth_ == 0;
    return depth_ == 1 && pos_ == *index_;
  }
  void step() {
    if (depth_ == 1) ++pos_;
  }
  std::string name_;
  std::optional<std::size_t> index_;
  int depth_ = 0;
  std::size_t pos_ = 0;
};

// A group counts as one element of its list; an empty reference inside it is named by
// the list's field and the group's place.
class EmptyFinder final : public FieldVisitor {
 public:
  std::vector<std::string> empty;

 protected:
  bool beginField(const char* name) override {
    // Inside a group the outer name, position and depth stay as they are, because the report names
    // the list's field and not the group's.
    if (groups_ > 0) return true;
    name_ = name;
    pos_ = 0;
    depth_ = 0;
    return true;
  }
  std::size_t beginArray(std::size_t n) override {
    if (groups_ == 0) ++depth_;
    return n;
  }
  void endArray() override {
    if (groups_ == 0) --depth_;
  }
  void beginGroup() override { ++groups_; }
  void endGroup() override {
    // Closing the outermost group moves on by one element, however many fields it held. An empty
    // reference in the second group of a list `items` is reported as "items[1]", and two in that
    // group give the same entry twice.
    if (--groups_ == 0) ++pos_;
  }
  void value(bool&) override { step(); }
  void value(int&) override { step(); }
  void value(float&) override { step(); }
  void value(std::string&) override { step(); }
  void value(Vec2&) override { step(); }
  void value(Vec3&) override { step(); }
  void value(Color&) override { step(); }
  // Assets only advance the position; one that is not set is not reported.
  void value(AssetField&) override { step(); }
  void value(RefBase& r) override {
    if (r.empty()) empty.push_back(depth_ ? name_ + "[" + std::to_string(pos_) + "]" : name_);
    step();
  }

 private:
  void step() {
    if (groups_ == 0) ++pos_;
  }
  std::string name_;
  int depth_ = 0;
  int groups_ = 0;
  std::size_t pos_ = 0;
};

}  // namespace

nlohmann::ordered_json fieldsToJson(Component& c) {
  JsonVisitor v;
  c.fields(v);
  return v.take();
}

SceneObject* objectInField(Component& c, std::string_view field, std::optional<std::size_t> index, std::string& error) {
  RefFinder f(field, index);
  c.fields(f);
  if (!f.found) {
    error = "no field '" + std::string(field) + "'";
    return nullptr;
  }
  // This runs before the reference check, so an index on a field that is no list reports a size of
  // 0, as an empty list does.
  if (index && *index >= f.size) {
    error = "index " + std::to_string(*index) + " is out of range (" + std::string(field) + " has " +
            std::to_string(f.size) + ")";
    return nullptr;
  }
  if (!f.isRef) {
    error = "field '" + std::string(field) + "' is not a reference" + (index ? " array" : "");
    return nullptr;
  }
  SceneObject* o = asSceneObject(f.target);
  if (!o) error = "field '" + std::string(field) + "' refers to nothing";
  return o;
}

std::vector<std::string> emptyReferences(Component& c) {
  EmptyFinder f;
  c.fields(f);
  return f.empty;
}

}  // namespace engine
