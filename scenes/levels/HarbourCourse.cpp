// Every static look goes into one of a few builders by material and is drawn as one
// mesh each; the wheels' ground is one triangle mesh gathered from the roads, corners,
// drivable quays and ramps as they are laid (overlaps where pieces meet are harmless).
// Props that move (gate arms) and volumes (gates, finish, fall-off) are objects of
// their own.
#include "scenes/levels/HarbourCourse.h"

#include <algorithm>
#include <cmath>

#include "art/building_kit.h"
#include "art/car_kit.h"
#include "art/scatter.h"
#include "art/street_kit.h"
#include "art/town_textures.h"
#include "levels/GateBarrier.h"
#include "platform/animator.h"
#include "platform/render.h"
#include "scenes/Obstacle.h"

namespace scenes {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// Shared by deckUnder, which hangs the slab's underside this far below the road, and pillars,
// which ends its piles at the same depth. A second value in either place would leave a gap or an
// overlap.
constexpr float kDeckThickness = 0.9f;
constexpr float kSeabed = HarbourCourse::kWaterLevel - 1.3f;
constexpr Color kConcrete{0.62f, 0.61f, 0.58f, 1};
constexpr Color kDarkConcrete{0.45f, 0.45f, 0.44f, 1};
constexpr Color kHazard{0.95f, 0.78f, 0.12f, 1};

// An empty texture name or a gloss of zero leaves that property of the named material as it is.
// Calls that use the same name should agree on the look, since each one writes to whatever
// sharedMaterial returns for it.
engine::MaterialRef material(const std::string& name, const std::string& texture, float gloss = 0) {
  auto m = engine::sharedMaterial(name);
  if (!texture.empty()) m->mainTexture = engine::loadTexture(texture);
  if (gloss > 0) m->setFloat("_Glossiness", gloss);
  return m;
}

// Paints a texture in code once per process.
template <class Paint>
void registerPainted(const std::string& name, int size, Paint paint) {
  // Every course constructor gets here through registerTextures, so a name that is already
  // registered must end the call before any pixel is painted again.
  if (engine::textureExists(name)) return;
  auto t = std::make_shared<engine::Texture>(name, size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->setPixel(x, y, paint(x, y));
  engine::registerTexture(t);
}

}  // namespace

void HarbourCourse::registerTextures() {
  engine::TownTextures::registerAll();
  // Four by four black and white squares.
  registerPainted("level/checker", 64, [](int x, int y) {
    // Squares are 16 pixels wide, so 64 pixels hold four. Pixel (0, 0) gives 0 + 0 and is white,
    // (16, 0) gives 1 and is dark, (16, 16) gives 2 and is white again.
    bool white = ((x / 16) + (y / 16)) % 2 == 0;
    return white ? Color{0.95f, 0.95f, 0.95f, 1} : Color{0.08f, 0.08f, 0.09f, 1};
  });
  // A blue parking sign with a white P and a white rim. Painted mirrored: a box face
  // shows its texture flipped left to right.
  registerPainted("level/parking", 64, [](int px, int py) {
    // Maps pixel centres to a square from -1 to 1 with both axes reversed: px 0 becomes about 0.98
    // and px 63 about -0.98. The shapes below are written as the sign reads, not as it is stored.
    float x = 1 - (static_cast<float>(px) + 0.5f) / 32, y = 1 - (static_cast<float>(py) + 0.5f) / 32;
    Color blue{0.1f, 0.32f, 0.75f, 1}, white{1, 1, 1, 1};
    if (std::fabs(x) > 0.86f || std::fabs(y) > 0.86f) return white;
    bool stem = x > -0.42f && x < -0.18f && y > -0.62f && y < 0.62f;
    // The bowl of the P is a ring round (-0.05, 0.24) with radii 0.16 and 0.4. Cutting it at x =
    // -0.3 ends it inside the stem, which spans -0.42 to -0.18, so the two join without a bulge on
    // the left.
    float dx = x + 0.05f, dy = y - 0.24f, r = std::sqrt(dx * dx + dy * dy);
    bool bowl = x > -0.3f && r > 0.16f && r < 0.4f;
    return stem || bowl ? white : blue;
  });
}

namespace {

// The four corners of a strip from a to c, `width` wide, raised by `lift`.
std::vector<Vec3> stripCorners(Vec3 a, Vec3 c, float width, float lift) {
  // The width is taken across the horizontal direction only, so a ramp's strip stays level from
  // side to side. The ends must differ in x or z, or there is no direction to measure across.
  Vec3 along = c - a;
  Vec3 flat = engine::normalized(Vec3{along.x, 0, along.z});
  Vec3 r = engine::cross(Vec3::up(), flat) * (width * 0.5f);
  Vec3 up{0, lift, 0};
  // The order goes round the edge: start left, end left, end right, start right. From (0, 0, 0) to
  // (0, 0, 10) at width 4 that is x = -2, -2, 2, 2. ground relies on it for its winding and
  // deckUnder for picking the faces by index.
  return {a - r + up, c - r + up, c + r + up, a + r + up};
}

void flatStrip(MeshBuilder& b, Vec3 a, Vec3 c, float width, float lift, Color color) {
  // The corners are already in world coordinates, so any placement still set on the builder has to
  // be cleared first.
  b.place({});
  b.color(color);
  auto p = stripCorners(a, c, width, lift);
  b.polygon(p, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Vec3::up());
}

}  // namespace

// Besides creating the root and the builders, this sets the sky, ambient light and fog in the
// global RenderSettings, so they are not confined to the course object. Nothing laid out later is
// visible or solid as merged geometry until build runs.
HarbourCourse::HarbourCourse(engine::Engine& e)
    : e_(e),
      static_(&e.create("Harbour")),
      roads_("harbour roads"),
      concrete_("harbour concrete"),
      props_("harbour props"),
      lampHeads_("harbour lamp heads"),
      walls_("harbour walls"),
      shops_("harbour shops"),
      roofs_("harbour roofs"),
      signs_("harbour signs"),
      checker_("harbour checker"),
      ground_(std::make_shared<engine::TriangleMesh>()) {
  registerTextures();
  // A clear day over the water.
  auto sky = engine::sharedMaterial("Sky/Harbour", engine::Material::Kind::Sky);
  sky->color = {0.22f, 0.48f, 0.86f, 1};
  sky->setColor("_HorizonColor", {0.75f, 0.85f, 0.95f, 1});
  sky->setColor("_GroundColor", {0.2f, 0.34f, 0.42f, 1});
  engine::RenderSettings::skybox = sky;
  engine::RenderSettings::ambientIntensity = 1;
  engine::RenderSettings::fogDensity = 0.0035f;
  auto& sun = e.create("Sun");
  sun.setEuler({48, 35, 0});
  sun.add<engine::Light>();
}

// Takes exactly four corners in stripCorners order and splits them into triangles 0-1-2 and 0-2-3,
// both facing up. Vertices are not shared between quads: the second quad's indices are 4, 5, 6 and
// 4, 6, 7.
void HarbourCourse::ground(const std::vector<Vec3>& corners) {
  auto first = static_cast<std::uint32_t>(ground_->vertices.size());
  ground_->vertices.insert(ground_->vertices.end(), corners.begin(), corners.end());
  for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) ground_->indices.push_back(first + k);
}

