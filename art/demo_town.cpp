// The grid: square blocks separated by roads, each block a raised pavement with
// buildings round its edge (or a park). Each block's pieces are merged per material
// into a few meshes, so the whole town draws in a few dozen calls and off-screen
// blocks are culled whole.
#include "art/demo_town.h"

#include "art/building_kit.h"
#include "art/car_kit.h"
#include "art/scatter.h"
#include "art/street_kit.h"
#include "art/town_textures.h"
#include "art/ui_icons.h"
#include "platform/ui.h"

namespace engine {
namespace {

constexpr float kBlock = 48;  // block side, pavement included
constexpr float kRoad = 10;   // road width
// Distance from one block's low corner to the next, 48 + 10 = 58 m: block 0 covers 0 to 48, its
// road 48 to 58.
constexpr float kPitch = kBlock + kRoad;
constexpr float kWalk = 3.5f;  // pavement in front of the buildings

MaterialRef material(const std::string& name, const std::string& texture, Material::Kind kind = Material::Kind::Lit) {
  MaterialRef m = sharedMaterial(name, kind);
  // An empty texture name leaves mainTexture as it is; the lamp heads use this to show plain
  // colour.
  if (!texture.empty()) m->mainTexture = loadTexture(texture);
  return m;
}

void addMesh(Engine& e, const std::string& name, std::shared_ptr<Mesh> mesh, const MaterialRef& m, bool shadows,
             SceneObject* parent = nullptr) {
  // A park block leaves its walls, shops and roofs builders empty, so no scene object is made for
  // them.
  if (mesh->indices.empty()) return;
  SceneObject& o = e.create(name, parent);
  auto& r = o.add<MeshRenderer>(std::move(mesh), m);
  r.castShadows = shadows;
}

struct Materials {
  MaterialRef grain, facade, shops, lamp, trim;
};

// Sets up the materials that the blocks, roads and cars have in common. Emission maps and colours
// are only prepared here; setNight turns the glow on and off with the _EMISSION keyword.
Materials townMaterials() {
  Materials m;
  m.grain = material("Town/Grain", "town/grain");
  m.facade = material("Town/Facade", "town/facade");
  m.facade->emissionMap = loadTexture("town/facade_glow");
  m.facade->emissionColor = {1, 1, 1, 1};
  m.shops = material("Town/Shopfront", "town/shopfront");
  m.shops->emissionMap = loadTexture("town/shopfront_glow");
  m.shops->emissionColor = {0.75f, 0.75f, 0.75f, 1};
  m.lamp = material("Town/LampHead", "");
  m.lamp->color = {0.9f, 0.9f, 0.85f, 1};
  m.lamp->emissionColor = {1, 0.88f, 0.6f, 1};
  m.trim = material("Car/Trim", "town/grain");
  m.trim->setFloat("_Glossiness", 0.5f);
  return m;
}

// One block: buildings round the edge, or a park; trees and lamps on the pavement.
void block(Engine& e, const Materials& m, int bx, int bz, Vec2 mn, int seed) {
  MeshBuilder walls("walls"), shops("shops"), roofs("roofs"), street("street"), furniture("furniture"), heads("lamps");
  Vec2 mx{mn.x + kBlock, mn.y + kBlock};
  StreetKit::pavement(street, mn, mx);
  bool park = scatter(seed, 1) < 0.18f;
  if (park) {
    StreetKit::grass(street, {mn.x + kWalk, mn.y + kWalk}, {mx.x - kWalk, mx.y - kWalk});
    for (int i = 0; i < 14; ++i) {
      // Scatter values from 0 to 1 spread the trees over 8 to 40 m of the 48 m block, 4.5 m inside
      // the edge of the grass.
      Vec3 at{mn.x + 8 + scatter(seed, 40, i) * (kBlock - 16), StreetKit::kKerbHeight,
              mn.y + 8 + scatter(seed, 41, i) * (kBlock - 16)};
      StreetKit::tree(furniture, at, 6 + scatter(seed, 42, i) * 4, seed * 31 + i);
    }
  } else {
    // Lots along each side, 9 to 15 m wide, 12 to 15 m deep; corners taken by the x sides.
    BuildingKit::Walls into{walls, shops, roofs};
    // The square inside the pavement, 48 - 2 * 3.5 = 41 m a side.
    float inner = kBlock - 2 * kWalk;
    for (int side = 0; side < 4; ++side) {
      // Sides 0 and 1 run the full 41 m along x and are 15 m deep. Sides 2 and 3 fit between them,
      // starting at 15 with 41 - 30 = 11 m to fill, so neither pair overlaps the other. Changing
      // the 15 here means changing it in start and depth too.
      float along = side < 2 ? inner : inner - 2 * 15;
      float start = side < 2 ? 0 : 15;
      float x = 0;
      for (int lot = 0; x + 9 <= along; ++lot) {
        // Steps of 3 m: a scatter value of 0.4 gives int(1.2) = 1, so 12 m, cut to what is left of
        // the side.
        float w = std::min(along - x, 9.0f + 3.0f * static_cast<float>(static_cast<int>(scatter(seed, side, lot) * 3)));
        // A remainder under 9 m could not hold another lot, so this lot takes it and the row ends
        // flush. After lots of 9 and 9, a 15 m lot would leave 8 of the 41 m and becomes 23 m
        // wide; the 11 m sides come out as one lot.
        if (along - x - w < 9) w = along - x;
        float depth = side < 2 ? 15.0f : 12.0f + 3 * std::floor(scatter(seed, 10 + side, lot) * 2);
        int storeys = 1 + static_cast<int>(scatter(seed, 20 + side, lot) * 6);
        Color tint = BuildingKit::tint(static_cast<int>(scatter(seed, 30 + side, lot) * 8));
        // The lot's centre, measured along the side from the pavement's inner edge. On side 2 the
        // single 11 m lot gives 15 + 0 + 5.5 = 20.5, which with the 3.5 m pavement is 24, the
        // middle of the block.
        float c = start + x + w * 0.5f;
        Vec3 base;
        Vec2 size;
        switch (side) {
          case 0:
            base = {mn.x + kWalk + c, StreetKit::kKerbHeight, mn.y + kWalk + depth * 0.5f};
            size = {w, depth};
            break;
          case 1:
            base = {mn.x + kWalk + c, StreetKit::kKerbHeight, mx.y - kWalk - depth * 0.5f};
            size = {w, depth};
            break;
          case 2:
            base = {mn.x + kWalk + depth * 0.5f, StreetKit::kKerbHeight, mn.y + kWalk + c};
            // The footprint is given in world x and z and is not rotated, so width and depth
            // change places on sides 2 and 3.
            size = {depth, w};
            break;
          default:
            base = {mx.x - kWalk - depth * 0.5f, StreetKit::kKerbHeight, mn.y + kWalk + c};
            size = {depth, w};
            break;
        }
        // A side holds at most four lots, fewer than the factor 13, so each lot in the block has
        // its own roof seed.
        BuildingKit::building(into, base, size, storeys, tint, seed * 97 + side * 13 + lot);
        x += w;
      }
    }
  }
  // Street trees and lamps along the pavement's outer edge.
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < 4; ++i) {
      // Places at 6, 18, 30 and 42 m; trees take the even ones and lamps the odd. Sides 1 and 2
      // count back from the far corner, so the count runs round the block and each corner has a
      // lamp on one side and a tree on the other, never two alike.
      float t = 6 + static_cast<float>(i) * 12;
      Vec3 at, inward;
      switch (side) {
        case 0:
          at = {mn.x + t, StreetKit::kKerbHeight, mn.y + 1.2f};
          inward = {0, 0, 1};
          break;
        case 1:
          at = {mx.x - t, StreetKit::kKerbHeight, mx.y - 1.2f};
          inward = {0, 0, -1};
          break;
        case 2:
          at = {mn.x + 1.2f, StreetKit::kKerbHeight, mx.y - t};
          inward = {1, 0, 0};
          break;
        default:
          at = {mx.x - 1.2f, StreetKit::kKerbHeight, mn.y + t};
          inward = {-1, 0, 0};
          break;
      }
      if (i % 2 == 0) {
        StreetKit::tree(furniture, at + inward * 0.3f, 5.5f + scatter(seed, 50 + side, i) * 2, seed * 7 + side * 5 + i);
      } else {
        // The heading of the outward direction, with zero along +z: side 3 has inward = -x, giving
        // atan2(1, 0) = 90 degrees.
        float yaw = std::atan2(-inward.x, -inward.z) * kRadToDeg;  // the arm reaches over the road
        StreetKit::lampPost(furniture, heads, at, yaw);
      }
    }
  std::string id = std::to_string(bx) + "," + std::to_string(bz);
  addMesh(e, "Block " + id + " walls", walls.build(), m.facade, true);
  addMesh(e, "Block " + id + " shops", shops.build(), m.shops, false);
  addMesh(e, "Block " + id + " roofs", roofs.build(), m.grain, true);
  addMesh(e, "Block " + id + " street", street.build(), m.grain, false);
  addMesh(e, "Block " + id + " furniture", furniture.build(), m.grain, true);
  addMesh(e, "Block " + id + " lamps", heads.build(), m.lamp, false);
}

// Builds a car as a root object with body, trim and four wheels as children, so moving the root
// moves the whole car while each wheel can still turn by itself. The reference returned is to the
// engine's own object, and build keeps its address for the taxi.
SceneObject& car(Engine& e, const std::string& name, const Materials& m, const std::string& body,
                 const std::string& wheel, bool taxi, Vec3 at, float yaw) {
  CarKit::Size size;
  MeshBuilder bodyB(name + " body"), trimB(name + " trim"), wheelB(name + " wheel");
  CarKit::body(bodyB, trimB, size, taxi);
  CarKit::wheel(wheelB, size);
  SceneObject& root = e.create(name);
  root.setPosition(at);
  root.setEuler({0, yaw, 0});
  MaterialRef paint = material(taxi ? "Taxi/Body" : "Car/" + body, body);
  paint->setFloat("_Glossiness", 0.7f);
  MaterialRef rim = material(taxi ? "Taxi/Wheel" : "Car/Wheel " + wheel, wheel);
  addMesh(e, "Body", bodyB.build(), paint, true, &root);
  addMesh(e, "Trim", trimB.build(), m.trim, true, &root);
  // One mesh serves all four wheels; only their placing differs.
  MeshRef wheelMesh = wheelB.build();
  const char* names[4] = {"FL", "FR", "BL", "BR"};
  for (int i = 0; i < 4; ++i) {
    SceneObject& w = e.create(names[i], &root);
    w.setLocalPosition(CarKit::wheelPosition(size, i));
    // Even indices are the left wheels, at negative x in wheelPosition.
    if (i % 2 == 0) w.setLocalEuler({0, 180, 0});  // the rim's face looks outwards on both sides
    w.add<MeshRenderer>(wheelMesh, rim).castShadows = false;
  }
  return root;
}

MaterialRef sky(const std::string& name, Color zenith, Color horizon, Color ground) {
  MaterialRef m = sharedMaterial(name, Material::Kind::Sky);
  m->color = zenith;
  m->setColor("_HorizonColor", horizon);
  m->setColor("_GroundColor", ground);
  return m;
}

void hud(Engine& e) {
  UiIcons::registerAll();
  SceneObject& canvas = e.create("Canvas");
  // Both anchors are the same point, so size is the element's full size and pos its offset from
  // that point. Offsets lead inwards: anchor (1, 1) goes with negative x and y.
  auto at = [](Vec2 anchor, Vec2 pos, Vec2 size) {
    RectLayout l;
    l.anchorMin = l.anchorMax = anchor;
    l.position = pos;
    l.size = size;
    return l;
  };
  auto image = [&](SceneObject* parent, const std::string& name, RectLayout l, const std::string& sprite, Color c) {
    SceneObject& o = e.create(name, parent);
    auto& img = o.add<Image>();
    img.layout = l;
    img.sprite = sprite;
    img.color = c;
    return &o;
  };
  auto text = [&](SceneObject* parent, const std::string& name, RectLayout l, const std::string& s, float size) {
    SceneObject& o = e.create(name, parent);
    auto& t = o.add<Text>();
    t.layout = l;
    t.text = s;
    t.fontSize = size;
    // Labels let presses through to whatever lies beneath them.
    t.raycastTarget = false;
    return &t;
  };
  const Color shade{0, 0, 0, 0.45f};
  SceneObject* coins = image(&canvas, "Coins", at({0, 1}, {170, -50}, {300, 64}), "rounded", shade);
  image(coins, "CoinIcon", at({0, 0.5f}, {36, 0}, {48, 48}), "ui/coin", {1, 1, 1, 1});
  text(coins, "CoinText", at({0.5f, 0.5f}, {24, 0}, {220, 60}), "1200", 36);
  SceneObject* fuel = image(&canvas, "Fuel", at({1, 1}, {-190, -50}, {320, 64}), "rounded", shade);
  image(fuel, "FuelIcon", at({0, 0.5f}, {34, 0}, {40, 40}), "ui/fuel", {1, 1, 1, 1});
  auto& bar =
      *image(fuel, "FuelBar", at({0, 0.5f}, {180, 0}, {236, 22}), "rounded", {0.3f, 0.85f, 0.35f, 1})->get<Image>();
  // The bar is drawn to a fraction of its width, here 70 percent.
  bar.filled = true;
  bar.fillAmount = 0.7f;
  text(&canvas, "Timer", at({0.5f, 1}, {0, -50}, {300, 60}), "2:30", 44);
  auto control = [&](const std::string& name, RectLayout l, const std::string& icon, Color plate) {
    SceneObject* b = image(&canvas, name, l, "rounded", plate);
    b->add<Button>().layout = l;
    // A square icon sized by the plate's shorter side: the 150 x 200 RaceBtn gets 93 x 93. It
    // takes no presses itself, leaving them to the plate that carries the Button.
    float side = std::min(l.size.x, l.size.y) * 0.62f;
    image(b, name + "Icon", at({0.5f, 0.5f}, {0, 0}, {side, side}), icon, {1, 1, 1, 0.95f})
        ->get<Image>()
        ->raycastTarget = false;
    return b;
  };
  control("LeftBtn", at({0, 0}, {110, 110}, {150, 150}), "ui/arrow_left", {1, 1, 1, 0.3f});
  control("RightBtn", at({0, 0}, {290, 110}, {150, 150}), "ui/arrow_right", {1, 1, 1, 0.3f});
  control("RaceBtn", at({1, 0}, {-110, 130}, {150, 200}), "ui/pedal", {0.25f, 0.75f, 0.3f, 0.8f});
  control("MainBreak", at({1, 0}, {-290, 110}, {170, 140}), "ui/brake", {0.85f, 0.22f, 0.18f, 0.8f});
  control("PauseBtn", at({1, 1}, {-60, -130}, {80, 80}), "ui/pause", shade);
}

}  // namespace

