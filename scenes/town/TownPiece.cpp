// The ground the wheels roll on is a grid of flat cells at y = 0 (a triangle mesh, as the
// wheels want), covering the town out to the hedge; it is also the extent of the
// navigation mesh. A block is a slab one kerb high, a square or, where a fuel forecourt
// takes a corner lot down to road level, an L of two slabs. Roads run between the
// blocks with a junction where they cross; lanes: a driving lane and a kerb lane (the
// bays) each way, with dashes between them.
#include "scenes/town/TownPiece.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/building_kit.h"
#include "art/street_kit.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/town/TownMaterials.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using town::TownBatch;

constexpr float kGroundCell = 32;
constexpr float kLaneLine = town::kRoadWidth * 0.5f - 3.2f;  // between the driving lane and the kerb lane
constexpr float kVerge = town::kPavementWidth;
constexpr engine::Color kCourtyard{0.52f, 0.5f, 0.46f, 1};
constexpr engine::Color kForecourt{0.46f, 0.46f, 0.47f, 1};

struct Rect {
  Vec2 min, max;
  Vec2 centre() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

engine::BoxCollider& lowBox(engine::Engine& e, engine::SceneObject& solids, const char* name, const Rect& r,
                            float height) {
  auto& o = e.create(name, &solids);
  Vec2 c = r.centre(), s = r.size();
  o.setPosition({c.x, height * 0.5f, c.y});
  auto& box = o.add<engine::BoxCollider>();
  box.size = {s.x, height, s.y};
  return box;
}

// A raised slab: its top, kerb stones round it, and its collider.
void slab(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const Rect& r) {
  Vec2 c = r.centre();
  engine::StreetKit::pavement(batch.at(TownBatch::Paving, {c.x, 0, c.y}), r.min, r.max);
  lowBox(e, solids, "Pavement", r, town::kKerbHeight);
}

std::shared_ptr<const engine::TriangleMesh> groundCells(const town::Roads& roads) {
  engine::MeshBuilder b("ground collider");
  float half = hedgeLine(roads) + 2;
  int cells = static_cast<int>(std::ceil(2 * half / kGroundCell));
  float size = 2 * half / static_cast<float>(cells);
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j)
      b.plane({-half + (static_cast<float>(i) + 0.5f) * size, 0, -half + (static_cast<float>(j) + 0.5f) * size}, size,
              size);
  auto mesh = b.build();
  auto t = std::make_shared<engine::TriangleMesh>();
  t->vertices = mesh->positions;
  t->indices = mesh->indices;
  return t;
}

// A dashed line on the asphalt from `a` to `b` (along x or z).
void dashes(engine::MeshBuilder& b, Vec3 a, Vec3 c) {
  Vec3 d = c - a;
  float len = engine::length(d);
  Vec3 f = d / len;
  b.color(engine::StreetKit::kMarking);
  for (float s = 1; s + 2 <= len; s += 5) {
    Vec3 m = a + f * (s + 1);
    bool alongX = std::fabs(f.x) > 0.5f;
    b.plane({m.x, 0.012f, m.z}, alongX ? 2.0f : 0.12f, alongX ? 0.12f : 2.0f);
  }
}

void streets(TownBatch& batch, const town::Roads& roads) {
  float half = town::kRoadWidth * 0.5f;
  for (int i = 0; i < roads.count; ++i) {
    float c = roads.coordinate(i);
    for (int j = 0; j + 1 < roads.count; ++j) {
      float a = roads.coordinate(j) + half, b = roads.coordinate(j + 1) - half;
      float mid = (a + b) * 0.5f;
      auto& alongX = batch.at(TownBatch::Street, {mid, 0, c});
      engine::StreetKit::road(alongX, {a, 0, c}, {b, 0, c}, town::kRoadWidth, 4);
      for (float s : {-kLaneLine, kLaneLine}) dashes(alongX, {a + 4, 0, c + s}, {b - 4, 0, c + s});
      auto& alongZ = batch.at(TownBatch::Street, {c, 0, mid});
      engine::StreetKit::road(alongZ, {c, 0, a}, {c, 0, b}, town::kRoadWidth, 4);
      for (float s : {-kLaneLine, kLaneLine}) dashes(alongZ, {c + s, 0, a + 4}, {c + s, 0, b - 4});
    }
    for (int j = 0; j < roads.count; ++j) {
      Vec3 at{c, 0, roads.coordinate(j)};
      engine::StreetKit::junction(batch.at(TownBatch::Street, at), at, town::kRoadWidth, town::kRoadWidth);
    }
  }
}