// The slab under a road, following its slope, with hazard paint along both edges
// (not round corners, where other roads join).
void HarbourCourse::deckUnder(Vec3 from, Vec3 to, float width, bool edgePaint) {
  // Adds a lip of 0.6 m beyond the asphalt on each side. road widens its ground quad by the same
  // 1.2 m, so the wheels are carried right to the slab's edge.
  float w = width + 1.2f;
  // The top lies 5 mm below the given height so that it doesn't flicker through the asphalt and
  // paint laid over it.
  auto top = stripCorners(from, to, w, -0.005f);
  auto bottom = stripCorners(from, to, w, -kDeckThickness);
  concrete_.place({});
  concrete_.color(kConcrete);
  Vec3 along = engine::normalized(to - from), side = engine::cross(Vec3::up(), along);
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 out) {
    concrete_.polygon({a, b, c, d}, {uv[0], uv[1], uv[2], uv[3]}, out);
  };
  // Corners 0 and 1 are the left edge and 2 and 3 the right, so the faces go left, right, start
  // and end, each with the direction it looks out to.
  face(top[0], top[1], bottom[1], bottom[0], -side);
  face(top[3], top[2], bottom[2], bottom[3], side);
  face(top[0], top[3], bottom[3], bottom[0], -along);
  face(top[1], top[2], bottom[2], bottom[1], along);
  concrete_.color(kDarkConcrete);
  face(bottom[0], bottom[1], bottom[2], bottom[3], -Vec3::up());
  concrete_.color(kConcrete);
  face(top[0], top[1], top[2], top[3], Vec3::up());
  // The edges are only noted here. Where the paint must stop depends on the corners, and those may
  // be laid after this road.
  if (edgePaint) painted_.push_back({from, to, width});
  pillars(from, to, w);
}

