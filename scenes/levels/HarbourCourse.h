// The world of a level: a driving course laid on concrete piers over harbour water,
// with a town on the shore behind. A level scene lays out its roads, corners, quays,
// ramps and props, puts its gates and its finish, and builds: the piers become one
// triangle-mesh ground for the wheels, the static looks are merged into a few meshes,
// and a fall-off volume spreads under everything, just below the water line.
//
// Heights: the water at y = -3, decks at their own height (0 for the low piers), so a
// vehicle that leaves the deck drops into the water and comes to rest on the bottom.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/mesh_builder.h"
#include "platform/physics.h"

namespace scenes {

class HarbourCourse {
 public:
  static constexpr float kWaterLevel = -3.0f;

  explicit HarbourCourse(engine::Engine& e);
  // The pictures the courses paint in code (the finish's checks, the parking sign).
  static void registerTextures();

  // A straight road on a pier from one end's centre to the other's, each end at its
  // own height (a ramp when they differ). `width` is the asphalt.
  void road(engine::Vec3 from, engine::Vec3 to, float width);
  // The square where two roads meet, of side `size`, at the height of `centre`.
  void corner(engine::Vec3 centre, float size);
  // A flat concrete quay over the rectangle [min, max] at height y. A drivable one is
  // part of the ground; one that is not is scenery across the water.
  void quay(engine::Vec2 min, engine::Vec2 max, float y, bool drivable);
  // Painted bays in a row, `count` bays of 3 x 5.5 m, the first centred on `first`,
  // each next one `step` further along x; `yaw` turns their long axis.
  void bayRow(engine::Vec3 first, int count, float step, float yaw, engine::Color paint);

  // A boom barrier across a road: the object tagged "Gate" with its animator, its
  // trigger volume reaching `reach` metres before the arm and a few after, and the arm
  // (`name` + "Arm") that GateBarrier swings up.
  engine::SceneObject& gate(const std::string& name, engine::Vec3 at, float yaw, float roadWidth, float reach = 20);
  // The finish: under a chequered arch across a road, or in a marked parking bay.
  engine::SceneObject& finishArch(engine::Vec3 at, float yaw, float roadWidth);
  engine::SceneObject& finishBay(engine::Vec3 at, float yaw);

  // Props. Containers and parked cars are solid; cones, bollards and lamps are not.
  void container(engine::Vec3 at, float yaw, int colour, int stack = 1);
  void parkedCar(engine::Vec3 at, float yaw, int look);
  void cone(engine::Vec3 at);
  void conesAlong(engine::Vec3 from, engine::Vec3 to, float spacing);
  void lamp(engine::Vec3 at, float yaw);
  // The shore: land along z = `shoreZ` from x0 to x1 (towards -z if `south`), with
  // buildings standing on it.
  void shore(float x0, float x1, float shoreZ, bool south, int seed);

  // Finishes the world. The fall-off volume covers [min, max] (x, z).
  engine::SceneObject& build(engine::Vec2 min, engine::Vec2 max);

 private:
  void deckUnder(engine::Vec3 from, engine::Vec3 to, float width, bool edgePaint = true);
  void pillars(engine::Vec3 from, engine::Vec3 to, float width);
  void ground(const std::vector<engine::Vec3>& corners);  // a quad of the wheels' ground
  void paintEdges();
  engine::SceneObject& looks(const char* name, engine::MeshBuilder& b, const engine::MaterialRef& m, bool shadows);

  engine::Engine& e_;
  engine::SceneObject* static_;  // the root of everything that stays put
  engine::MeshBuilder roads_, concrete_, props_, lampHeads_, walls_, shops_, roofs_, signs_, checker_;
  std::shared_ptr<engine::TriangleMesh> ground_;
  struct Painted {
    engine::Vec3 from, to;
    float width;
  };
  std::vector<Painted> painted_;       // roads whose edges get hazard paint
  std::vector<engine::Vec3> corners_;  // where roads meet
  int solid_ = 0;                      // props with colliders so far (for their names)
};

}  // namespace scenes
