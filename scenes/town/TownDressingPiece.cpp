// Spots along each pavement are a metre in from the kerb, a few per side of a block;
// trees and lamps take turns. A spot is dropped where a passenger waits (so nobody walks
// into a tree on the way to the taxi), on a forecourt, or by a junction corner. Trunks,
// posts and poles are thin solid boxes: the taxi stops against them and walkers go round.
#include "scenes/town/TownDressingPiece.h"

#include <cmath>
#include <string>

#include "art/scatter.h"
#include "art/street_kit.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/town/TownMaterials.h"
#include "scenes/town/TownPiece.h"
#include "vehicle/BabaDrivingScript.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using town::TownBatch;

constexpr float kKeepClearOfStops = 6;
constexpr float kTrunkHeight = 3;

bool nearStop(const town::Town& plan, Vec3 p) {
  for (const town::Stop& s : plan.stops)
    if (engine::distance(Vec3{p.x, 0, p.z}, Vec3{s.standingPoint.x, 0, s.standingPoint.z}) < kKeepClearOfStops)
      return true;
  return false;
}

// The crown's clumps stop the chase camera (it would otherwise show the inside of the
// leaves after a hit under a tree) but nothing else: the car drives under them.
void tree(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, Vec3 base, float height, int seed) {
  engine::StreetKit::tree(batch.at(TownBatch::Furniture, base), base, height, seed);
  addPost(e, solids, "Trunk", base, 0.4f, kTrunkHeight);
  for (int which = 0; which < 2; ++which) {
    engine::StreetKit::Clump clump = engine::StreetKit::treeClump(base, height, seed, which);
    auto& o = e.create("Crown", &solids);
    o.setPosition(clump.centre);
    auto& ball = o.add<engine::SphereCollider>();
    ball.radius = clump.radii.x;
    ball.cameraOnly = true;
  }
}

void lamp(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, Vec3 base, float yaw) {
  engine::StreetKit::lampPost(batch.at(TownBatch::Furniture, base), batch.at(TownBatch::LampHeads, base), base, yaw,
                              &batch.at(TownBatch::LampPools, base));
  addPost(e, solids, "LampPost", base, 0.35f, 5.5f);
}

// Trees and lamps round one block's pavement.
void pavementSpots(engine::Engine& e, const town::Town& plan, engine::SceneObject& solids, TownBatch& batch,
                   const town::Block& b, int blockIndex) {
  Vec2 quarter = forecourtQuarter(plan, b);
  const float along[] = {-15, 0, 15};
  float edge = kBlockHalf - 1.0f;
  for (int side = 0; side < 4; ++side) {
    // Outward normal of this side and the direction along it.
    Vec3 out = side == 0 ? Vec3{0, 0, -1} : side == 1 ? Vec3{0, 0, 1} : side == 2 ? Vec3{-1, 0, 0} : Vec3{1, 0, 0};
    Vec3 dir{out.z, 0, out.x};
    for (int k = 0; k < 3; ++k) {
      Vec3 local = out * edge + dir * along[k];
      Vec3 at = b.center + local + Vec3{0, town::kKerbHeight, 0};
      bool onForecourt = quarter.x != 0 && local.x * quarter.x > -3 && local.z * quarter.y > -3;
      if (onForecourt || nearStop(plan, at)) continue;
      int seed = blockIndex * 31 + side * 7 + k;
      if ((side + k) % 2 == 0) tree(e, solids, batch, at, 5.5f + engine::scatter(seed, 3) * 2.0f, seed);
      else lamp(e, solids, batch, at, std::atan2(out.x, out.z) * engine::kRadToDeg);
    }
  }
}

void vergeTrees(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const town::Roads& roads) {
  float line = (roads.ring() + town::kPavementWidth + hedgeLine(roads)) * 0.5f;
  int seed = 900;
  for (float t = -line; t <= line; t += 22) {
    for (Vec3 at : {Vec3{t, 0, line}, Vec3{t, 0, -line}, Vec3{line, 0, t}, Vec3{-line, 0, t}}) {
      at = at + Vec3{(engine::scatter(seed, 1) - 0.5f) * 4, 0, (engine::scatter(seed, 2) - 0.5f) * 4};
      tree(e, solids, batch, at, 6.5f + engine::scatter(seed, 3) * 3.0f, seed);
      ++seed;
    }
  }
}