// Round piles down into the water under both edges, every twelve metres or so.
void HarbourCourse::pillars(Vec3 from, Vec3 to, float width) {
  Vec3 along = to - from;
  float length = engine::length(Vec3{along.x, 0, along.z});
  // Rounding down makes the gaps 12 m or more on longer roads: 40 m gives 3 gaps of 13.3 m and 4
  // pairs of piles. Anything under 24 m gets one pair at each end.
  int n = std::max(1, static_cast<int>(length / 12));
  Vec3 side = engine::cross(Vec3::up(), engine::normalized(Vec3{along.x, 0, along.z}));
  concrete_.place({});
  concrete_.color(kDarkConcrete);
  for (int i = 0; i <= n; ++i) {
    Vec3 p = from + along * (static_cast<float>(i) / static_cast<float>(n));
    for (float s : {-1.0f, 1.0f}) {
      // Set in half a metre from the slab's edge. The width passed in is the slab's, already
      // including the lip.
      Vec3 base = p + side * (s * (width * 0.5f - 0.5f));
      float topY = base.y - kDeckThickness;
      // A deck at or below y = -2.1 has its underside in the water, so there is no pile to show
      // and the height below would come out too small.
      if (topY <= kWaterLevel) continue;
      // Starts half a metre under the surface, so no gap shows at the water line, and ends at the
      // slab's underside. For a deck at 0 the top is -0.9 and the height 2.6, from -3.5 up.
      concrete_.cylinder({base.x, kWaterLevel - 0.5f, base.z}, 0.35f, topY - kWaterLevel + 0.5f, 8, false);
    }
  }
}

// Lays three matching layers: the asphalt look, the quad the wheels drive on, and the slab with
// its piles. Only the middle one is solid, so changing its slope or width alone would part the car
// from what is seen.
void HarbourCourse::road(Vec3 from, Vec3 to, float width) {
  engine::StreetKit::road(roads_, from, to, width, width * 0.5f);
  ground(stripCorners(from, to, width + 1.2f, 0));
  deckUnder(from, to, width);
}

void HarbourCourse::corner(Vec3 centre, float size) {
  Vec3 h{0, 0, size * 0.5f};
  Vec3 a = centre - h, c = centre + h;
  // Raised 2 mm so the square wins over the ends of the roads that run in to its centre.
  flatStrip(roads_, a, c, size, 0.002f, engine::StreetKit::kAsphalt);
  // Pushing both ends out by 0.6 m and widening by 1.2 m gives the ground the same margin on all
  // four sides of the square.
  ground(stripCorners(a - Vec3{0, 0, 0.6f}, c + Vec3{0, 0, 0.6f}, size + 1.2f, 0));
  deckUnder(a, c, size, false);
  // paintEdges finds corners by comparing these centres with road ends, so a road has to end at
  // the corner's centre, not at its rim, for its paint to be cut back.
  corners_.push_back(centre);
}

