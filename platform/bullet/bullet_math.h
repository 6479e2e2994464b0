// Conversions between the engine's vectors and rotations and Bullet's, and the world
// pose of a scene object (position, rotation and accumulated scale) in one walk.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/scene.h"

namespace engine::bullet {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
  Vec3 position{};
  Quat rotation{};
  Vec3 scale = Vec3::one();
  bool operator==(const Pose&) const = default;
};

// The product of the local scales of the object and its parents.
inline Vec3 lossyScale(const SceneObject& o) {
  Vec3 s = o.localScale();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) s = scale(s, p->localScale());
  return s;
}

inline Pose worldPose(const SceneObject& o) { return {o.position(), o.rotation(), lossyScale(o)}; }

// The pose of `o` in the local space of its ancestor `top` (position before top's own
// scale, scale without top's). It stays bit for bit the same while the local transforms
// in between do not change, however `top` moves.
inline Pose poseUnder(const SceneObject& o, const SceneObject& top) {
  Pose p;
  for (const SceneObject* a = &o; a && a != &top; a = a->parent()) {
    p.position = a->localRotation() * scale(p.position, a->localScale()) + a->localPosition();
    p.rotation = (a->localRotation() * p.rotation).normalized();
    p.scale = scale(p.scale, a->localScale());
  }
  return p;
}

inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }

}  // namespace engine::bullet
