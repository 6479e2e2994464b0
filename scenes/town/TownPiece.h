// The town of the plan as solid ground and buildings: the walkable ground object
// ("Town", with the NavSurface the passengers walk on and the ground the wheels roll
// on), the roads with their markings and junctions, the raised blocks with their kerbs
// and pavements (low boxes: kerbs to the wheels, steps to the walkers), the buildings
// (boxes: solid footprints), the open forecourts of the fuel lots, the verge round the
// ring road and the hedge that closes the town. Its look goes into the town's batch.
#pragma once

#include "platform/engine.h"
#include "platform/physics.h"
#include "scenes/Obstacle.h"
#include "scenes/town/TownBatch.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

struct TownGround {
  engine::SceneObject* surface = nullptr;  // "Town": ground collider and NavSurface
  engine::SceneObject* solids = nullptr;   // "Solids": every static collider standing on it
};

TownGround addTown(engine::Engine& e, const town::Town& plan, town::TownBatch& batch);

// A thin solid post (a trunk, a lamp's or a signal's pole) `width` square, standing
// `height` tall on `base`: cars stop against it and walkers go round.
void addPost(engine::Engine& e, engine::SceneObject& solids, const char* name, engine::Vec3 base, float width,
             float height);

// The block's corner lot that is a fuel forecourt at road level, as the signs (-1 or +1)
// of its quarter; {0, 0} when the block has none.
engine::Vec2 forecourtQuarter(const town::Town& plan, const town::Block& block);

// Half the side of a block's raised square, pavements included.
constexpr float kBlockHalf = (town::kRoadSpacing - town::kRoadWidth) * 0.5f;
// Where the verge beyond the ring road ends and the hedge stands.
constexpr float hedgeLine(const town::Roads& roads) { return roads.ring() + 23; }
// The face of the crash barrier that closes the town, a little inside the hedge.
constexpr float barrierLine(const town::Roads& roads) { return hedgeLine(roads) - 2.5f; }
// The game town's.
constexpr float kHedgeLine = hedgeLine(town::Roads{});
constexpr float kBarrierLine = barrierLine(town::Roads{});
static_assert(kHedgeLine == 190);

}  // namespace scenes