// Hazard paint on the deck's lip beyond the asphalt, along both edges of every road; it
// stops short of corners, where the next road comes in from the side.
void HarbourCourse::paintEdges() {
  // A road end within 1 cm of a centre counts as being at that corner; the slack absorbs rounding
  // in computed positions.
  auto atCorner = [&](Vec3 p) {
    return std::any_of(corners_.begin(), corners_.end(), [&](Vec3 c) { return engine::distance(c, p) < 0.01f; });
  };
  for (const Painted& r : painted_) {
    Vec3 along = engine::normalized(r.to - r.from), side = engine::cross(Vec3::up(), along);
    // Uses this road's own half width plus the lip as a stand-off, which fits when the crossing
    // road is about equally wide. An 8 m road's paint starts 4.6 m from the corner's centre.
    float clear = r.width * 0.5f + 0.6f;
    Vec3 a = atCorner(r.from) ? r.from + along * clear : r.from;
    Vec3 c = atCorner(r.to) ? r.to - along * clear : r.to;
    for (float s : {-1.0f, 1.0f}) {
      // The middle of the 0.6 m lip, so the 0.25 m stripe has bare concrete on both sides.
      Vec3 shift = side * (s * (r.width * 0.5f + 0.3f));
      flatStrip(roads_, a + shift, c + shift, 0.25f, 0.012f, kHazard);
    }
  }
}

void HarbourCourse::quay(Vec2 min, Vec2 max, float y, bool drivable) {
  // In these Vec2 values y stands for world z. The rectangle becomes a strip along z: (0, 0) to
  // (20, 40) runs from x = 10, z = 0 to x = 10, z = 40 with width 20. min must be below max on
  // both axes.
  Vec3 a{(min.x + max.x) * 0.5f, y, min.y}, c{(min.x + max.x) * 0.5f, y, max.y};
  float width = max.x - min.x;
  concrete_.place({});
  concrete_.color({0.56f, 0.56f, 0.54f, 1});
  concrete_.plane({a.x, y + 0.003f, (min.y + max.y) * 0.5f}, width, max.y - min.y, 2);
  if (drivable) ground(stripCorners(a, c, width, 0));
  // deckUnder adds 1.2 m for a road's lip, so it is taken off beforehand and the slab ends flush
  // with the quay.
  deckUnder(a, c, width - 1.2f, false);
}

void HarbourCourse::bayRow(Vec3 first, int count, float step, float yaw, Color paint) {
  for (int i = 0; i < count; ++i)
    engine::StreetKit::parkingBay(roads_, first + Vec3{step * static_cast<float>(i), 0.004f, 0}, 3.0f, 5.5f, yaw,
                                  paint);
}

