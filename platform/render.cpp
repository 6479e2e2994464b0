// What the script protocol's `get` shows of drawn things, and which camera is drawn.
#include "platform/render.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace engine {

void LineRenderer::report(nlohmann::ordered_json& out) const {
  out["lineEnabled"] = enabled();
  auto pts = nlohmann::ordered_json::array();
  for (auto p : points) pts.push_back({p.x, p.y, p.z});
  out["linePoints"] = pts;
  out["lineColor"] = {startColor.r, startColor.g, startColor.b, startColor.a};
  out["lineWidth"] = startWidth;
}

void MeshRenderer::report(nlohmann::ordered_json& out) const {
  out["rendererEnabled"] = enabled();
  out["mesh"] = mesh ? nlohmann::ordered_json(mesh->name) : nlohmann::ordered_json();
  out["material"] = material ? nlohmann::ordered_json(material->name) : nlohmann::ordered_json();
}

void Camera::report(nlohmann::ordered_json& out) const {
  out["cameraEnabled"] = enabled();
  out["cameraDepth"] = depth;
  out["cameraShake"] = {shake.x, shake.y, shake.z};
}

void Light::report(nlohmann::ordered_json& out) const {
  out["lightEnabled"] = enabled();
  out["lightIntensity"] = intensity;
}

Camera* Camera::current(const Engine& engine) {
  Camera* best = nullptr;
  engine.findObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (auto* c : o.getAll<Camera>())
      if (c->activeAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return false;
  });
  return best;
}

void RenderSettings::reset() {
  skybox.reset();
  ambientIntensity = 1;
  fogDensity = 0.004f;
}

}  // namespace engine
