// Checking a surface's navigation settings.
#include "platform/recast/nav_tile_config.h"

#include <cmath>
#include <cstdio>

#include "platform/fnv_hash.h"
#include "platform/navigation.h"

namespace engine {
namespace {

struct Range {
  const char* name;
  float value, low, high;
};

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Rounded up, so the margin is at least the radius: 0.35 m at 0.2 m cells gives 2 cells, or 0.4 m.
int NavTileConfig::walkableRadiusCells() const { return static_cast<int>(std::ceil(agentRadius / cellSize)); }

// A setting that shapes the tiles must be added here too, or tiles built with its old value would
// count as unchanged.
std::uint64_t NavTileConfig::hash() const {
  FnvHash h;
  for (float f : {cellSize, cellHeight, agentRadius, agentHeight, agentClimb, agentSlope}) h.number(f);
  h.number(tileCells);
  h.number(maxPolysPerTile);
  return h.value;
}

// On an error the result is a default config, so the caller must look at `error` first.
NavTileConfig NavTileConfig::of(const NavSurface& s, std::string& error) {
  error.clear();
  const Range ranges[] = {
      {"cellSize", s.cellSize, 0.05f, 2.0f},      {"cellHeight", s.cellHeight, 0.02f, 1.0f},
      {"agentRadius", s.agentRadius, 0.0f, 5.0f}, {"agentHeight", s.agentHeight, 0.1f, 10.0f},
      {"agentClimb", s.agentClimb, 0.0f, 5.0f},   {"agentSlope", s.agentSlope, 0.0f, 89.0f},
      {"tileSize", s.tileSize, 4.0f, 512.0f},
  };
  // Written as a negated test so that NaN, which fails both comparisons, is refused.
  for (const Range& r : ranges)
    if (!(r.value >= r.low && r.value <= r.high)) {
      error = std::string(r.name) + " must be between " + number(r.low) + " and " + number(r.high);
      return {};
    }
  NavTileConfig c;
  c.cellSize = s.cellSize;
  c.cellHeight = s.cellHeight;
  c.agentRadius = s.agentRadius;
  c.agentHeight = s.agentHeight;
  c.agentClimb = s.agentClimb;
  c.agentSlope = s.agentSlope;
  // The side becomes a whole number of cells: 10 m at 0.3 m cells gives 33 cells, which is 9.9 m.
  c.tileCells = static_cast<int>(std::lround(s.tileSize / s.cellSize));
  if (c.tileCells < 16 || c.tileCells > 2048) {
    error = "tileSize must be between 16 and 2048 cells of cellSize";
    return {};
  }
  if (std::ceil(c.agentHeight / c.cellHeight) < 3) {
    error = "agentHeight must be at least three times cellHeight";
    return {};
  }
  return c;
}

}  // namespace engine
