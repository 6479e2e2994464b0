// The light of the frame, worked out once from the sky material, the sun and the
// scene-wide settings: the sky's three colours, the ambient light they give, the sun's
// direction and colour, the fog and how dark shadows are.
#pragma once

#include "platform/gl/scene_snapshot.h"

namespace engine {

struct FrameLighting {
  bool hasSky = false;
  Vec3 zenith{}, horizon{}, ground{};
  Vec3 skyAmbient{}, groundAmbient{};
  Vec3 toSun{0, 1, 0};   // towards the sun
  Vec3 sunColor{};       // colour times intensity; zero below the horizon
  float starCutoff = 2;  // stars whose value is below it are hidden; 1 or more: none
  float cloudCover = 0;  // how much of the sky clouds cover, 0..1 (the sky's "_CloudCover")
  Vec3 fogColor{};
  float fogDensity = 0;
  float shadowStrength = 0;  // how much of the sun a shadow takes away; 0: no shadows
  Vec3 shadowDirection{0, -1, 0};
  float shadowRadius = 36;  // metres of ground the shadow map covers either side of its focus

  static FrameLighting from(const SceneSnapshot& scene);
};

}  // namespace engine
