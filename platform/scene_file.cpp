// The scene file's writer and reader: two field visitors over the same declared fields,
// one turning them into JSON, one filling them from it (docs/scene_files.md).
#include "platform/scene_file.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/component_registry.h"
#include "platform/json_field_builder.h"
#include "platform/number_text.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
// checkStructure refuses a file unless both constants match exactly, so changing either one makes
// the files already written unreadable.
constexpr const char* kFormat = "curbside-scene";
constexpr int kVersion = 1;

// A float as the shortest decimal that reads back to it (0.1f is written 0.1).
Json number(float f) {
  // JSON has no NaN or infinity, so such a float is written as null. readFloat turns null back
  // into NaN, which means an infinity returns as NaN.
  if (!std::isfinite(f)) return nullptr;
  // The text is parsed to the double nearest the short decimal. Widening the float directly would
  // give 0.1f as 0.10000000149011612 in the file.
  return std::strtod(shortestText(f).c_str(), nullptr);
}

// Flattens a list of small structs into one JSON list, so two Vec3 become six numbers. `at` gives
// the address of an element's first float, and the other per - 1 floats must follow it directly in
// memory.
template <class T>
Json floats(const std::vector<T>& list, int per, const float* (*at)(const T&)) {
  Json out = Json::array();
  for (const T& e : list)
    for (int i = 0; i < per; ++i) out.push_back(number(at(e)[i]));
  return out;
}

Json vec3(Vec3 v) { return {number(v.x), number(v.y), number(v.z)}; }
Json color(Color c) { return {number(c.r), number(c.g), number(c.b), number(c.a)}; }

// ---- Writing ----

class Writer final : public JsonFieldBuilder {
 public:
  // The ids, the asset tables and the problem list belong to the caller and must outlive the
  // writer. The ids must be complete before the first write, while the asset tables fill up as
  // components are written.
  Writer(const std::unordered_map<const Object*, Json>& ids, Json& assets, std::vector<std::string>& problems)
      : ids_(ids), assets_(assets), problems_(problems) {}

  // Lets the component's field list call back into the value() overloads below, then takes the
  // JSON they built. One writer serves the whole scene, because keys_ has to remember the assets
  // that earlier components already put in the tables.
  Json write(Component& c, const std::string& where) {
    where_ = where;
    start();
    c.fields(*this);
    return take();
  }

 protected:
  void value(bool& v) override { put(v); }
  void value(int& v) override { put(v); }
  void value(float& v) override { put(number(v)); }
  void value(std::string& v) override { put(v); }
  void value(Vec2& v) override { put({number(v.x), number(v.y)}); }
  void value(Vec3& v) override { put(vec3(v)); }
  void value(Color& v) override { put(color(v)); }
  // An object or component in the scene is written as its id, for example {"object": 3,
  // "component": 1}. A target that is not among the ids is reported and written as null, so the
  // rest of the component is still written.
  void value(RefBase& r) override {
    Object* o = r.target();
    if (!o) return put(nullptr);
    auto it = ids_.find(o);
    if (it == ids_.end()) {
      std::string path = where_;
      // Adds the names of the fields now open, giving a path such as Car.Driver.target.
      for (const std::string& n : openFields()) path += "." + n;
      problems_.push_back(path + " refers to an object outside the scene");
      return put(nullptr);
    }
    put(it->second);
  }
  // Meshes, ground meshes and materials go through helpers that store the contents in the asset
  // tables and return the key to write here. Textures and clips are written by name alone. The
  // casts rely on kind() telling the true type behind the untyped pointer.
  void value(AssetField& a) override {
    if (!a.get()) return put(nullptr);
    switch (a.kind()) {
      case AssetKind::Mesh: return put(mesh(*static_cast<const Mesh*>(a.get().get())));
      case AssetKind::Material: return put(material(*static_cast<const Material*>(a.get().get())));
      case AssetKind::TriangleMesh: return put(ground(*static_cast<const TriangleMesh*>(a.get().get())));
      case AssetKind::Texture:
      case AssetKind::Clip: return put(a.name());
    }
  }

