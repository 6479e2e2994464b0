// Everything is laid out in the stop's own frame: +Z along the bay in the direction of
// traffic, +X across it towards the kerb. The bay's kerb-side edge is the kerb itself
// (the plan puts the bay in the kerb lane), so the standing point and the shelter are on
// the pavement at +X.
#include "scenes/town/StopPiece.h"

#include <string>

#include "art/street_kit.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/gameplay/GamePlayHudPiece.h"
#include "scenes/town/TownMaterials.h"
#include "scenes/ui/UiKit.h"
#include "taxi/Parking.h"
#include "vehicle/OnOffObject.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr engine::Color kBayPaint{0.98f, 0.8f, 0.15f, 1};
constexpr float kBeaconHeight = 3.6f;

// A glowing frame on the bay's floor and a chevron floating over it.
engine::MeshRef frameMesh(const town::Stop& s) {
  engine::MeshBuilder b("stop frame");
  float hw = s.bayHalfSize.x, hl = s.bayHalfSize.z, t = 0.25f, y = 0.03f;
  b.box({-hw + t * 0.5f, y, 0}, {t, 0.04f, hl * 2}, 0, false);
  b.box({hw - t * 0.5f, y, 0}, {t, 0.04f, hl * 2}, 0, false);
  b.box({0, y, -hl + t * 0.5f}, {hw * 2 - 2 * t, 0.04f, t}, 0, false);
  b.box({0, y, hl - t * 0.5f}, {hw * 2 - 2 * t, 0.04f, t}, 0, false);
  return b.build();
}

engine::MeshRef beaconMesh() {
  engine::MeshBuilder b("stop beacon");
  b.box({0, kBeaconHeight + 1.6f, 0}, {0.5f, 0.8f, 0.5f});
  b.place({0, kBeaconHeight + 1.1f, 0}, engine::Quat::euler(180, 0, 0));  // pointing down at the bay
  b.cone({}, 0.7f, 1.1f, 4);
  return b.build();
}

// The progress ring at the bottom of the screen while the taxi stands in the bay: a
// yellow sweep over a dark track round a dark middle (where the screen's per cent shows),
// and a "PARKING" caption on a plate under it.
engine::SceneObject& parkingBar(engine::Engine& e, engine::SceneObject& stop, int index) {
  auto& bar = e.create("ParkingBar" + std::to_string(index), &stop);
  auto& fill = bar.add<engine::Image>();
  fill.layout = scenes::parkingRingLayout();
  fill.sprite = "ui/ring";
  fill.color = {0.98f, 0.8f, 0.15f, 1};
  fill.trackColor = {0.05f, 0.05f, 0.08f, 0.6f};
  fill.filled = true;
  fill.fillMethod = engine::Image::FillMethod::Radial;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  auto& middle = e.create("ParkingRingMiddle", &bar).add<engine::Image>();
  middle.layout = ui::centred({0.5f, 0.5f}, {0, 0}, {108, 108});
  middle.sprite = "circle";
  middle.color = {0.05f, 0.05f, 0.08f, 0.55f};
  middle.raycastTarget = false;
  auto& caption =
      ui::plate(e, bar, "ParkingBarLabel", ui::centred({0.5f, 0}, {0, -24}, {150, 34}), {0.05f, 0.05f, 0.08f, 0.7f});
  ui::text(e, caption, "ParkingBarText", ui::fill(), "PARKING", 22);
  bar.setActive(false);
  return bar;
}

}  // namespace

StopObjects addStop(engine::Engine& e, const town::Stop& s, int index, engine::SceneObject& parent) {
  StopObjects out;
  auto& stop = e.create("Stop" + std::to_string(index), &parent);
  stop.setPosition(s.bayCenter);
  stop.setEuler({0, s.heading, 0});
  auto& volume = stop.add<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = s.bayHalfSize * 2.0f;
  auto& bay = stop.add<Parking>();
  out.bar = &parkingBar(e, stop, index);
  bay.MyFinalStopBar = *out.bar;

  auto glow = town::TownMaterials::beacon();
  e.create("BayGlow", &stop).add<engine::MeshRenderer>(frameMesh(s), glow).castShadows = false;
  auto& beacon = e.create("Beacon", &stop);
  beacon.add<engine::MeshRenderer>(beaconMesh(), glow).castShadows = false;
  beacon.add<OnOffObject>();
  stop.setActive(false);
  out.stop = &stop;

  auto& stand = e.create("StandingPoint" + std::to_string(index), &parent);
  stand.setPosition(s.standingPoint);
  stand.setRotation(engine::Quat::lookRotation(s.bayCenter - s.standingPoint));
  out.standingPoint = &stand;
  return out;
}

void drawStop(town::TownBatch& batch, const town::Stop& s) {
  engine::MeshBuilder& paint = batch.at(town::TownBatch::Street, s.bayCenter);
  engine::StreetKit::parkingBay(paint, s.bayCenter, s.bayHalfSize.x * 2 - 0.2f, s.bayHalfSize.z * 2 - 0.2f, s.heading,
                                kBayPaint);

  engine::Quat turn = engine::Quat::euler(0, s.heading, 0);
  float kerb = s.bayHalfSize.x, pavement = town::kPavementWidth, top = town::kKerbHeight;
  engine::MeshBuilder& b = batch.at(town::TownBatch::Furniture, s.bayCenter);
  b.place(s.bayCenter, turn);
  // The sign by the kerb: a post and a board.
  b.color({0.25f, 0.27f, 0.3f, 1});
  b.cylinder({kerb + 0.5f, top, 2.4f}, 0.05f, 2.6f, 6, false);
  // The shelter against the back of the pavement: two posts, a back wall, a roof, a bench.
  float back = kerb + pavement - 0.3f;
  b.color({0.3f, 0.33f, 0.36f, 1});
  for (float z : {-1.4f, 1.4f}) b.box({back - 0.05f, top + 1.15f, z}, {0.1f, 2.3f, 0.1f}, 0, false);
  b.color({0.55f, 0.66f, 0.7f, 1});
  b.box({back, top + 1.2f, 0}, {0.06f, 1.7f, 2.8f}, 0, false);
  b.color({0.2f, 0.22f, 0.25f, 1});
  b.box({back - 0.5f, top + 2.35f, 0}, {1.2f, 0.1f, 3.0f});
  b.color({0.55f, 0.38f, 0.22f, 1});
  b.box({back - 0.3f, top + 0.45f, 0}, {0.4f, 0.08f, 2.2f}, 0, false);
  b.place({});

  engine::MeshBuilder& sign = batch.at(town::TownBatch::Signs, s.bayCenter);
  sign.place(s.bayCenter, turn);
  sign.color({0.98f, 0.82f, 0.2f, 1});
  sign.box({kerb + 0.5f, top + 2.5f, 2.4f}, {0.08f, 0.55f, 0.7f});
  sign.color({0.1f, 0.1f, 0.1f, 1});
  sign.box({kerb + 0.5f, top + 2.5f, 2.4f}, {0.1f, 0.12f, 0.72f});
  sign.place({});
}

}  // namespace scenes