// Vehicles are expected to come along the gate's local +z. Post, arm and volume are all set in
// that frame, so turning the object by `yaw` turns the whole barrier.
engine::SceneObject& HarbourCourse::gate(const std::string& name, Vec3 at, float yaw, float roadWidth, float reach) {
  auto& g = e_.create(name);
  g.setTag("Gate");
  g.setPosition(at);
  g.setEuler({0, yaw, 0});
  auto& volume = g.add<engine::BoxCollider>();
  volume.isTrigger = true;
  const float after = 5;
  volume.size = {roadWidth + 1, 4, reach + after};
  // Puts the box from -reach to +5 along z: with a reach of 20 it is 25 m long, centred at -7.5,
  // and spans -20 to 5.
  volume.center = {0, 2, (after - reach) * 0.5f};
  g.add<engine::Animator>();

  // The post and its box on the right of the road, fixed.
  float postX = roadWidth * 0.5f + 0.5f;
  MeshBuilder post(name + " post");
  post.color({0.85f, 0.85f, 0.82f, 1});
  post.box({postX, 0.55f, 0}, {0.45f, 1.1f, 0.45f}, 0, false);
  post.color({0.9f, 0.2f, 0.15f, 1});
  post.box({postX, 1.2f, 0}, {0.5f, 0.2f, 0.5f});
  post.color({0.95f, 0.9f, 0.2f, 1});
  post.box({postX, 1.35f, 0}, {0.18f, 0.1f, 0.18f});
  auto& postObject = e_.create(name + "Post", &g);
  postObject.add<engine::MeshRenderer>(post.build(), material("Harbour/Grain", "town/grain"));

  // The arm turns about its pivot on the post: red and white bands across the road.
  auto& arm = e_.create(name + "Arm", &g);
  // This object is the hinge, so the bar's mesh is built from its origin towards -x. The arm is
  // 0.6 m longer than the road is wide and ends 0.1 m past the far edge: for 8 m, from 4.5 to
  // -4.1.
  arm.setLocalPosition({postX, 1.1f, 0});
  MeshBuilder bar(name + " arm");
  float length = roadWidth + 0.6f;
  int bands = 8;
  for (int i = 0; i < bands; ++i) {
    bar.color(i % 2 == 0 ? Color{0.9f, 0.12f, 0.1f, 1} : Color{0.97f, 0.97f, 0.95f, 1});
    float x0 = -length * static_cast<float>(i) / static_cast<float>(bands);
    bar.box({x0 - length / static_cast<float>(bands) * 0.5f, 0, 0}, {length / static_cast<float>(bands), 0.16f, 0.12f});
  }
  bar.color({0.2f, 0.2f, 0.22f, 1});
  bar.box({0.45f, 0, 0}, {0.5f, 0.3f, 0.3f});  // the counterweight
  auto& look = e_.create(name + "ArmLook", &arm);
  look.add<engine::MeshRenderer>(bar.build(), material("Harbour/Grain", "town/grain"));

  auto& swing = g.add<GateBarrier>();
  swing.leaf = arm;
  // Both positions are the hinge's own, so the barrier only turns. They are read from the arm and
  // must follow setLocalPosition.
  swing.closedPosition = swing.openPosition = arm.localPosition();
  swing.closedEuler = {0, 0, 0};
  // The bar points to -x, so a negative turn about z lifts its tip. At 82 degrees an 8.6 m arm has
  // its tip about 8.5 m above the hinge and 1.2 m in over the road.
  swing.openEuler = {0, 0, -82};
  swing.swingSeconds = 0.7f;
  return g;
}

engine::SceneObject& HarbourCourse::finishArch(Vec3 at, float yaw, float roadWidth) {
  auto& f = e_.create("Finish");
  f.setPosition(at);
  f.setEuler({0, yaw, 0});
  auto& volume = f.add<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {roadWidth + 1, 3, 2};
  // Covers z from 0 to 2, so it begins in the plane of the arch and is met on passing under it,
  // not on the approach.
  volume.center = {0, 1.5f, 1};

  Quat q = Quat::euler(0, yaw, 0);
  float hw = roadWidth * 0.5f + 0.8f;
  // Posts, beam and line go into the merged builders in world space and not under the returned
  // object. Moving that object later would shift the trigger but leave the arch behind.
  props_.place(at, q);
  props_.color({0.9f, 0.9f, 0.92f, 1});
  for (float s : {-1.0f, 1.0f}) props_.box({s * hw, 2.6f, 0}, {0.4f, 5.2f, 0.4f}, 0, false);
  props_.place({});
  checker_.place(at, q);
  checker_.color({1, 1, 1, 1});
  checker_.box({0, 5.0f, 0}, {2 * hw + 0.4f, 1.0f, 0.2f}, 1.0f);
  // The line on the road.
  checker_.box({0, 0.01f, 0}, {roadWidth, 0.02f, 1.2f}, 1.2f, false);
  checker_.place({});
  return f;
}

