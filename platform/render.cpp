// What the script protocol's `get` shows of drawn things, and which camera is drawn.
#include "platform/render.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace engine {

// Exposes line, mesh, camera and light components in two separate ways: `fields` passes each
// setting by name to a visitor, while `report` writes a smaller JSON summary. The report keys
// differ between the four types, so their reports can share one object. The camera part also
// projects world points and picks the camera with the greatest depth.
AssetLibrary<Mesh>& meshLibrary() {
  static AssetLibrary<Mesh> library;
  return library;
}

void LineRenderer::fields(FieldVisitor& v) {
  v("points", points);
  v("startColor", startColor);
  v("endColor", endColor);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("alignment", alignment);
  v("opacity", opacity);
  v("fadeInDistance", fadeInDistance);
}

void MeshRenderer::fields(FieldVisitor& v) {
  v("mesh", mesh);
  v("material", material);
  v("castShadows", castShadows);
  v("receiveShadows", receiveShadows);
}

void Camera::fields(FieldVisitor& v) {
  v("fieldOfView", fieldOfView);
  v("nearClip", nearClip);
  v("farClip", farClip);
  v("depth", depth);
  v("background", background);
  v("shake", shake);
  v("showpieceFramesPerSecond", showpieceFramesPerSecond);
}

void Light::fields(FieldVisitor& v) {
  v("color", color);
  v("intensity", intensity);
  v("shadows", shadows);
}

void LineRenderer::report(nlohmann::ordered_json& out) const {
  out["lineEnabled"] = enabled();
  auto pts = nlohmann::ordered_json::array();
  for (auto p : points) pts.push_back({p.x, p.y, p.z});
  out["linePoints"] = pts;
  // Only the start colour and start width are reported; a line that fades or tapers looks uniform
  // here.
  out["lineColor"] = {startColor.r, startColor.g, startColor.b, startColor.a};
  out["lineWidth"] = startWidth;
  out["lineAlignment"] = alignment == Alignment::Ground ? "ground" : "view";
}

void MeshRenderer::report(nlohmann::ordered_json& out) const {
  out["rendererEnabled"] = enabled();
  // An unset mesh or material is written as JSON null, so the key is present either way.
  out["mesh"] = mesh ? nlohmann::ordered_json(mesh->name) : nlohmann::ordered_json();
  out["material"] = material ? nlohmann::ordered_json(material->name) : nlohmann::ordered_json();
}

void Camera::report(nlohmann::ordered_json& out) const {
  out["cameraEnabled"] = enabled();
  out["cameraDepth"] = depth;
  out["cameraFieldOfView"] = fieldOfView;
  out["cameraShake"] = {shake.x, shake.y, shake.z};
}

void Light::report(nlohmann::ordered_json& out) const {
  out["lightEnabled"] = enabled();
  out["lightIntensity"] = intensity;
}

Vec3 Camera::worldToViewport(Vec3 world, float aspect) const {
  const SceneObject& o = object();
  Vec3 p = o.rotation().conjugate() * (world - o.position());
  // At or behind the near plane the divide by p.z is skipped and the centre is returned, so
  // callers must check z before using x and y.
  if (p.z <= nearClip) return {0.5f, 0.5f, p.z};
  float t = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
  float a = aspect > 0 ? aspect : 1;
  // With a 90 degree vertical field of view t is 1; at aspect 2, camera-space (2, 1, 2) gives
  // (0.75, 0.75, 2).
  return {0.5f + 0.5f * p.x / (p.z * t * a), 0.5f + 0.5f * p.y / (p.z * t), p.z};
}

Camera* Camera::current(const Engine& engine) {
  Camera* best = nullptr;
  engine.findObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    // The strict comparison keeps the first camera visited when depths tie.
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
  shadowRadius = 36;
}

}  // namespace engine