 private:
  // The key an asset has in the file's table of its kind: its name, made unique.
  template <class T>
  std::pair<std::string, bool> key(const char* table, const T* asset, const std::string& name) {
    // Assets are told apart by address, not by name. One that was met before gets its old key and
    // false, which tells the caller that its contents are already in the table.
    auto& keys = keys_[table];
    if (auto it = keys.find(asset); it != keys.end()) return {it->second, false};
    std::string k = name.empty() ? table : name;
    // Two different materials named Road get the keys "Road" and "Road#2", and a third gets
    // "Road#3". Unnamed ones take the table's name instead: "materials", then "materials#2".
    // Indexing assets_ here also creates the table, as null at first, and the caller's store turns
    // it into an object.
    for (int n = 2; assets_[table].contains(k); ++n) k = (name.empty() ? table : name) + "#" + std::to_string(n);
    keys[asset] = k;
    return {k, true};
  }
  std::string mesh(const Mesh& m) {
    // A mesh of the library is written by name without its contents. Reader::mesh looks in the
    // library when the file's table has no such name.
    if (meshLibrary().holds(&m)) return m.name;
    auto [k, fresh] = key("meshes", &m, m.name);
    if (!fresh) return k;
    Json j;
    j["positions"] = floats<Vec3>(m.positions, 3, [](const Vec3& v) { return &v.x; });
    j["normals"] = floats<Vec3>(m.normals, 3, [](const Vec3& v) { return &v.x; });
    j["uvs"] = floats<Vec2>(m.uvs, 2, [](const Vec2& v) { return &v.x; });
    j["colors"] = floats<Color>(m.colors, 4, [](const Color& c) { return &c.r; });
    j["indices"] = m.indices;
    j["keepVertices"] = m.keepVertices;
    assets_["meshes"][k] = std::move(j);
    return k;
  }
  std::string ground(const TriangleMesh& t) {
    auto [k, fresh] = key("groundMeshes", &t, t.name);
    if (!fresh) return k;
    Json j;
    j["vertices"] = floats<Vec3>(t.vertices, 3, [](const Vec3& v) { return &v.x; });
    j["indices"] = t.indices;
    assets_["groundMeshes"][k] = std::move(j);
    return k;
  }
  std::string material(const Material& m) {
    auto [k, fresh] = key("materials", &m, m.name);
    if (!fresh) return k;
    Json j;
    // The enumerator's number goes into the file, so reordering Material::Kind would change what
    // existing files mean. New kinds also affect the range check in Reader::material, which ends
    // at Sky.
    j["kind"] = static_cast<int>(m.kind);
    j["color"] = color(m.color);
    // A missing texture is written as null, which the reader takes as no texture.
    j["mainTexture"] = m.mainTexture ? Json(m.mainTexture->name) : Json();
    j["textureScale"] = {number(m.textureScale.x), number(m.textureScale.y)};
    j["emissionColor"] = color(m.emissionColor);
    j["emissionMap"] = m.emissionMap ? Json(m.emissionMap->name) : Json();
    j["floats"] = Json::object();
    for (auto& [name, f] : m.floats()) j["floats"][name] = number(f);
    j["colors"] = Json::object();
    for (auto& [name, c] : m.colors()) j["colors"][name] = color(c);
    j["keywords"] = Json::array();
    for (auto& w : m.keywords()) j["keywords"].push_back(w);
    assets_["materials"][k] = std::move(j);
    return k;
  }
  const std::unordered_map<const Object*, Json>& ids_;
  Json& assets_;
  std::vector<std::string>& problems_;
  // Table name first, then asset address, giving the key used in the file. The address is untyped
  // so that one map can serve meshes, ground meshes and materials.
  std::map<std::string, std::unordered_map<const void*, std::string>> keys_;
  std::string where_;
};

// Lists an object before its children, so a parent's place in the list is lower than that of its
// descendants. checkStructure and readScene depend on that order. An object being destroyed is
// left out together with its whole subtree.
void walk(SceneObject& o, std::vector<SceneObject*>& out) {
  if (o.beingDestroyed()) return;
  out.push_back(&o);
  for (SceneObject* c : o.children()) walk(*c, out);
}

