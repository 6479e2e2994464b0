// Every point of the plan sits on a junction, and the taxi may come through it from any
// side, so a gate is a post at each corner of the junction and a frame on the asphalt,
// and the volume covers the whole junction.
#include "scenes/town/CheckpointCoursePiece.h"

#include <string>

#include "platform/mesh_builder.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "scenes/town/TownMaterials.h"
#include "taxi/CheckPoints.h"
#include "taxi/FinsihPoint.h"

namespace scenes {
namespace {

using engine::Vec3;

constexpr float kPostHeight = 3.2f;

engine::MeshRef gateMesh(bool chequered) {
  engine::MeshBuilder b(chequered ? "finish gate" : "checkpoint gate");
  float c = town::kRoadWidth * 0.5f - 0.4f;
  for (float x : {-c, c})
    for (float z : {-c, c}) {
      if (!chequered) {
        b.box({x, kPostHeight * 0.5f, z}, {0.35f, kPostHeight, 0.35f}, 0, false);
        continue;
      }
      for (int k = 0; k < 8; ++k) {  // black and white bands up the post
        b.color(k % 2 ? engine::Color{0.08f, 0.08f, 0.08f, 1} : engine::Color{0.95f, 0.95f, 0.95f, 1});
        float h = kPostHeight / 8;
        b.box({x, h * (static_cast<float>(k) + 0.5f), z}, {0.4f, h, 0.4f}, 0, false);
      }
    }
  b.color({1, 1, 1, 1});
  float t = 0.3f;
  for (float s : {-c, c}) {
    b.box({s, 0.02f, 0}, {t, 0.03f, 2 * c}, 0, false);
    b.box({0, 0.02f, s}, {2 * c, 0.03f, t}, 0, false);
  }
  return b.build();
}

engine::SceneObject& point(engine::Engine& e, engine::SceneObject& parent, const std::string& name, Vec3 at,
                           bool finish) {
  auto& o = e.create(name, &parent);
  o.setPosition(at);
  auto& volume = o.add<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.center = {0, 2, 0};
  volume.size = {town::kRoadWidth, 4, town::kRoadWidth};
  auto look = finish ? town::TownMaterials::grain() : town::TownMaterials::beacon();
  e.create("Gate", &o).add<engine::MeshRenderer>(gateMesh(finish), look).castShadows = false;
  return o;
}

}  // namespace

CheckpointCourse addCheckpointCourse(engine::Engine& e, const town::Town& plan, bool running) {
  CheckpointCourse out;
  if (plan.checkpoints.empty()) return out;
  auto& course = e.create("CheckpointCourse");
  auto& finish = point(e, course, "FinishPoint", plan.checkpoints.back(), true);
  finish.add<FinsihPoint>();
  finish.setActive(false);
  out.finish = &finish;
  engine::SceneObject* next = &finish;
  // Built from the last to the first, so each one's next point already exists.
  for (std::size_t k = plan.checkpoints.size() - 1; k-- > 0;) {
    auto& cp = point(e, course, "CheckPoint" + std::to_string(k), plan.checkpoints[k], false);
    cp.add<CheckPoints>().NextPoint = *next;
    cp.setActive(running && k == 0);
    out.checkpoints.insert(out.checkpoints.begin(), &cp);
    next = &cp;
  }
  return out;
}

}  // namespace scenes
