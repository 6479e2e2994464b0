// The figure is 1.75 m tall with its origin at its feet, which is where the walking agent
// keeps it on the ground. Its trigger box is the size of the body; it is a trigger so a
// walking passenger never shoves the taxi, and navigation leaves it out of the mesh
// because the object carries the agent.
#include "scenes/gameplay/PassengerPiece.h"

#include "platform/animator.h"
#include "platform/mesh_builder.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "taxi/HumanMove.h"

namespace scenes {
namespace {

engine::MeshRef figure(const std::string& name, const PassengerLook& look) {
  engine::MeshBuilder b(name);
  b.color(look.trousers);
  for (float s : {-1.0f, 1.0f}) b.box({s * 0.1f, 0.42f, 0}, {0.15f, 0.84f, 0.18f}, 0, false);
  b.color(look.coat);
  b.box({0, 1.12f, 0}, {0.44f, 0.6f, 0.24f});
  for (float s : {-1.0f, 1.0f}) b.box({s * 0.28f, 1.1f, 0}, {0.11f, 0.58f, 0.13f});
  b.color(look.skin);
  b.box({0, 1.46f, 0}, {0.1f, 0.08f, 0.1f});
  b.ball({0, 1.6f, 0}, {0.12f, 0.14f, 0.13f}, 4, 6);
  b.color(look.hair);
  b.ball({0, 1.67f, -0.02f}, {0.125f, 0.08f, 0.13f}, 2, 6);
  return b.build();
}

}  // namespace

engine::SceneObject& addPassenger(engine::Engine& e, const std::string& name, const PassengerLook& look,
                                  engine::Vec3 position, float yawDegrees) {
  auto& person = e.create(name);
  person.setTag("Pessanger");
  person.setPosition(position);
  person.setEuler({0, yawDegrees, 0});
  auto grain = engine::sharedMaterial("Town/Grain");
  grain->mainTexture = engine::loadTexture("town/grain");
  person.add<engine::MeshRenderer>(figure(name + " figure", look), grain);

  auto& pose = person.add<engine::Animator>();
  pose.setBool("Walk", false);
  pose.setBool("Sit", false);
  pose.setBool("Idle", true);

  auto& agent = person.add<engine::NavAgent>();
  agent.speed = 1.5f;
  agent.radius = 0.3f;
  agent.height = 1.75f;
  agent.stoppingDistance = 0.1f;

  auto& body = person.add<engine::BoxCollider>();
  body.isTrigger = true;
  body.center = {0, 0.875f, 0};
  body.size = {0.5f, 1.75f, 0.4f};

  person.add<HumanMove>().MyAGENT = agent;
  person.setActive(false);
  return person;
}

}  // namespace scenes