// ---- Reading ----

const nlohmann::json kNothing;

// Follows a component's field list through the JSON with a stack of frames: fields, lists and
// groups push a frame when they begin and pop it when they end. Each value() overload asks take()
// for its JSON, and on a wrong type it reports the path and leaves the field as it was.
class Reader final : public FieldVisitor {
 public:
  Reader(const std::vector<SceneObject*>& objects, const nlohmann::json& assets, std::vector<std::string>& problems)
      : objects_(objects), assets_(assets), problems_(problems) {}

  // Starts a fresh stack whose bottom frame is the component's "fields" object, where beginField
  // looks up the top-level names.
  void read(Component& c, const nlohmann::json& fields, const std::string& where) {
    where_ = where;
    frames_.assign(1, {&fields, false, 0});
    c.fields(*this);
  }

 protected:
  // A name missing from the file gives false with nothing pushed, so no problem is reported for
  // it. endField pops both stacks and therefore belongs only to a beginField that returned true.
  bool beginField(const char* name) override {
    const nlohmann::json* group = frames_.back().node;
    if (!group->is_object() || !group->contains(name)) return false;
    names_.push_back(name);
    frames_.push_back({&(*group)[name], false, 0});
    return true;
  }
  void endField() override {
    frames_.pop_back();
    names_.pop_back();
  }
  // The length comes from the file and the one passed in is ignored. If the JSON is not a list, an
  // empty frame is pushed all the same, because endArray pops one in either case.
  std::size_t beginArray(std::size_t) override {
    const nlohmann::json& a = take();
    if (!a.is_array()) {
      wrong("a list");
      frames_.push_back({&kNothing, true, 0});
      return 0;
    }
    frames_.push_back({&a, true, 0});
    return a.size();
  }
  void endArray() override { frames_.pop_back(); }
  // A value that is not an object is reported once and pushed anyway to keep the stack balanced.
  // beginField then returns false for the names inside it.
  void beginGroup() override {
    const nlohmann::json& g = take();
    if (!g.is_object()) wrong("a group");
    frames_.push_back({&g, false, 0});
  }
  void endGroup() override { frames_.pop_back(); }
  void value(bool& v) override {
    const auto& j = take();
    if (j.is_boolean()) v = j.get<bool>();
    else wrong("true or false");
  }
  void value(int& v) override {
    const auto& j = take();
    // True for signed and unsigned integers. A number written with a fraction, such as 5.0, is a
    // float to the JSON library and is refused.
    if (j.is_number_integer()) v = j.get<int>();
    else wrong("a whole number");
  }
  void value(float& v) override { v = readFloat(take(), v); }
  void value(std::string& v) override {
    const auto& j = take();
    if (j.is_string()) v = j.get<std::string>();
    else wrong("a string");
  }
  void value(Vec2& v) override {
    const auto& j = take();
    if (!isNumbers(j, 2)) return wrong("two numbers");
    v = {readFloat(j[0], v.x), readFloat(j[1], v.y)};
  }
  void value(Vec3& v) override { readVec3(take(), v); }
  void value(Color& v) override { readColor(take(), v); }
  // Null clears the reference, whereas a field missing from the file never gets here and keeps its
  // target. readScene makes all objects before reading fields, so an id may point to an object
  // later in the file.
  void value(RefBase& r) override {
    const auto& j = take();
    if (j.is_null()) {
      r.retarget(nullptr);
      return;
    }
    Object* o = resolve(j);
    if (!o) return wrong("an object of the file");
    // retarget returns false when the object is not of a type this reference can hold.
    if (!r.retarget(o)) wrong("an object of the kind the field refers to");
  }
  void value(AssetField& a) override {
    const auto& j = take();
    if (j.is_null()) return a.set(nullptr);
    if (!j.is_string()) return wrong("an asset's name");
    std::string name = j.get<std::string>();
    // The type is erased here so that one variable can hold any kind of asset. a.set() gets the
    // right type because the switch picks the loader by the field's own kind.
    std::shared_ptr<const void> found;
    switch (a.kind()) {
      case AssetKind::Mesh: found = mesh(name); break;
      case AssetKind::Material: found = material(name); break;
      case AssetKind::TriangleMesh: found = ground(name); break;
      case AssetKind::Texture: found = loadTexture(name); break;
      case AssetKind::Clip: found = findClip(name); break;
    }
    if (!found) return wrong("the name of an asset the file or the game has");
    a.set(found);
  }

