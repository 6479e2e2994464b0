// A station is laid out in its own frame (+Z along its heading, the way a taxi drives
// through): the trigger covers the two lanes either side of the pump island, and the
// canopy's pillars stand just outside it so nothing solid is in a lane.
#include "scenes/town/FuelStationPiece.h"

#include <string>

#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/Obstacle.h"
#include "scenes/town/TownMaterials.h"
#include "taxi/MyFuelTank.h"
#include "vehicle/BusRotation.h"
#include "vehicle/OnOffObject.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr float kCanopyHeight = 4.8f;
const Vec3 kSignFromCentre{13, 0, 13};  // world offset: the forecourt's corner by the junction

void solidBox(engine::Engine& e, engine::SceneObject& solids, const std::string& name, Vec3 centre, Vec3 size,
              engine::Quat turn) {
  auto& o = e.create(name, &solids);
  o.setPosition(centre);
  o.setRotation(turn);
  auto& box = o.add<engine::BoxCollider>();
  box.size = size;
  makeObstacle(box);
}

void drawStation(engine::Engine& e, const town::FuelStation& f, int index, engine::SceneObject& solids,
                 town::TownBatch& batch) {
  engine::Quat turn = engine::Quat::euler(0, f.heading, 0);
  Vec3 h = f.halfSize;
  engine::MeshBuilder& b = batch.at(town::TownBatch::Furniture, f.center);
  b.place(f.center, turn);
  // Canopy: four pillars, a roof with a coloured fascia.
  b.color({0.85f, 0.86f, 0.88f, 1});
  for (float x : {-h.x - 0.6f, h.x + 0.6f})
    for (float z : {-h.z - 0.6f, h.z + 0.6f})
      b.box({x, kCanopyHeight * 0.5f, z}, {0.5f, kCanopyHeight, 0.5f}, 0, false);
  b.box({0, kCanopyHeight + 0.3f, 0}, {2 * h.x + 2.4f, 0.6f, 2 * h.z + 2.4f});
  b.color({0.1f, 0.55f, 0.3f, 1});
  b.box({0, kCanopyHeight + 0.3f, 0}, {2 * h.x + 2.5f, 0.3f, 2 * h.z + 2.5f}, 0, false);
  // The pump island between the two lanes, with two pumps.
  b.color({0.7f, 0.7f, 0.68f, 1});
  b.box({0, 0.12f, 0}, {1.2f, 0.24f, 4.8f}, 0, false);
  for (float z : {-1.3f, 1.3f}) {
    b.color({0.9f, 0.9f, 0.9f, 1});
    b.box({0, 0.24f + 0.8f, z}, {0.6f, 1.6f, 0.9f}, 0, false);
    b.color({0.1f, 0.55f, 0.3f, 1});
    b.box({0, 0.24f + 1.45f, z}, {0.62f, 0.3f, 0.92f}, 0, false);
  }
  b.place({});
  // The price sign on its pole at the corner.
  Vec3 signAt = f.center + kSignFromCentre;
  b.color({0.3f, 0.3f, 0.32f, 1});
  b.cylinder(signAt, 0.15f, 6.2f, 6, false);
  engine::MeshBuilder& glow = batch.at(town::TownBatch::Signs, f.center);
  glow.place(f.center, turn);
  glow.color({1, 1, 1, 1});
  glow.box({0, kCanopyHeight - 0.02f, 0}, {2 * h.x + 1.6f, 0.05f, 2 * h.z + 1.6f});  // lights under the canopy
  glow.place({});
  glow.color({0.2f, 0.75f, 0.4f, 1});
  glow.box(signAt + Vec3{0, 6.8f, 0}, {2.2f, 1.6f, 2.2f});

  std::string id = std::to_string(index);
  for (float x : {-h.x - 0.6f, h.x + 0.6f})
    for (float z : {-h.z - 0.6f, h.z + 0.6f})
      solidBox(e, solids, "CanopyPillar" + id, f.center + turn * Vec3{x, kCanopyHeight * 0.5f, z},
               {0.5f, kCanopyHeight, 0.5f}, turn);
  solidBox(e, solids, "PumpIsland" + id, f.center + turn * Vec3{0, 0.9f, 0}, {1.2f, 1.8f, 4.8f}, turn);
  solidBox(e, solids, "FuelSign" + id, signAt + Vec3{0, 3.1f, 0}, {0.3f, 6.2f, 0.3f}, {});

  // A lamp on top of the sign that blinks, night and day.
  auto& lamp = e.create("FuelSignLight" + id, &solids);
  lamp.setPosition(signAt + Vec3{0, 7.9f, 0});
  engine::MeshBuilder bulb("fuel sign light");
  bulb.ball({}, {0.35f, 0.35f, 0.35f}, 3, 6);
  lamp.add<engine::MeshRenderer>(bulb.build(), town::TownMaterials::beacon()).castShadows = false;
  lamp.add<OnOffObject>();
}

engine::MaterialRef markerGreen() {
  auto m = engine::sharedMaterial("Fuel/Marker", engine::Material::Kind::Transparent);
  m->color = {0.3f, 1, 0.45f, 0.45f};
  m->emissionColor = {0.2f, 0.9f, 0.35f, 1};
  m->enableKeyword("_EMISSION");
  return m;
}

// A beacon column over the forecourt with a pump icon turning above it.
engine::SceneObject& markerTemplate(engine::Engine& e, engine::SceneObject& templates) {
  auto& marker = e.create("FuelMarker", &templates);
  engine::MeshBuilder column("fuel marker column");
  column.cylinder({0, 0.05f, 0}, 0.9f, 3.2f, 8, false);
  marker.add<engine::MeshRenderer>(column.build(), markerGreen()).castShadows = false;
  auto& icon = e.create("PumpIcon", &marker);
  icon.setLocalPosition({0, 4.2f, 0});
  engine::MeshBuilder pump("fuel marker pump");
  pump.box({0, 0, 0}, {0.8f, 1.1f, 0.5f});
  pump.box({0.55f, 0.25f, 0}, {0.15f, 0.6f, 0.15f});
  icon.add<engine::MeshRenderer>(pump.build(), markerGreen()).castShadows = false;
  icon.add<BusRotation>();
  return marker;
}

}  // namespace

FuelStations addFuelStations(engine::Engine& e, const town::Town& plan, engine::SceneObject& templates,
                             engine::SceneObject& solids, town::TownBatch& batch) {
  FuelStations out;
  out.marker = &markerTemplate(e, templates);
  auto& group = e.create("PumpFuelObjects");
  for (std::size_t i = 0; i < plan.fuelStations.size(); ++i) {
    const town::FuelStation& f = plan.fuelStations[i];
    int index = static_cast<int>(i);
    drawStation(e, f, index, solids, batch);
    auto& station = e.create("FuelStation" + std::to_string(index), &group);
    station.setPosition(f.center);
    station.setEuler({0, f.heading, 0});
    auto& volume = station.add<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.center = {0, f.halfSize.y, 0};
    volume.size = f.halfSize * 2.0f;
    station.add<MyFuelTank>();
  }
  group.setActive(false);
  out.group = &group;
  return out;
}

}  // namespace scenes
