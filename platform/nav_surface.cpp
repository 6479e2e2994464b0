// The walkable surface component: hands its builds to the navigation subsystem.
#include <nlohmann/json.hpp>

#include "platform/navigation.h"

namespace engine {
namespace {

// Looks the subsystem up for each call and keeps the statistics of the latest build, which
// report() reads.
NavigationSystem* navigationOf(const Component& c) { return c.object().engine().subsystem<NavigationSystem>(); }

}  // namespace

bool NavSurface::build() {
  NavigationSystem* nav = navigationOf(*this);
  // Replaces the old statistics whole: without a subsystem the defaults go in, so ok turns false
  // and report() shows no mesh.
  last_ = nav ? nav->build(*this) : NavBuildStats{};
  return last_.ok;
}

void NavSurface::fields(FieldVisitor& v) {
  v("agentRadius", agentRadius);
  v("agentHeight", agentHeight);
  v("agentClimb", agentClimb);
  v("agentSlope", agentSlope);
  v("cellSize", cellSize);
  v("cellHeight", cellHeight);
  v("tileSize", tileSize);
}

void NavSurface::report(nlohmann::ordered_json& out) const {
  out["navMeshBuilt"] = last_.ok;
  out["navMeshTiles"] = last_.tilesWithMesh;
  out["navTilesPending"] = last_.tilesPending;
}

// Tells the subsystem even if build() never ran, so surfaceGone() must accept a surface it does
// not know.
void NavSurface::onDetached() {
  if (NavigationSystem* nav = navigationOf(*this)) nav->surfaceGone(*this);
}

}  // namespace engine
