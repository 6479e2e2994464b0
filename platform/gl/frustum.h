// The six planes of a camera's view volume, taken from its view-projection matrix, and
// the test that a world-space box lies wholly outside them (then it is not drawn).
#pragma once

#include "platform/gl/mat4.h"
#include "platform/render.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool outside(const Bounds& worldBox) const;

 private:
  struct Plane {
    Vec3 n;
    float d;
  };
  Plane planes_[6];
};

// The world-space box around `local` after `m` (exact for the box's corners).
Bounds transformBounds(const Bounds& local, const Mat4& m);

}  // namespace engine
