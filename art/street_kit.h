// Streets out of a MeshBuilder: roads with lane markings, junctions with zebra
// crossings, raised pavements with kerbs, grass, parking bays, street lamps and trees.
// Everything takes its colour from vertex colours (draw it with a material whose main
// texture is "town/grain"), except lamp heads, which go into their own builder so they
// can glow at night. Roads lie at y = 0; pavements stand `kKerbHeight` above it.
#pragma once

#include "platform/mesh_builder.h"

namespace engine {

class StreetKit {
 public:
  static constexpr float kKerbHeight = 0.15f;
  static constexpr Color kAsphalt{0.19f, 0.19f, 0.21f, 1};
  static constexpr Color kMarking{0.93f, 0.93f, 0.9f, 1};
  static constexpr Color kPavement{0.6f, 0.59f, 0.56f, 1};
  static constexpr Color kKerb{0.74f, 0.73f, 0.7f, 1};
  static constexpr Color kGrass{0.29f, 0.5f, 0.2f, 1};

  // A straight two-way road from `from` to `to`: asphalt, a dashed centre line and solid
  // edge lines (markings stop `clearEnds` short of either end, for junctions).
  static void road(MeshBuilder& b, Vec3 from, Vec3 to, float width, float clearEnds = 0);
  // A square junction of side `size`, with zebra crossings just outside each side.
  static void junction(MeshBuilder& b, Vec3 centre, float size, float roadWidth);
  // The middle of the stop line that a junction's side `out` (a unit vector along the road,
  // away from the centre) paints across the lanes coming in, before the zebra crossing.
  static Vec3 stopLineMiddle(Vec3 centre, float size, float roadWidth, Vec3 out);
  // A raised slab over the rectangle [min, max] (x, z) with a kerb round its edge.
  static void pavement(MeshBuilder& b, Vec2 min, Vec2 max);
  static void grass(MeshBuilder& b, Vec2 min, Vec2 max);
  // A painted rectangle outline (a parking bay) centred on `centre`, turned by `yaw` degrees.
  static void parkingBay(MeshBuilder& b, Vec3 centre, float width, float length, float yaw, Color paint);
  // A lamp post standing at `base` whose arm reaches out along `yaw`; the lamp head goes into `head`.
  // When `pool` is given, the light the lamp throws on the road goes there (for a glow
  // material that is on at night).
  static void lampPost(MeshBuilder& post, MeshBuilder& head, Vec3 base, float yaw, MeshBuilder* pool = nullptr);
  // A round patch of light on the ground: bright at `centre`, fading to nothing at
  // `radius` (vertex alpha, for a glow material).
  static void lightPool(MeshBuilder& b, Vec3 centre, float radius, Color c);
  // A round-headed tree about `height` tall; `seed` varies its shape and green.
  static void tree(MeshBuilder& b, Vec3 base, float height, int seed);
  // One of the two clumps of leaves (`which` 0 or 1) of the tree that tree() draws with
  // the same arguments: its centre in the world and its radii.
  struct Clump {
    Vec3 centre, radii;
  };
  static Clump treeClump(Vec3 base, float height, int seed, int which);
};

}  // namespace engine