DemoTown::Built DemoTown::build(Engine& e, const Options& options) {
  // Registration comes first because townMaterials and car load these textures by name.
  TownTextures::registerAll();
  Built town;
  Materials m = townMaterials();
  // The same materials the blocks draw with, so setNight changes the whole town through these
  // three.
  town.glowing = {m.facade, m.shops, m.lamp};
  // At least one block, which also guarantees that the road at line(1), where the taxi stands,
  // exists.
  int n = std::max(options.blocks, 1);
  float extent = static_cast<float>(n) * kPitch;
  // Roads: a line between every row and column of blocks, with junctions where they cross.
  MeshBuilder roads("roads");
  // Centre of road i, which runs just before block i: line(0) = -5 and line(1) = 53. There is one
  // road more than there are blocks, so the town is enclosed on all sides.
  auto line = [](int i) { return static_cast<float>(i) * kPitch - kRoad * 0.5f; };
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j < n; ++j) {
      float a = static_cast<float>(j) * kPitch, b = a + kBlock;
      // Each stretch is as long as a block and stops at the crossing, leaving a 10 x 10 m square
      // for the junction. Two blocks a side make 12 stretches and 9 junctions.
      StreetKit::road(roads, {line(i), 0, a}, {line(i), 0, b}, kRoad, 4);
      StreetKit::road(roads, {a, 0, line(i)}, {b, 0, line(i)}, kRoad, 4);
    }
    for (int j = 0; j <= n; ++j) StreetKit::junction(roads, {line(i), 0, line(j)}, kRoad, kRoad);
  }
  addMesh(e, "Roads", roads.build(), m.grain, false);
  for (int bx = 0; bx < n; ++bx)
    for (int bz = 0; bz < n; ++bz)
      block(e, m, bx, bz, {static_cast<float>(bx) * kPitch, static_cast<float>(bz) * kPitch}, 1 + bx * 17 + bz * 101);
  // Ground round the town, under the fog.
  MeshBuilder ground("ground");
  ground.color({0.33f, 0.42f, 0.26f, 1});
  // Slightly below the roads at y = 0, so the two surfaces do not flicker through each other.
  ground.plane({extent * 0.5f, -0.02f, extent * 0.5f}, extent * 3, extent * 3, 8, 16);
  addMesh(e, "Ground", ground.build(), m.grain, false);

  // Cars parked along the kerbs, a taxi in the road.
  const auto& bodies = TownTextures::carBodies();
  const auto& wheels = TownTextures::wheels();
  int parked = 0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < 3; ++k) {
        // The seed is fixed, so the same places are filled on every build.
        if (scatter(7, i * 31 + j, k) < 0.7f) continue;
        std::size_t pick = static_cast<std::size_t>(parked++);
        // With a car 1.8 m wide, 3.9 m from the road's centre puts its flank at 4.8, just short of
        // the kerb at 5. The three places lie 9, 22 and 35 m along the block.
        Vec3 at{line(i) + 3.9f, 0, static_cast<float>(j) * kPitch + 9 + static_cast<float>(k) * 13};
        // Body 0 is kept for the taxi, and parked cars cycle through the rest. There must be at
        // least two bodies, or the remainder would divide by zero.
        car(e, "Parked " + std::to_string(pick), m, bodies[1 + pick % (bodies.size() - 1)],
            wheels[pick % wheels.size()], false, at, 0);
      }
  town.taxi = &car(e, "Taxi", m, bodies[0], wheels[0], true, {line(1) + 2.0f, 0, 20}, 0);

  town.day = sky("Sky/Day", {0.2f, 0.45f, 0.85f, 1}, {0.72f, 0.83f, 0.95f, 1}, {0.42f, 0.42f, 0.4f, 1});
  town.overcast = sky("Sky/Overcast", {0.5f, 0.55f, 0.6f, 1}, {0.72f, 0.74f, 0.76f, 1}, {0.38f, 0.38f, 0.38f, 1});
  town.night = sky("Sky/Night", {0.01f, 0.02f, 0.06f, 1}, {0.06f, 0.08f, 0.16f, 1}, {0.03f, 0.03f, 0.04f, 1});
  town.night->setFloat("_Cutoff", 0.2f);
  SceneObject& sun = e.create("Sun");
  sun.setEuler({50, 35, 0});
  sun.add<Light>();
  town.sun = &sun;
  SceneObject& cam = e.create("RCCCamera");
  auto& c = cam.add<Camera>();
  c.farClip = 400;
  town.camera = &cam;
  if (options.hud) hud(e);
  // These two calls come last because they use the skies, sun, glowing materials, taxi and camera
  // stored in town above.
  setNight(town, false);
  chase(town, 8, 3);
  return town;
}

// Switches sky, sunlight and glow together. The skybox is a global setting, not part of town. Only
// day and night are chosen here; the overcast sky has to be set by whoever wants it.
void DemoTown::setNight(Built& town, bool night) {
  RenderSettings::skybox = night ? town.night : town.day;
  if (auto* light = town.sun ? town.sun->get<Light>() : nullptr) light->intensity = night ? 0 : 1;
  for (auto& m : town.glowing) night ? m->enableKeyword("_EMISSION") : m->disableKeyword("_EMISSION");
}

// Places the camera once, without following: call it again after the taxi moves. From build, with
// the taxi at (55, 0, 20) facing +z, the eye goes to (55, 3, 12) and looks at (55, 1.2, 24), a
// little ahead of the car.
void DemoTown::chase(Built& town, float distance, float height) {
  if (!town.taxi || !town.camera) return;
  Vec3 t = town.taxi->position();
  Vec3 eye = t - town.taxi->forward() * distance + Vec3{0, height, 0};
  // The eye is moved first, since lookAt turns the camera from where it stands.
  town.camera->setPosition(eye);
  town.camera->lookAt(t + Vec3{0, 1.2f, 0} + town.taxi->forward() * 4);
}

}  // namespace engine