 private:
  // One level of nesting. With `array` set, `node` is a list and `next` is the index of the
  // element to hand out; otherwise `node` is itself the value and `next` is unused.
  struct Frame {
    const nlohmann::json* node;
    bool array;
    std::size_t next;
  };
  // Gives the JSON for the value being visited. Within a list each call moves on by one element,
  // so it must be called exactly once per value. Past the end it gives null rather than indexing
  // out of range.
  const nlohmann::json& take() {
    Frame& f = frames_.back();
    if (!f.array) return *f.node;
    if (f.next >= f.node->size()) return kNothing;
    return (*f.node)[f.next++];
  }
  void wrong(const char* expected) {
    std::string path = where_;
    // names_ holds field names but no list positions, so a bad element is reported under its
    // list's name, for example "Car.Driver.speeds is not a number".
    for (const std::string& n : names_) path += "." + n;
    problems_.push_back(path + " is not " + expected);
  }
  // Nulls count as numbers here because number() writes them for values that were not finite. With
  // this check done first, readFloat cannot report a problem for the elements.
  static bool isNumbers(const nlohmann::json& j, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (const auto& e : j)
      if (!e.is_number() && !e.is_null()) return false;
    return true;
  }
  float readFloat(const nlohmann::json& j, float otherwise) {
    if (j.is_number()) return j.get<float>();
    if (j.is_null()) return NAN;  // written for a value that was not finite
    wrong("a number");
    return otherwise;
  }
  void readVec3(const nlohmann::json& j, Vec3& v) {
    if (!isNumbers(j, 3)) return wrong("three numbers");
    v = {readFloat(j[0], v.x), readFloat(j[1], v.y), readFloat(j[2], v.z)};
  }
  void readColor(const nlohmann::json& j, Color& c) {
    if (!isNumbers(j, 4)) return wrong("four numbers");
    c = {readFloat(j[0], c.r), readFloat(j[1], c.g), readFloat(j[2], c.b), readFloat(j[3], c.a)};
  }
  // Turns an id back into a pointer, or null if it is malformed or out of range. {"object": 3}
  // gives the fourth object, and adding "component": 1 gives that object's second component. The
  // unsigned tests refuse negative and fractional ids before they are used as an index.
  Object* resolve(const nlohmann::json& j) const {
    if (!j.is_object() || !j.contains("object") || !j["object"].is_number_unsigned()) return nullptr;
    auto id = j["object"].get<std::size_t>();
    if (id >= objects_.size()) return nullptr;
    SceneObject* o = objects_[id];
    if (!j.contains("component")) return o;
    if (!j["component"].is_number_unsigned()) return nullptr;
    auto k = j["component"].get<std::size_t>();
    return k < o->components().size() ? o->components()[k].get() : nullptr;
  }
  // Rebuilds the structs that floats() flattened. The length must be a multiple of `per`: 7
  // numbers in threes are reported and give an empty list. An empty list passes, as 0 % per is 0.
  template <class T>
  std::vector<T> list(const nlohmann::json& j, const char* field, std::size_t per) {
    std::vector<T> out;
    if (!j.contains(field) || !j[field].is_array() || j[field].size() % per != 0) {
      problems_.push_back(std::string("asset ") + field + " is not a list of numbers in " + std::to_string(per) + "s");
      return out;
    }
    const auto& a = j[field];
    out.resize(a.size() / per);
    for (std::size_t i = 0; i < out.size(); ++i) {
      // Writes straight into the struct's floats, so T must be exactly `per` floats without
      // padding. With per = 3, number 4 of the file lands at i = 1, k = 1, the y of the second
      // Vec3.
      float* f = reinterpret_cast<float*>(&out[i]);
      for (std::size_t k = 0; k < per; ++k) f[k] = a[i * per + k].is_number() ? a[i * per + k].get<float>() : NAN;
    }
    return out;
  }
  std::vector<std::uint32_t> indices(const nlohmann::json& j) {
    std::vector<std::uint32_t> out;
    if (!j.contains("indices") || !j["indices"].is_array()) return out;
    for (const auto& i : j["indices"])
      if (i.is_number_unsigned()) out.push_back(i.get<std::uint32_t>());
    return out;
  }
  // Finds an asset's entry in the file, or null. `assets_` may be the null constant when the file
  // has no assets, and indexing a const JSON value by a missing key is not allowed, so each level
  // is tested before it is entered.
  const nlohmann::json* table(const char* kind, const std::string& name) const {
    if (!assets_.is_object() || !assets_.contains(kind) || !assets_[kind].contains(name)) return nullptr;
    return &assets_[kind][name];
  }
  // Fields naming the same mesh share one Mesh through meshes_. The file's own table comes before
  // the library, so a mesh in the file hides a library mesh of the same name.
  std::shared_ptr<const void> mesh(const std::string& name) {
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
    const nlohmann::json* j = table("meshes", name);
    if (!j) return meshLibrary().find(name);
    auto m = std::make_shared<Mesh>(name);
    m->positions = list<Vec3>(*j, "positions", 3);
    m->normals = list<Vec3>(*j, "normals", 3);
    m->uvs = list<Vec2>(*j, "uvs", 2);
    m->colors = list<Color>(*j, "colors", 4);
    m->indices = indices(*j);
    m->keepVertices = j->value("keepVertices", true);
    // Checked before the mesh is cached or handed out, since its lists come from the file as they
    // are. The null result makes value() report the field as well, so one bad mesh gives a line
    // for itself and one for each field that names it.
    if (!m->valid()) {
      problems_.push_back("mesh " + name + " has an index past its vertices or a list of the wrong length");
      return nullptr;
    }
    m->changed();
    return meshes_[name] = m;
  }
  std::shared_ptr<const void> ground(const std::string& name) {
    if (auto it = grounds_.find(name); it != grounds_.end()) return it->second;
    const nlohmann::json* j = table("groundMeshes", name);
    if (!j) return nullptr;
    auto t = std::make_shared<TriangleMesh>();
    t->name = name;
    t->vertices = list<Vec3>(*j, "vertices", 3);
    t->indices = indices(*j);
    // The index count is tested here too, so 4 indices are refused as not being whole triangles.
    // An empty list skips the loop and is accepted.
    for (std::uint32_t i : t->indices)
      if (i >= t->vertices.size() || t->indices.size() % 3 != 0) {
        problems_.push_back("ground mesh " + name + " has an index past its vertices");
        return nullptr;
      }
    return grounds_[name] = t;
  }
  // A material is the game's material of that name, set as the file says.
  std::shared_ptr<const void> material(const std::string& name) {
    const nlohmann::json* j = table("materials", name);
    // With no entry in the file, the name alone stands for the game's material, which is left as
    // it is.
    if (!j) return sharedMaterial(name);
    int kind = j->value("kind", 0);
    if (kind < 0 || kind > static_cast<int>(Material::Kind::Sky)) kind = 0;
    MaterialRef m = sharedMaterial(name, static_cast<Material::Kind>(kind));
    // The same material is set from the file once per reader. Later fields that name it get the
    // same object back without loading its textures again.
    if (done_.count(m.get())) return m;
    done_.insert({m.get(), true});
    m->kind = static_cast<Material::Kind>(kind);
    if (j->contains("color")) readColor((*j)["color"], m->color);
    // A texture member that is missing or null gives no texture, so the two assignments below
    // clear what the material had. The colours differ: a missing one leaves the material's present
    // colour.
    auto texture = [&](const char* field) -> TextureRef {
      if (!j->contains(field) || !(*j)[field].is_string()) return nullptr;
      return loadTexture((*j)[field].get<std::string>());
    };
    m->mainTexture = texture("mainTexture");
    m->emissionMap = texture("emissionMap");
    if (j->contains("textureScale") && isNumbers((*j)["textureScale"], 2))
      m->textureScale = {readFloat((*j)["textureScale"][0], 1), readFloat((*j)["textureScale"][1], 1)};
    if (j->contains("emissionColor")) readColor((*j)["emissionColor"], m->emissionColor);
    if (j->contains("floats") && (*j)["floats"].is_object())
      for (auto& [k, f] : (*j)["floats"].items()) m->setFloat(k, readFloat(f, 0));
    if (j->contains("colors") && (*j)["colors"].is_object())
      for (auto& [k, c] : (*j)["colors"].items()) {
        // Starts from the present colour because readColor leaves it untouched when the list is
        // malformed, and setColor then stores the same value again.
        Color col = m->getColor(k);
        readColor(c, col);
        m->setColor(k, col);
      }
    if (j->contains("keywords") && (*j)["keywords"].is_array())
      for (const auto& w : (*j)["keywords"])
        if (w.is_string()) m->enableKeyword(w.get<std::string>());
    return m;
  }