// The block's slabs: the whole square, or an L round its forecourt corner.
std::vector<Rect> slabsOf(const town::Block& block, Vec2 quarter) {
  Vec2 c{block.center.x, block.center.z};
  float h = kBlockHalf;
  if (quarter.x == 0) return {{{c.x - h, c.y - h}, {c.x + h, c.y + h}}};
  // The half away from the forecourt in z, then the quarter beside the forecourt in x.
  Rect farHalf = quarter.y > 0 ? Rect{{c.x - h, c.y - h}, {c.x + h, c.y}} : Rect{{c.x - h, c.y}, {c.x + h, c.y + h}};
  Rect side = {{quarter.x > 0 ? c.x - h : c.x, quarter.y > 0 ? c.y : c.y - h},
               {quarter.x > 0 ? c.x : c.x + h, quarter.y > 0 ? c.y + h : c.y}};
  return {farHalf, side};
}

void block(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const town::Town& plan,
           const town::Block& b) {
  Vec2 quarter = forecourtQuarter(plan, b);
  float inner = b.size * 0.5f;
  for (const Rect& r : slabsOf(b, quarter)) {
    slab(e, solids, batch, r);
    // The courtyard inside the pavements.
    Rect court{{std::max(r.min.x, b.center.x - inner), std::max(r.min.y, b.center.z - inner)},
               {std::min(r.max.x, b.center.x + inner), std::min(r.max.y, b.center.z + inner)}};
    Vec2 cc = court.centre(), cs = court.size();
    auto& street = batch.at(TownBatch::Street, b.center);
    street.color(kCourtyard);
    street.plane({cc.x, town::kKerbHeight + 0.003f, cc.y}, cs.x - 0.6f, cs.y - 0.6f, 2);
  }
  if (quarter.x != 0) {
    float h = kBlockHalf * 0.5f;
    auto& street = batch.at(TownBatch::Street, b.center);
    street.color(kForecourt);
    street.plane({b.center.x + quarter.x * h, 0.004f, b.center.z + quarter.y * h}, 2 * h, 2 * h, 2);
  }
}

void buildings(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const town::Town& plan) {
  int seed = 11;
  for (const town::Building& bd : plan.buildings) {
    Vec3 base{bd.center.x, town::kKerbHeight, bd.center.z};
    int storeys = std::max(1, static_cast<int>(std::lround((bd.size.y - engine::BuildingKit::kShopHeight) /
                                                           engine::BuildingKit::kStoreyHeight)));
    engine::BuildingKit::Walls into{batch.at(TownBatch::Walls, base), batch.at(TownBatch::Shops, base),
                                    batch.at(TownBatch::Roofs, base)};
    engine::BuildingKit::building(into, base, {bd.size.x, bd.size.z}, storeys,
                                  engine::BuildingKit::tint(bd.style + seed), seed * 7);
    ++seed;
    float top = town::kKerbHeight + engine::BuildingKit::kShopHeight +
                engine::BuildingKit::kStoreyHeight * static_cast<float>(storeys) + 0.6f;
    auto& o = e.create("Building", &solids);
    o.setPosition({bd.center.x, top * 0.5f, bd.center.z});
    auto& box = o.add<engine::BoxCollider>();
    box.size = {bd.size.x, top, bd.size.z};
    makeObstacle(box);
  }
}

// The barrier along one side of the town: red and white panels on posts, bright against
// the grass and the hedge, with one long collider behind their face. `along` runs the
// side's length, `out` away from town.
void barrierSide(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, float half, Vec3 along, Vec3 out) {
  constexpr float kPanel = 2, kPanelBottom = 0.35f, kPanelTop = 0.95f, kPanelThick = 0.12f, kPostEvery = 4;
  constexpr float kDepth = 0.5f, kHeight = 1.0f;
  const engine::Color kRed{0.78f, 0.1f, 0.08f, 1}, kWhite{0.93f, 0.93f, 0.9f, 1}, kPost{0.45f, 0.46f, 0.48f, 1};
  auto spanSize = [&](float length, float height, float depth) {
    Vec3 l = along * length, d = out * depth;
    return Vec3{std::fabs(l.x) + std::fabs(d.x), height, std::fabs(l.z) + std::fabs(d.z)};
  };
  Vec3 face = out * half;
  int panel = 0;
  for (float t = -half; t < half - 0.01f; t += kPanel, ++panel) {
    Vec3 mid = face + along * (t + kPanel * 0.5f) + out * (kPanelThick * 0.5f);
    auto& b = batch.at(TownBatch::Furniture, mid);
    b.color(panel % 2 ? kWhite : kRed);
    b.box({mid.x, (kPanelBottom + kPanelTop) * 0.5f, mid.z}, spanSize(kPanel, kPanelTop - kPanelBottom, kPanelThick));
    if (std::fmod(t + half, kPostEvery) < 0.01f) {
      Vec3 post = face + along * t + out * (kPanelThick + 0.06f);
      b.color(kPost);
      b.box({post.x, kPanelTop * 0.5f + 0.05f, post.z}, {0.12f, kPanelTop + 0.1f, 0.12f});
    }
  }
  auto& o = e.create("Barrier", &solids);
  Vec3 centre = face + out * (kDepth * 0.5f);
  o.setPosition({centre.x, kHeight * 0.5f, centre.z});
  auto& box = o.add<engine::BoxCollider>();
  box.size = spanSize(2 * half + kDepth, kHeight, kDepth);
  makeObstacle(box);
}

