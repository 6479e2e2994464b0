// Traffic keeps right, so the cars coming from the west pass the two corners south of the
// road along x: the head on each of those corners that faces west is theirs. Each corner
// so carries one head facing along x and one facing along z, and each approach gets its
// near and its far head. A head is a dark housing with red over amber over green; its lit
// lens is a brighter, slightly larger disc just in front of the dark one.
#include "scenes/town/JunctionSignalsPiece.h"

#include <cmath>
#include <string>

#include "art/street_kit.h"
#include "platform/mesh_builder.h"
#include "platform/render.h"
#include "scenes/town/TownMaterials.h"
#include "scenes/town/TownPiece.h"

namespace scenes {
namespace {

using engine::Vec3;
using Approach = JunctionSignals::Approach;
using Light = JunctionSignals::Light;
using Phase = JunctionSignals::Phase;
using town::TownBatch;

// The cycle of every junction: 38 s round, each road green for 14 s of it.
constexpr float kGreen = 14, kAmber = 3, kClearance = 2;
// Seconds between one junction's cycle and the next one's in the town's list, so that
// neighbours change at different moments and the town never turns green all at once.
constexpr float kStagger = 7;

constexpr float kCorner = town::kRoadWidth * 0.5f + 1.2f;  // a pole's distance from the centre, along both roads
constexpr float kPoleHeight = 3.55f;
constexpr float kPoleWidth = 0.3f;                 // its collider
constexpr float kHeadHeight = 3.0f;                // the middle of a head, above the road
constexpr Vec3 kHeadSize{0.4f, 1.1f, 0.26f};       // width, height, depth
constexpr float kHeadOut = 0.22f;                  // from the pole's axis to the head's middle
constexpr float kLens = 0.14f, kLensStep = 0.34f;  // radius; from one lens's middle to the next
constexpr float kLitLens = 0.15f, kLitLift = 0.008f;

constexpr engine::Color kPole{0.2f, 0.21f, 0.22f, 1};
constexpr engine::Color kHousing{0.1f, 0.1f, 0.11f, 1};

// A fuel station's forecourt comes down to the road at a corner lot, its price sign on the
// corner: no pole there (the far corner's head still shows the way in).
bool onForecourt(const town::Town& plan, Vec3 p) {
  for (const town::FuelStation& f : plan.fuelStations)
    if (p.x >= f.lotMin.x && p.x <= f.lotMax.x && p.z >= f.lotMin.y && p.z <= f.lotMax.y) return true;
  return false;
}

struct Head {
  Vec3 at;      // its middle, from the junction's centre
  Vec3 facing;  // towards the cars it shows to
  Approach serves;
};

// The two heads on the corner at `corner` (from the centre): the one along x faces the cars
// that keep to that corner's side of the road along x, the one along z likewise.
std::vector<Head> headsOn(Vec3 corner) {
  float sx = corner.x > 0 ? 1.0f : -1.0f, sz = corner.z > 0 ? 1.0f : -1.0f;
  Vec3 alongX{sz, 0, 0}, alongZ{0, 0, -sx};
  Vec3 up{0, kHeadHeight, 0};
  return {{corner + up + alongX * kHeadOut, alongX, sz > 0 ? Approach::East : Approach::West},
          {corner + up + alongZ * kHeadOut, alongZ, sx > 0 ? Approach::South : Approach::North}};
}

std::vector<Vec3> cornersOf(const town::Town& plan, Vec3 centre) {
  std::vector<Vec3> out;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      Vec3 corner{sx * kCorner, 0, sz * kCorner};
      if (!onForecourt(plan, centre + corner)) out.push_back(corner);
    }
  return out;
}

int slotOf(Light l) { return l == Light::Red ? 0 : l == Light::Amber ? 1 : 2; }  // from the top

// A flat six-sided lens in front of a head (the builder placed at the head's middle,
// looking along +z).
void lens(engine::MeshBuilder& b, int slot, float radius, float lift, engine::Color c) {
  Vec3 middle{0, kLensStep * static_cast<float>(1 - slot), kHeadSize.z * 0.5f + lift};
  std::vector<Vec3> corners;
  for (int k = 0; k < 6; ++k) {
    float a = static_cast<float>(k) * 1.0471976f;
    corners.push_back(middle + Vec3{std::cos(a) * radius, std::sin(a) * radius, 0});
  }
  b.color(c);
  b.polygon(corners, std::vector<engine::Vec2>(corners.size(), {0.5f, 0.5f}), {0, 0, 1});
}

void placeAt(engine::MeshBuilder& b, Vec3 at, const Head& h) {
  b.place(at + h.at, engine::Quat::euler(0, std::atan2(h.facing.x, h.facing.z) * engine::kRadToDeg, 0));
}

engine::Color dark(Light l) {
  switch (l) {
    case Light::Red: return {0.24f, 0.05f, 0.04f, 1};
    case Light::Amber: return {0.26f, 0.18f, 0.03f, 1};
    default: return {0.03f, 0.17f, 0.09f, 1};
  }
}

engine::Color lit(Light l) {
  switch (l) {
    case Light::Red: return {1, 0.12f, 0.08f, 1};
    case Light::Amber: return {1, 0.7f, 0.1f, 1};
    default: return {0.15f, 1, 0.55f, 1};
  }
}

// What stands still: poles, housings and the dark lenses, into the town's batch.
void drawStatic(engine::Engine& e, engine::SceneObject& solids, TownBatch& batch, Vec3 centre,
                const std::vector<Vec3>& corners) {
  for (Vec3 corner : corners) {
    Vec3 base = centre + corner;
    auto& b = batch.at(TownBatch::Furniture, base);
    b.place({});
    b.color(kPole);
    b.cylinder(base, 0.09f, kPoleHeight, 6);
    for (const Head& h : headsOn(corner)) {
      placeAt(b, centre, h);
      b.color(kHousing);
      b.box({}, kHeadSize);
      for (Light l : {Light::Red, Light::Amber, Light::Green}) lens(b, slotOf(l), kLens, 0.003f, dark(l));
      b.place({});
    }
    addPost(e, solids, "SignalPole", {base.x, 0, base.z}, kPoleWidth, kPoleHeight);
  }
}

// The lenses lit in `phase`, from the junction's centre.
engine::MeshRef litLenses(Phase phase, const std::vector<Vec3>& corners) {
  engine::MeshBuilder b("signal lamps");
  for (Vec3 corner : corners)
    for (const Head& h : headsOn(corner)) {
      placeAt(b, {}, h);
      Light l = JunctionSignals::lightIn(phase, h.serves);
      lens(b, slotOf(l), kLitLens, kLitLift, lit(l));
    }
  return b.build();
}

JunctionSignals& junction(engine::Engine& e, const town::Town& plan, engine::SceneObject& parent,
                          engine::SceneObject& solids, TownBatch& batch, int index, Vec3 centre) {
  auto& o = e.create("Junction" + std::to_string(index), &parent);
  o.setPosition(centre);
  auto& s = o.add<JunctionSignals>();
  s.greenSeconds = kGreen;
  s.amberSeconds = kAmber;
  s.clearanceSeconds = kClearance;
  s.offsetSeconds = std::fmod(static_cast<float>(index) * kStagger, s.cycleSeconds());
  for (Vec3 out : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{-1, 0, 0}})  // north, east, south, west
    s.stopLines.push_back(engine::StreetKit::stopLineMiddle(centre, town::kRoadWidth, town::kRoadWidth, out));