engine::SceneObject& HarbourCourse::finishBay(Vec3 at, float yaw) {
  auto& f = e_.create("Finish");
  f.setPosition(at);
  f.setEuler({0, yaw, 0});
  auto& volume = f.add<engine::BoxCollider>();
  volume.isTrigger = true;
  // At the head of the bay: a vehicle reaches it with its nose once it stands inside.
  volume.size = {1.6f, 3, 1.2f};
  // Spans z from 1.6 to 2.8 in a bay whose front edge is at 2.85, and is narrower than the bay, so
  // a vehicle merely crossing the entrance doesn't touch it.
  volume.center = {0, 1.5f, 2.2f};
  engine::StreetKit::parkingBay(roads_, at + Vec3{0, 0.006f, 0}, 3.2f, 5.7f, yaw, {0.3f, 0.95f, 0.4f, 1});
  Quat q = Quat::euler(0, yaw, 0);
  roads_.place(at, q);
  roads_.color({0.25f, 0.75f, 0.35f, 1});
  roads_.box({0, 0.008f, 0}, {2.9f, 0.01f, 5.4f}, 0, false);
  roads_.place({});
  // The wheel stop and the sign at the head of the bay.
  props_.place(at, q);
  props_.color({0.85f, 0.85f, 0.8f, 1});
  props_.box({0, 0.06f, 3.0f}, {1.8f, 0.12f, 0.2f}, 0, false);
  props_.color({0.3f, 0.3f, 0.32f, 1});
  props_.cylinder({0, 0, 3.4f}, 0.06f, 2.4f, 6);
  props_.place({});
  signs_.place(at, q);
  signs_.color({1, 1, 1, 1});
  signs_.box({0, 2.7f, 3.4f}, {0.9f, 0.9f, 0.06f});
  signs_.place({});
  return f;
}

void HarbourCourse::container(Vec3 at, float yaw, int colour, int stack) {
  static const Color colours[] = {{0.72f, 0.16f, 0.12f, 1},
                                  {0.12f, 0.35f, 0.65f, 1},
                                  {0.2f, 0.52f, 0.3f, 1},
                                  {0.9f, 0.55f, 0.1f, 1},
                                  {0.55f, 0.55f, 0.58f, 1}};
  const Vec3 size{2.5f, 2.6f, 6.1f};
  Quat q = Quat::euler(0, yaw, 0);
  for (int level = 0; level < stack; ++level) {
    // Stepping by two keeps stacked neighbours different for a non-negative `colour`: 0 with three
    // levels takes entries 0, 2 and 4. abs keeps a negative argument inside the table.
    Color c = colours[static_cast<std::size_t>(std::abs(colour + level * 2)) % 5];
    float y = size.y * (static_cast<float>(level) + 0.5f);
    props_.place(at, q);
    props_.color(c);
    props_.box({0, y, 0}, size, 0, false);
    // Ribs down the long sides.
    props_.color({c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, 1});
    // Ten ribs, from -2.7 to 2.7. The limit lies slightly above 2.7 so that rounding in the
    // repeated additions can't drop the last one.
    for (float z = -2.7f; z <= 2.75f; z += 0.6f)
      for (float s : {-1.0f, 1.0f}) props_.box({s * 1.26f, y, z}, {0.04f, 2.4f, 0.12f}, 0, false);
  }
  props_.place({});
  // One collider serves the whole stack, so `stack` must be at least 1. The counter is shared with
  // parkedCar, which keeps the numbers distinct: Container1, then ParkedCar2.
  auto& solid = e_.create("Container" + std::to_string(++solid_), static_);
  solid.setPosition(at);
  solid.setEuler({0, yaw, 0});
  auto& box = solid.add<engine::BoxCollider>();
  box.size = {size.x, size.y * static_cast<float>(stack), size.z};
  box.center = {0, size.y * static_cast<float>(stack) * 0.5f, 0};
  makeObstacle(box);
}

