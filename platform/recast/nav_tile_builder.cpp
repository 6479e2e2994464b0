// One tile through the Recast pipeline (see nav_tile_builder.h for the steps).
#include "platform/recast/nav_tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "platform/fnv_hash.h"

namespace engine {
namespace {

// The free function is part of the type, so the pointers below release their Recast objects on
// every early return of build.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Detour's default filter, which the crowd's queries use, passes only polygons with at least one
// flag set; a polygon with flags 0 cannot be walked.
constexpr unsigned short kWalkFlag = 1;

// A set `error` is what tells a failure from a tile with nothing walkable, which also has no data.
NavTileData failed(std::string why) {
  NavTileData d;
  d.error = std::move(why);
  return d;
}

}  // namespace

// Covers what build reads from the triangles and obstacles, in order, so the same shapes in
// another order give another hash. Any new input that build uses must be added here, or a changed
// tile would match an old one.
std::uint64_t NavTileInput::hash(std::uint64_t configHash) const {
  FnvHash h;
  h.value ^= configHash;
  h.number(x);
  h.number(z);
  for (float f : triangles) h.number(f);
  for (const NavObstacle& o : obstacles) {
    for (float f : o.outline) h.number(f);
    h.number(o.bottom);
    h.number(o.top);
  }
  return h.value;
}

// The bytes come from dtCreateNavMeshData, which uses Detour's allocator.
void NavTileData::Free::operator()(unsigned char* p) const { dtFree(p); }

// Compares the normal's vertical part with its length, without dividing. At 45 degrees a normal of
// (0, 2, 1) passes, as 2 >= 0.707 * 2.236 = 1.58, while (0, 1, 2) fails. The absolute value makes
// winding irrelevant, and triangles of almost no area are refused.
bool NavTileBuilder::walkable(const float* t, float slopeDegrees) {
  float e0[3] = {t[3] - t[0], t[4] - t[1], t[5] - t[2]};
  float e1[3] = {t[6] - t[0], t[7] - t[1], t[8] - t[2]};
  float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2], e0[0] * e1[1] - e0[1] * e1[0]};
  float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  return len > 1e-12f && std::fabs(n[1]) >= std::cos(slopeDegrees * kDegToRad) * len;
}

NavTileData NavTileBuilder::build(const NavTileConfig& c, const NavTileInput& in) {
  NavTileData out;
  const int triangleCount = static_cast<int>(in.triangles.size() / 9);
  // Also protects the read of triangles[1] further down.
  if (triangleCount == 0) return out;

  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = c.cellSize;
  cfg.ch = c.cellHeight;
  cfg.walkableSlopeAngle = c.agentSlope;
  // Headroom rounds up and climb rounds down, so rounding never lets a walker through more than
  // its size allows. With cells 0.25 high, a height of 1.8 becomes 8 cells and a climb of 0.4
  // becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(c.agentHeight / c.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(c.agentClimb / c.cellHeight));
  cfg.walkableRadius = c.walkableRadiusCells();
  cfg.maxEdgeLen = static_cast<int>(12.0f / c.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = c.tileCells;
  cfg.borderSize = c.borderCells();
  // The margin lies on both sides: 64 cells with a border of 5 make 74. It lets erosion and
  // regions see the neighbours' ground, so edges meet at the seam.
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  cfg.detailSampleDist = 6.0f * c.cellSize;
  cfg.detailSampleMaxError = 1.0f * c.cellHeight;

  // Heights are measured from a whole number of cells so neighbouring tiles agree.
  float minY = in.triangles[1], maxY = in.triangles[1];
  for (std::size_t i = 1; i < in.triangles.size(); i += 3)
    minY = std::min(minY, in.triangles[i]), maxY = std::max(maxY, in.triangles[i]);
  const float border = c.borderWorldSize();
  cfg.bmin[0] = in.minX - border;
  // For a lowest point of 0.5 and cells of 0.2 this is (2 - 1) * 0.2 = 0.2, leaving at least one
  // cell under the ground.
  cfg.bmin[1] = (std::floor(minY / c.cellHeight) - 1) * c.cellHeight;
  cfg.bmin[2] = in.minZ - border;
  cfg.bmax[0] = in.maxX + border;
  cfg.bmax[1] = maxY + c.agentHeight;
  cfg.bmax[2] = in.maxZ + border;

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return failed("out of memory for the height field");
  // Steep triangles are rasterised too, as unwalkable solids, so they still block the space they
  // fill.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount));
  for (int t = 0; t < triangleCount; ++t)
    areas[t] = walkable(&in.triangles[9 * t], c.agentSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA;
  if (!rcRasterizeTriangles(&ctx, in.triangles.data(), areas.data(), triangleCount, *solid, cfg.walkableClimb))
    return failed("out of memory while rasterising");
  // This filter makes low steps walkable and the next two take walkability away, so it has to run
  // first; later it could bring back ledges and low spaces.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open))
    return failed("out of memory for the compact height field");
  solid.reset();
  // Footprints go before the erosion, so walkers keep their radius from obstacles too.
  for (const NavObstacle& o : in.obstacles)
    rcMarkConvexPolyArea(&ctx, o.outline.data(), static_cast<int>(o.outline.size() / 3), o.bottom - c.agentClimb,
                         o.top + c.agentClimb + c.cellHeight, RC_NULL_AREA, *open);
  // Each step reads the result of the one before: regions grow from the distance field, which must
  // be measured on the eroded area.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open) || !rcBuildDistanceField(&ctx, *open) ||
      !rcBuildRegions(&ctx, *open, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return failed("out of memory while finding regions");

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return failed("out of memory while tracing contours");
  // Nothing walkable is a valid result, so the tile comes back empty and without an error.
  if (contours->nconts == 0) return out;
  PolyMesh polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys))
    return failed("out of memory while building polygons");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return failed("out of memory while building height detail");
  if (polys->nverts == 0 || polys->npolys == 0) return out;
  if (polys->npolys > c.maxPolysPerTile)
    return failed("has " + std::to_string(polys->npolys) + " polygons, more than a tile holds");
  // Polygons store 16-bit vertex indices, and 0xffff marks an unused corner.
  if (polys->nverts >= 0xffff) return failed("has too many vertices for a tile");
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  // The parameters only point into `polys` and `detail`, so both must live until
  // dtCreateNavMeshData has packed them.
  dtNavMeshCreateParams p{};
  p.verts = polys->verts;
  p.vertCount = polys->nverts;
  p.polys = polys->polys;
  p.polyAreas = polys->areas;
  p.polyFlags = polys->flags;
  p.polyCount = polys->npolys;
  p.nvp = polys->nvp;
  p.detailMeshes = detail->meshes;
  p.detailVerts = detail->verts;
  p.detailVertsCount = detail->nverts;
  p.detailTris = detail->tris;
  p.detailTriCount = detail->ntris;
  p.tileX = in.x;
  // Detour's tile grid is flat, and its second axis is the world's z.
  p.tileY = in.z;
  p.tileLayer = 0;
  rcVcopy(p.bmin, polys->bmin);
  rcVcopy(p.bmax, polys->bmax);
  // These three are in world units, unlike the cell counts in cfg.
  p.walkableHeight = c.agentHeight;
  p.walkableRadius = c.agentRadius;
  p.walkableClimb = c.agentClimb;
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&p, &data, &out.size)) return failed("could not be packed for Detour");
  // From here `out` owns the bytes and frees them with dtFree.
  out.data.reset(data);
  return out;
}

}  // namespace engine