  const std::vector<SceneObject*>& objects_;
  const nlohmann::json& assets_;
  std::vector<std::string>& problems_;
  std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes_;
  std::unordered_map<std::string, std::shared_ptr<const TriangleMesh>> grounds_;
  // Materials already set from the file, by address. The map serves as a set, and its value is
  // always true.
  std::unordered_map<const Material*, bool> done_;
  std::string where_;
  std::vector<std::string> names_;
  std::vector<Frame> frames_;
};

// The last argument is the rest of the sentence, for example "object 3 (Car) has a component
// without a class".
std::string describe(std::size_t id, const std::string& name, const std::string& cls) {
  return "object " + std::to_string(id) + " (" + name + ") " + cls;
}

// The structure a reader relies on: objects, their parents before them, known classes.
bool checkStructure(const nlohmann::json& file, std::vector<std::string>& problems) {
  if (!file.is_object() || file.value("format", "") != kFormat) {
    problems.push_back("not a scene file (no \"format\": \"" + std::string(kFormat) + "\")");
    return false;
  }
  if (file.value("version", 0) != kVersion) {
    problems.push_back("scene file version " + file.value("version", nlohmann::json()).dump() + " is not " +
                       std::to_string(kVersion));
    return false;
  }
  if (!file.contains("objects") || !file["objects"].is_array()) {
    problems.push_back("a scene file's \"objects\" is a list");
    return false;
  }
  // The list may already hold the caller's lines, so success is judged by whether it grew during
  // this check. The loop carries on after a problem, so that one run reports them all.
  std::size_t before = problems.size();
  const auto& objects = file["objects"];
  for (std::size_t id = 0; id < objects.size(); ++id) {
    const auto& o = objects[id];
    if (!o.is_object() || !o.contains("name") || !o["name"].is_string()) {
      problems.push_back("object " + std::to_string(id) + " has no name");
      continue;
    }
    // Requiring a lower id rules out cycles and self-parenting, and it lets readScene look up the
    // parent among the objects it has already made.
    if (o.contains("parent") && !(o["parent"].is_number_unsigned() && o["parent"].get<std::size_t>() < id))
      problems.push_back("object " + std::to_string(id) + "'s parent is not an object before it");
    if (o.contains("components") && !o["components"].is_array())
      problems.push_back("object " + std::to_string(id) + "'s components are not a list");
    else if (o.contains("components"))
      for (const auto& c : o["components"]) {
        std::string cls = c.is_object() ? c.value("class", "") : "";
        if (cls.empty()) problems.push_back(describe(id, o["name"], "has a component without a class"));
        else if (!components().known(cls))
          problems.push_back(describe(id, o["name"], "has a component of class " + cls + ", which nobody registered"));
      }
  }
  return problems.size() == before;
}

}  // namespace

