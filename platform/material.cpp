// Materials: colour, textures, named float and colour properties and keywords, and the
// process-wide library of shared materials by name.
#include <unordered_map>

#include "platform/render.h"

namespace engine {

// Keeps a material's optional settings in lookup tables keyed by name and hands out shared
// materials. A setter copies its key and replaces an earlier value; a getter falls back on the
// caller's default and adds nothing.
Material::Material(std::string n, Kind k) : name(std::move(n)), kind(k) {}

float Material::getFloat(std::string_view property, float otherwise) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? otherwise : it->second;
}

// Tells a property that was never set from one whose value happens to equal the caller's default.
bool Material::hasFloat(std::string_view property) const { return floats_.contains(property); }

void Material::setFloat(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

Color Material::getColor(std::string_view property, Color otherwise) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? otherwise : it->second;
}

void Material::setColor(std::string_view property, Color value) {
  colors_.insert_or_assign(std::string(property), value);
}

void Material::enableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }

void Material::disableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::isKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

// The kind counts only when a name is first asked for; later calls return the existing material
// whatever kind they pass. The library keeps a reference, so a change made through one holder
// shows for all.
MaterialRef sharedMaterial(const std::string& name, Material::Kind kind) {
  static std::unordered_map<std::string, MaterialRef> library;
  MaterialRef& m = library[name];
  if (!m) m = std::make_shared<Material>(name, kind);
  return m;
}

}  // namespace engine