void HarbourCourse::parkedCar(Vec3 at, float yaw, int look) {
  const auto& bodies = engine::TownTextures::carBodies();
  // Never picks entry 0, and wraps over the rest: with four paints, look 5 gives 1 + 5 % 3 = 3.
  // The list needs at least two entries, or the remainder divides by zero.
  const std::string& paint = bodies[1 + static_cast<std::size_t>(std::abs(look)) % (bodies.size() - 1)];
  engine::CarKit::Size s;
  MeshBuilder body("parked body"), trim("parked trim"), wheel("parked wheel");
  engine::CarKit::body(body, trim, s, false);
  engine::CarKit::wheel(wheel, s);
  auto& car = e_.create("ParkedCar" + std::to_string(++solid_), static_);
  car.setPosition(at);
  car.setEuler({0, yaw, 0});
  car.add<engine::MeshRenderer>(body.build(), material("Harbour/Parked/" + paint, paint, 0.6f));
  auto& t = e_.create("Trim", &car);
  t.add<engine::MeshRenderer>(trim.build(), material("Car/Trim", "town/grain"));
  auto rim = material("Harbour/ParkedWheel", "town/wheel/silver");
  auto wheelMesh = wheel.build();
  for (int i = 0; i < 4; ++i) {
    auto& w = e_.create("Wheel", &car);
    w.setLocalPosition(engine::CarKit::wheelPosition(s, i));
    // All four wheels use one mesh, so the even-numbered ones are turned half round to face the
    // other way.
    if (i % 2 == 0) w.setLocalEuler({0, 180, 0});
    w.add<engine::MeshRenderer>(wheelMesh, rim).castShadows = false;
  }
  auto& box = car.add<engine::BoxCollider>();
  box.size = {s.width, 1.2f, s.length};
  box.center = {0, 0.9f, 0};
  makeObstacle(box);
}

void HarbourCourse::cone(Vec3 at) {
  props_.place(at);
  props_.color({0.95f, 0.42f, 0.08f, 1});
  props_.box({0, 0.02f, 0}, {0.5f, 0.04f, 0.5f}, 0, false);
  props_.cone({0, 0.04f, 0}, 0.2f, 0.72f, 8);
  props_.color({0.97f, 0.97f, 0.95f, 1});
  // At this height the cone's radius is about 0.122, so a band of 0.125 stands just proud of it
  // and stays visible.
  props_.cylinder({0, 0.32f, 0}, 0.125f, 0.1f, 8, false);
  props_.place({});
}