Json writeScene(const Engine& e, std::vector<std::string>& problems) {
  std::vector<SceneObject*> objects;
  for (SceneObject* r : e.roots()) walk(*r, objects);
  // Ids are given to all objects and components before any field is written, so a reference can
  // point forward as well as back. An object's id is its place in the list, and a component's adds
  // its place on that object.
  std::unordered_map<const Object*, Json> ids;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    ids[objects[i]] = Json{{"object", i}};
    const auto& cs = objects[i]->components();
    for (std::size_t k = 0; k < cs.size(); ++k) ids[cs[k].get()] = Json{{"object", i}, {"component", k}};
  }
  Json file;
  file["format"] = kFormat;
  file["version"] = kVersion;
  Json assets = Json::object();
  Writer writer(ids, assets, problems);
  Json list = Json::array();
  std::unordered_map<const SceneObject*, std::size_t> index;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    SceneObject& o = *objects[i];
    index[&o] = i;
    Json j;
    j["name"] = o.name();
    // Tag, active and enabled are written only when they differ from the usual state, and the
    // reader leaves that state alone when they are missing.
    if (o.tag() != "Untagged") j["tag"] = o.tag();
    if (!o.activeSelf()) j["active"] = false;
    // at() finds the parent because walk() listed it earlier, so this loop has already indexed it.
    // "keep" is written for roots only, and readScene applies it to roots only.
    if (o.parent()) j["parent"] = index.at(o.parent());
    else if (o.persistent()) j["keep"] = true;
    Quat q = o.localRotation();
    j["position"] = vec3(o.localPosition());
    j["rotation"] = {number(q.x), number(q.y), number(q.z), number(q.w)};
    j["scale"] = vec3(o.localScale());
    Json comps = Json::array();
    for (const auto& owned : o.components()) {
      Component& c = *owned;
      std::string cls;
      // A Behaviour tells its own class name, while other components are looked up in the registry
      // by object.
      if (auto* b = dynamic_cast<const Behaviour*>(&c)) cls = b->className();
      else cls = components().nameOf(c);
      // Such a component has to be left out, because checkStructure refuses a whole file that
      // names an unknown class.
      if (cls.empty() || !components().known(cls)) {
        problems.push_back(describe(
            i, o.name(), "has a component of a class nobody registered (" + std::string(typeid(c).name()) + ")"));
        continue;
      }
      Json cj;
      cj["class"] = cls;
      if (!c.enabled()) cj["enabled"] = false;
      cj["fields"] = writer.write(c, o.name() + "." + cls);
      comps.push_back(std::move(cj));
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    list.push_back(std::move(j));
  }
  // The tables are complete only after the loop, since writer.write() fills them. Moving them
  // leaves the writer's reference on an emptied value, so nothing may be written with it after
  // this.
  if (!assets.empty()) file["assets"] = std::move(assets);
  file["objects"] = std::move(list);
  return file;
}

