// Components by class name: the scene files name the class of each component, and this
// makes one on an object from that name. The engine's own components are in it from the
// start; the game's behaviours are added by the layer above, which knows them
// (scenes/BehaviourCatalog), since the engine knows no behaviour of the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/scene.h"

namespace engine {

class ComponentRegistry {
 public:
  using Make = std::function<Component&(SceneObject&)>;

  // Registers T under `name`; a second registration of either replaces the first.
  template <class T>
  void add(std::string name) {
    names_[std::type_index(typeid(T))] = name;
    makers_[std::move(name)] = [](SceneObject& o) -> Component& { return o.add<T>(); };
  }
  // A behaviour under its class name.
  template <class T>
  void addBehaviour() {
    add<T>(T::kClassName);
  }

  // A new component of the named class on `o`; nullptr for a name nobody registered.
  Component* make(std::string_view name, SceneObject& o) const;
  bool known(std::string_view name) const { return makers_.count(std::string(name)) > 0; }
  // The name `c`'s class is registered under; empty when it is not.
  std::string nameOf(const Component& c) const;

 private:
  std::unordered_map<std::string, Make> makers_;
  std::unordered_map<std::type_index, std::string> names_;
};

// The one registry of the process, holding the engine's components from the start.
ComponentRegistry& components();

}  // namespace engine
