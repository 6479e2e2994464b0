// The two ways a manager publishes itself in its class's static instance field.
//  - keepFirst: the first one stays and survives scene loads; a later one destroys its own
//    object at creation (the audio and ad managers).
//  - replaceOlder: the newer one replaces the older (scene-local managers).
#pragma once

#include "platform/engine.h"
#include "platform/ref.h"

namespace instances {

// True if `self` became the instance; false if it is a duplicate and destroyed its object.
template <class T>
bool keepFirst(engine::Ref<T>& field, T& self) {
  if (T* first = field.get(); first && first != &self && !first->object().beingDestroyed()) {
    self.object().engine().destroy(self.object());
    return false;
  }
  field = engine::Ref<T>(self);
  self.object().engine().keepAcrossLoads(self.object());
  return true;
}

template <class T>
void replaceOlder(engine::Ref<T>& field, T& self) {
  field = engine::Ref<T>(self);
}

}  // namespace instances