void HarbourCourse::conesAlong(Vec3 from, Vec3 to, float spacing) {
  float length = engine::distance(from, to);
  // Both ends get a cone and the spacing is stretched to fit: 10 m at 3 m gives 3 gaps of 3.33 m
  // and 4 cones. `spacing` must be above zero.
  int n = std::max(1, static_cast<int>(length / spacing));
  for (int i = 0; i <= n; ++i) cone(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
}

void HarbourCourse::lamp(Vec3 at, float yaw) { engine::StreetKit::lampPost(props_, lampHeads_, at, yaw); }

// Scenery only: nothing here adds to the wheels' ground or creates a collider, so a vehicle can't
// drive on this land or its road.
void HarbourCourse::shore(float x0, float x1, float shoreZ, bool south, int seed) {
  float dir = south ? -1.0f : 1.0f;
  float depth = 70;
  float zNear = shoreZ, zFar = shoreZ + dir * depth;
  // Facing south the far edge has the smaller z, so the two are sorted before they serve as a
  // rectangle.
  Vec2 mn{x0, std::min(zNear, zFar)}, mx{x1, std::max(zNear, zFar)};
  // The sea wall and the land behind it.
  concrete_.place({});
  concrete_.color({0.5f, 0.49f, 0.46f, 1});
  const float land = engine::StreetKit::kKerbHeight + 0.01f, wallBottom = kWaterLevel - 1.0f;
  concrete_.box({(x0 + x1) * 0.5f, (land + wallBottom) * 0.5f, zNear + dir * 1.5f}, {x1 - x0, land - wallBottom, 3}, 0,
                false);
  engine::StreetKit::grass(roofs_, {mn.x, mn.y}, {mx.x, mx.y});
  engine::StreetKit::road(roads_, {x0, land + 0.01f, zNear + dir * 8}, {x1, land + 0.01f, zNear + dir * 8}, 9, 0);
  engine::BuildingKit::Walls into{walls_, shops_, roofs_};
  // Plots are 22 m apart and keep 10 m from both ends: from 0 to 100 they stand at 10, 32, 54 and
  // 76, as 98 would come too close.
  for (float x = x0 + 10; x + 10 < x1; x += 22) {
    int k = static_cast<int>((x - x0) / 22);
    float w = 14 + engine::scatter(seed, k, 0) * 6, d = 14 + engine::scatter(seed, k, 1) * 8;
    int storeys = 2 + static_cast<int>(engine::scatter(seed, k, 2) * 6);
    // Moving the centre back by half the depth lines up every front 16 m inland, behind the road,
    // which covers 3.5 to 12.5 m, and the trees at 13 m.
    Vec3 base{x, land, zNear + dir * (16 + d * 0.5f)};
    engine::BuildingKit::building(into, base, {w, d}, storeys, engine::BuildingKit::tint(seed + k), seed * 31 + k);
    engine::StreetKit::tree(props_, {x + 11, land, zNear + dir * 13}, 6 + engine::scatter(seed, k, 3) * 2, seed + k);
  }
}

engine::SceneObject& HarbourCourse::looks(const char* name, MeshBuilder& b, const engine::MaterialRef& m,
                                          bool shadows) {
  auto& o = e_.create(name, static_);
  auto mesh = b.build();
  // A course may leave a builder unused, for example without any parking sign; its object is still
  // created but gets no renderer.
  if (!mesh->indices.empty()) o.add<engine::MeshRenderer>(mesh, m).castShadows = shadows;
  return o;
}

// Call it once, after everything is laid out: the builders become meshes here, so a road or prop
// added later would not show up in them.
engine::SceneObject& HarbourCourse::build(Vec2 min, Vec2 max) {
  // Has to come before the roads mesh is built, because the stripes go into that same builder. By
  // now all corners are known.
  paintEdges();
  auto grain = material("Harbour/Grain", "town/grain");
  looks("Roads", roads_, grain, false);
  looks("Concrete", concrete_, grain, true);
  looks("Props", props_, grain, true);
  auto heads = material("Harbour/LampHead", "");
  heads->color = {0.95f, 0.93f, 0.85f, 1};
  looks("LampHeads", lampHeads_, heads, false);
  looks("Walls", walls_, material("Harbour/Facade", "town/facade"), true);
  looks("Shops", shops_, material("Harbour/Shopfront", "town/shopfront"), false);
  looks("Roofs", roofs_, grain, false);
  looks("Signs", signs_, material("Harbour/ParkingSign", "level/parking"), false);
  looks("Checker", checker_, material("Harbour/Checker", "level/checker"), true);

  // The water, far beyond the course, and the bottom a car comes to rest on.
  MeshBuilder water("harbour water");
  water.color({0.16f, 0.36f, 0.45f, 1});
  Vec2 centre = (min + max) * 0.5f;
  water.plane({centre.x, kWaterLevel, centre.y}, 1200, 1200, 0, 16);  // cells of 75 m, so the haze grows along it
  auto sea = material("Harbour/Water", "");
  sea->setFloat("_Glossiness", 0.85f);
  looks("Water", water, sea, false);
  auto& bottom = e_.create("Seabed", static_);
  auto bed = std::make_shared<engine::TriangleMesh>();
  float far = 600;
  bed->vertices = {{centre.x - far, kSeabed, centre.y - far},
                   {centre.x + far, kSeabed, centre.y - far},
                   {centre.x + far, kSeabed, centre.y + far},
                   {centre.x - far, kSeabed, centre.y + far}};
  // Wound to face up like the quads of ground, so it can hold what sinks from above.
  bed->indices = {0, 2, 1, 0, 3, 2};
  bottom.add<engine::MeshCollider>().mesh = bed;

  auto& deck = e_.create("Deck", static_);
  deck.add<engine::MeshCollider>().mesh = ground_;

  // Just under the water line, over the whole course and a margin.
  auto& zone = e_.create("FallOff");
  auto& volume = zone.add<engine::BoxCollider>();
  volume.isTrigger = true;
  const float margin = 80;
  volume.size = {max.x - min.x + 2 * margin, 3, max.y - min.y + 2 * margin};
  // The box spans y from -5.6 to -2.6: its top is 0.4 m above the water, and the seabed at -4.3
  // lies within it, so a car that has come to rest there is still inside.
  volume.center = {centre.x, kWaterLevel + 0.4f - 1.5f, centre.y};
  return zone;
}

}  // namespace scenes
