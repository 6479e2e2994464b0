// The registry of components by class name, and the engine's own components in it.
#include "platform/component_registry.h"

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace engine {

// The map is keyed by std::string, so the view is copied for the lookup. The new component is
// returned as a plain pointer and belongs to the object.
Component* ComponentRegistry::make(std::string_view name, SceneObject& o) const {
  auto it = makers_.find(std::string(name));
  return it == makers_.end() ? nullptr : &it->second(o);
}

std::string ComponentRegistry::nameOf(const Component& c) const {
  // typeid on the reference gives the dynamic type, and the match is exact: a class derived from a
  // registered one, but not registered itself, yields an empty name.
  auto it = names_.find(std::type_index(typeid(c)));
  return it == names_.end() ? std::string() : it->second;
}

ComponentRegistry& components() {
  // Filled inside the static's initializer, which C++ runs once even with concurrent first calls,
  // so no caller sees a half-filled registry. Scene files refer to these strings, so renaming one
  // breaks the scenes that use it.
  static ComponentRegistry r = [] {
    ComponentRegistry e;
    e.add<Animator>("Animator");
    e.add<AudioSource>("AudioSource");
    e.add<Camera>("Camera");
    e.add<Light>("Light");
    e.add<MeshRenderer>("MeshRenderer");
    e.add<LineRenderer>("LineRenderer");
    e.add<BoxCollider>("BoxCollider");
    e.add<SphereCollider>("SphereCollider");
    e.add<MeshCollider>("MeshCollider");
    e.add<RigidBody>("RigidBody");
    e.add<WheelCollider>("WheelCollider");
    e.add<NavSurface>("NavSurface");
    e.add<NavAgent>("NavAgent");
    e.add<Panel>("Panel");
    e.add<Text>("Text");
    e.add<Image>("Image");
    e.add<MiniMap>("MiniMap");
    e.add<Button>("Button");
    e.add<Slider>("Slider");
    e.add<SteeringWheel>("SteeringWheel");
    return e;
  }();
  return r;
}

}  // namespace engine