namespace {

// True when no element is itself a list or object, so that print() can put the whole list on one
// line.
bool plain(const Json& j) {
  for (const Json& e : j)
    if (e.is_structured()) return false;
  return true;
}

// Recursive, with two spaces per level. A position such as [0,1.5,0] goes through dump() on a
// single line, while a list of objects gets one element a line. Empty objects and lists also reach
// dump(), which prints {} or [].
void print(const Json& j, int depth, std::string& out) {
  std::string in(static_cast<std::size_t>(depth) * 2, ' ');
  if (j.is_object() && !j.empty()) {
    out += "{\n";
    std::size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
      // Wrapping the key in a Json value lets dump() add the quotes and escapes.
      out += in + "  " + Json(it.key()).dump() + ": ";
      print(it.value(), depth + 1, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += in + "}";
  } else if (j.is_array() && !j.empty() && !plain(j)) {
    out += "[\n";
    for (std::size_t i = 0; i < j.size(); ++i) {
      out += in + "  ";
      print(j[i], depth + 1, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += in + "]";
  } else {
    out += j.dump();
  }
}

}  // namespace

std::string sceneText(const Json& file) {
  std::string out;
  print(file, 0, out);
  return out + "\n";
}

bool readScene(Engine& e, const nlohmann::json& file, std::vector<std::string>& problems) {
  // Runs before anything is created. The loops below index parents, names and classes without
  // testing them again and rely on this check.
  if (!checkStructure(file, problems)) return false;
  std::size_t before = problems.size();
  const auto& list = file["objects"];
  std::vector<SceneObject*> objects;
  // First every object and component, so that references may point anywhere in the file.
  for (const auto& j : list) {
    // The parent's id is lower than this object's, so its pointer is already in `objects`.
    SceneObject* parent = j.contains("parent") ? objects[j["parent"].get<std::size_t>()] : nullptr;
    SceneObject& o = e.create(j["name"].get<std::string>(), parent);
    objects.push_back(&o);
    if (j.contains("tag") && j["tag"].is_string()) o.setTag(j["tag"].get<std::string>());
    if (j.contains("components"))
      for (const auto& c : j["components"]) components().make(c["class"].get<std::string>(), o);
  }
  // Both branches are const lvalues of the same type, so this binds a reference without copying.
  // That matters because the reader keeps the reference for its whole life.
  Reader reader(objects, file.contains("assets") ? file["assets"] : kNothing, problems);
  for (std::size_t id = 0; id < objects.size(); ++id) {
    const auto& j = list[id];
    SceneObject& o = *objects[id];
    // The object's present transform is the fallback: a part that is missing or malformed in the
    // file is set back to the value it already had.
    Vec3 p = o.localPosition(), s = o.localScale();
    Quat q = o.localRotation();
    // Missing members become null here, and the checks below pass over null silently. Any other
    // wrong shape is reported.
    nlohmann::json transform = {{"position", j.value("position", nlohmann::json())},
                                {"rotation", j.value("rotation", nlohmann::json())},
                                {"scale", j.value("scale", nlohmann::json())}};
    auto three = [&](const char* f, Vec3& v) {
      const auto& a = transform[f];
      if (a.is_array() && a.size() == 3 && a[0].is_number() && a[1].is_number() && a[2].is_number())
        v = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
      else if (!a.is_null())
        problems.push_back(describe(id, o.name(), std::string("'s ") + f + " is not three numbers"));
    };
    three("position", p);
    three("scale", s);
    const auto& r = transform["rotation"];
    if (r.is_array() && r.size() == 4 && r[0].is_number() && r[1].is_number() && r[2].is_number() && r[3].is_number())
      q = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    else if (!r.is_null()) problems.push_back(describe(id, o.name(), "'s rotation is not four numbers"));
    o.setLocalPosition(p);
    o.setLocalRotation(q);
    o.setLocalScale(s);
    if (j.contains("components")) {
      const auto& cs = j["components"];
      // Pairs the file's entries with the components by position, which follows the order in which
      // the first loop made them. The second bound stops the loop if the object has fewer
      // components than the file lists.
      for (std::size_t k = 0; k < cs.size() && k < o.components().size(); ++k) {
        Component& c = *o.components()[k];
        if (cs[k].contains("fields"))
          reader.read(c, cs[k]["fields"], o.name() + "." + cs[k]["class"].get<std::string>());
        if (cs[k].contains("enabled") && cs[k]["enabled"].is_boolean()) c.setEnabled(cs[k]["enabled"].get<bool>());
      }
    }
    if (j.contains("active") && j["active"].is_boolean()) o.setActive(j["active"].get<bool>());
    if (!o.parent() && j.value("keep", false)) e.keepAcrossLoads(o);
  }
  // Unlike a failed structure check, a false here leaves the objects in the engine, with the bad
  // fields at their earlier values.
  return problems.size() == before;
}

SceneBuilder sceneFromFile(std::string path) {
  // The builder runs after this function has returned, so it owns its copy of the path.
  return [path = std::move(path)](Engine& e) {
    std::ifstream in(assetPath(path), std::ios::binary);
    std::vector<std::string> problems;
    if (!in) {
      e.log().error("Scene file " + path + " cannot be read");
      return;
    }
    // The false turns exceptions off: bad JSON gives a discarded value, which the next test
    // catches.
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded()) {
      e.log().error("Scene file " + path + " is not JSON");
      return;
    }
    readScene(e, file, problems);
    for (const std::string& p : problems) e.log().error("Scene file " + path + ": " + p);
  };
}

}  // namespace engine