// The middle square: lawns, two crossing paths, a fountain, benches and trees.
void park(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const town::Block& b) {
  float inner = b.size * 0.5f - 1;
  Vec3 c = b.center;
  auto& street = batch.at(TownBatch::Street, c);
  engine::StreetKit::grass(street, {c.x - inner, c.z - inner}, {c.x + inner, c.z + inner});
  street.color({0.7f, 0.66f, 0.56f, 1});
  float y = town::kKerbHeight + 0.02f;
  street.plane({c.x, y, c.z}, 2 * inner, 3, 2);
  street.plane({c.x, y, c.z}, 3, 2 * inner, 2);
  auto& f = batch.at(TownBatch::Furniture, c);
  f.color({0.62f, 0.6f, 0.56f, 1});
  f.cylinder(c + Vec3{0, y, 0}, 3.2f, 0.6f, 12);
  f.color({0.3f, 0.5f, 0.65f, 1});
  f.cylinder(c + Vec3{0, y + 0.6f, 0}, 2.9f, 0.02f, 12);
  f.color({0.62f, 0.6f, 0.56f, 1});
  f.cylinder(c + Vec3{0, y + 0.6f, 0}, 0.35f, 1.6f, 8);
  f.cylinder(c + Vec3{0, y + 2.2f, 0}, 1.1f, 0.25f, 10);
  addPost(e, solids, "Fountain", c + Vec3{0, y, 0}, 6.2f, 0.8f);
  f.color({0.5f, 0.35f, 0.2f, 1});
  for (float s : {-1.0f, 1.0f}) {
    f.box(c + Vec3{s * 9, y + 0.45f, 2.2f}, {2.0f, 0.1f, 0.5f}, 0, false);
    f.box(c + Vec3{2.2f, y + 0.45f, s * 9}, {0.5f, 0.1f, 2.0f}, 0, false);
  }
  int seed = 500;
  for (float qx : {-1.0f, 1.0f})
    for (float qz : {-1.0f, 1.0f})
      for (int k = 0; k < 3; ++k) {
        Vec3 at = c + Vec3{qx * (6 + engine::scatter(seed, 1) * 12), y, qz * (6 + engine::scatter(seed, 2) * 12)};
        tree(e, solids, batch, at, 6 + engine::scatter(seed, 3) * 4, seed);
        ++seed;
      }
}

// The tree just behind each stop, close to the kerb so its crown hangs over the bay's
// lane: the trunk goes into the batch, the crown is its own object, hidden while the
// chase camera is inside it (a taxi standing in the bay puts the camera right there).
void stopTree(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const town::Stop& s, int index) {
  engine::Quat turn = engine::Quat::euler(0, s.heading, 0);
  Vec3 base = s.bayCenter + turn * Vec3{s.bayHalfSize.x + 0.4f, 0, -9.0f} + Vec3{0, town::kKerbHeight, 0};
  auto& trunk = batch.at(TownBatch::Furniture, base);
  trunk.color({0.36f, 0.25f, 0.16f, 1});
  trunk.cylinder(base, 0.2f, 3.4f, 5, false);
  addPost(e, solids, "Trunk", base, 0.4f, kTrunkHeight);

  // The point the camera is measured from: at the chase camera's height, under the crown.
  auto& holder = e.create("StopTree" + std::to_string(index), &solids);
  holder.setPosition(base + Vec3{0, 3.2f, 0});
  auto& crown = e.create("Crown", &holder);
  crown.setLocalPosition({0, 1.0f, 0});
  engine::MeshBuilder leaves("stop tree crown");
  leaves.color({0.24f, 0.47f, 0.17f, 1});
  leaves.ball({}, {2.0f, 1.7f, 2.0f}, 3, 6);
  leaves.color({0.28f, 0.52f, 0.2f, 1});
  leaves.ball({0.3f, 1.3f, -0.2f}, {1.4f, 1.2f, 1.4f}, 3, 6);
  crown.add<engine::MeshRenderer>(leaves.build(), town::TownMaterials::grain());
  holder.add<BabaDrivingScript>().Chids = crown;
}

}  // namespace

void addTownDressing(engine::Engine& e, const town::Town& plan, engine::SceneObject& solids, TownBatch& batch) {
  for (std::size_t i = 0; i < plan.blocks.size(); ++i) {
    const town::Block& b = plan.blocks[i];
    bool isPark = std::fabs(b.center.x) < 1 && std::fabs(b.center.z) < 1;
    if (isPark) park(e, solids, batch, b);
    pavementSpots(e, plan, solids, batch, b, static_cast<int>(i));
  }
  vergeTrees(e, solids, batch, plan.roads);
  for (std::size_t i = 0; i < plan.stops.size(); ++i) stopTree(e, solids, batch, plan.stops[i], static_cast<int>(i));
}

}  // namespace scenes
