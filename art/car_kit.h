// A low-poly car in three parts, for three materials: the `body` (painted by its
// material's main texture: a "town/body/..." texture), the `trim` (glass, bumpers,
// lights, the taxi sign; vertex colours on "town/grain") and a `wheel` (its material's
// main texture is a "town/wheel/..." texture). The car faces +Z with its wheels on
// the ground at y = 0; wheels are separate objects so they can turn and steer.
// Four body styles share the construction (a side profile and a cabin on top): a
// saloon with its boot, a tall boxy hatchback, a taller van with painted rear panels and
// a low coupé.
#pragma once

#include "platform/mesh_builder.h"

namespace engine {

class CarKit {
 public:
  enum class Style { Saloon, Hatchback, Van, Coupe };
  struct Size {
    float length = 4.4f, width = 1.8f, wheelBase = 2.6f, wheelRadius = 0.34f, track = 1.56f;
    Style style = Style::Saloon;
  };
  static void body(MeshBuilder& body, MeshBuilder& trim, const Size& size, bool taxiSign);
  // One wheel centred on the origin, rolling about X.
  static void wheel(MeshBuilder& b, const Size& size);
  // Where each wheel's centre sits: front left, front right, back left, back right.
  static Vec3 wheelPosition(const Size& size, int index);
  // Headlights for a glow material: the lit lenses and two beams on the road ahead,
  // fading with distance and at their sides (vertex alpha).
  static void headlightBeams(MeshBuilder& b, const Size& size);
  // The guidance arrow: a solid pointer along +Z, two metres long, a third of a metre thick.
  static void arrow(MeshBuilder& b, Color c);
};

}  // namespace engine