  std::vector<Vec3> corners = cornersOf(plan, centre);
  drawStatic(e, solids, batch, centre, corners);
  const char* names[JunctionSignals::kPhases] = {"LampsXGreen", "LampsXAmber", "LampsAllRed",
                                                 "LampsZGreen", "LampsZAmber", "LampsAllRed"};
  engine::SceneObject* allRed = nullptr;
  for (int p = 0; p < JunctionSignals::kPhases; ++p) {
    auto phase = static_cast<Phase>(p);
    engine::SceneObject* lamps = phase == Phase::ClearingZ ? allRed : nullptr;
    if (!lamps) {
      lamps = &e.create(names[p], &o);
      lamps->add<engine::MeshRenderer>(litLenses(phase, corners), town::TownMaterials::signalLamp()).castShadows =
          false;
      lamps->setActive(false);
    }
    if (phase == Phase::ClearingX) allRed = lamps;
    s.lamps.push_back(*lamps);
  }
  return s;
}

}  // namespace

std::vector<engine::Ref<JunctionSignals>> addJunctionSignals(engine::Engine& e, const town::Town& plan,
                                                             engine::SceneObject& solids, TownBatch& batch) {
  auto& parent = e.create("Junctions");
  std::vector<engine::Ref<JunctionSignals>> out;
  for (std::size_t i = 0; i < plan.signals.size(); ++i)
    out.push_back(junction(e, plan, parent, solids, batch, static_cast<int>(i), plan.signals[i].junction));
  return out;
}

}  // namespace scenes