// Outside the ring road: a pavement, grass out to the hedge, the barrier, the hedge.
void verge(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, const town::Roads& roads) {
  float ring = roads.ring();
  float out = ring + kVerge;
  std::vector<Rect> walks = {{{-out, ring}, {out, out}},
                             {{-out, -out}, {out, -ring}},
                             {{ring, -ring}, {out, ring}},
                             {{-out, -ring}, {-ring, ring}}};
  for (const Rect& r : walks) slab(e, solids, batch, r);
  float hedge = hedgeLine(roads);
  std::vector<Rect> lawns = {{{-hedge, out}, {hedge, hedge}},
                             {{-hedge, -hedge}, {hedge, -out}},
                             {{out, -out}, {hedge, out}},
                             {{-hedge, -out}, {-out, out}}};
  for (const Rect& r : lawns) {
    Vec2 c = r.centre();
    engine::StreetKit::grass(batch.at(TownBatch::Street, {c.x, 0, c.y}), r.min, r.max);
  }
  const float thick = 1.4f, tall = 1.3f;
  std::vector<Rect> hedges = {{{-hedge - thick, hedge}, {hedge + thick, hedge + thick}},
                              {{-hedge - thick, -hedge - thick}, {hedge + thick, -hedge}},
                              {{hedge, -hedge}, {hedge + thick, hedge}},
                              {{-hedge - thick, -hedge}, {-hedge, hedge}}};
  for (const Rect& r : hedges) {
    Vec2 c = r.centre(), s = r.size();
    auto& b = batch.at(TownBatch::Furniture, {c.x, 0, c.y});
    b.color({0.16f, 0.34f, 0.14f, 1});
    b.box({c.x, tall * 0.5f, c.y}, {s.x, tall, s.y}, 2, false);
    makeObstacle(lowBox(e, solids, "Hedge", r, tall));
  }
  float barrier = barrierLine(roads);
  barrierSide(e, solids, batch, barrier, {1, 0, 0}, {0, 0, 1});
  barrierSide(e, solids, batch, barrier, {1, 0, 0}, {0, 0, -1});
  barrierSide(e, solids, batch, barrier, {0, 0, 1}, {1, 0, 0});
  barrierSide(e, solids, batch, barrier, {0, 0, 1}, {-1, 0, 0});
}

}  // namespace

void addPost(engine::Engine& e, engine::SceneObject& solids, const char* name, Vec3 base, float width, float height) {
  auto& o = e.create(name, &solids);
  o.setPosition(base + Vec3{0, height * 0.5f, 0});
  auto& box = o.add<engine::BoxCollider>();
  box.size = {width, height, width};
  makeObstacle(box);
}

engine::Vec2 forecourtQuarter(const town::Town& plan, const town::Block& block) {
  for (const town::FuelStation& f : plan.fuelStations) {
    float dx = f.center.x - block.center.x, dz = f.center.z - block.center.z;
    if (std::fabs(dx) < kBlockHalf && std::fabs(dz) < kBlockHalf) return {dx > 0 ? 1.0f : -1.0f, dz > 0 ? 1.0f : -1.0f};
  }
  return {0, 0};
}

TownGround addTown(engine::Engine& e, const town::Town& plan, TownBatch& batch) {
  TownGround out;
  auto& ground = e.create("Town");
  ground.add<engine::MeshCollider>().mesh = groundCells(plan.roads);
  auto& surface = ground.add<engine::NavSurface>();
  surface.agentRadius = 0.3f;
  out.surface = &ground;
  auto& solids = e.create("Solids", &ground);
  out.solids = &solids;

  streets(batch, plan.roads);
  for (const town::Block& b : plan.blocks) block(e, solids, batch, plan, b);
  buildings(e, solids, batch, plan);
  verge(e, solids, batch, plan.roads);

  // The land round the town, under the haze.
  engine::MeshBuilder land("land");
  land.color({0.3f, 0.42f, 0.24f, 1});
  land.plane({0, -0.02f, 0}, 1400, 1400, 8, 16);  // cells of about 90 m, so the haze grows along it
  e.create("Land", &ground).add<engine::MeshRenderer>(land.build(), town::TownMaterials::grain()).castShadows = false;
  return out;
}

}  // namespace scenes
