// Uses of the declared fields: a JSON picture of a component (the script protocol's
// `inspect`), the object a field path names (`Class.field`, `Class.field[i]`), and the
// list of references a scene left empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene.h"

namespace engine {

nlohmann::ordered_json fieldsToJson(Component& c);

// The scene object a reference field (or one element of a reference array) points to.
// nullptr and a reason in `error` when the field is missing, not a reference, out of
// range or empty.
SceneObject* objectInField(Component& c, std::string_view field, std::optional<std::size_t> index, std::string& error);

// "field" or "field[i]" for every reference field or element that points nowhere.
std::vector<std::string> emptyReferences(Component& c);

// The object a component or scene object stands for (a component stands for its owner).
SceneObject* asSceneObject(Object* o);

}  // namespace engine
