// Ambient light follows the sky: a dark night sky gives a dark town without any other
// setting. The sun fades out as it sinks, and so do the shadows it throws.
#include "platform/gl/frame_lighting.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }
}  // namespace

FrameLighting FrameLighting::from(const SceneSnapshot& scene) {
  FrameLighting l;
  const Material* sky = RenderSettings::skybox.get();
  if (sky) {
    l.hasSky = true;
    l.zenith = rgb(sky->color);
    l.horizon = rgb(sky->getColor("_HorizonColor", sky->color));
    l.ground = rgb(sky->getColor("_GroundColor", {l.horizon.x * 0.45f, l.horizon.y * 0.45f, l.horizon.z * 0.45f, 1}));
    if (sky->hasFloat("_Cutoff")) l.starCutoff = std::clamp(sky->getFloat("_Cutoff"), 0.0f, 1.0f);
    if (sky->hasFloat("_CloudCover")) l.cloudCover = std::clamp(sky->getFloat("_CloudCover"), 0.0f, 1.0f);
  } else if (scene.camera) {
    l.zenith = l.horizon = rgb(scene.camera->background);
    l.ground = l.horizon * 0.5f;
  } else {
    l.zenith = l.horizon = l.ground = {0.1f, 0.1f, 0.12f};
  }
  float ambient = std::max(RenderSettings::ambientIntensity, 0.0f);
  l.skyAmbient = (l.zenith * 0.55f + l.horizon * 0.45f) * (0.6f * ambient);
  l.groundAmbient = (l.ground * 0.5f + l.horizon * 0.2f) * (0.6f * ambient);
  // Moonlight: however dark the sky, the streets stay readable.
  const Vec3 moon = Vec3{0.14f, 0.16f, 0.24f} * ambient;
  l.skyAmbient = {std::max(l.skyAmbient.x, moon.x), std::max(l.skyAmbient.y, moon.y), std::max(l.skyAmbient.z, moon.z)};
  l.groundAmbient = {std::max(l.groundAmbient.x, moon.x * 0.5f), std::max(l.groundAmbient.y, moon.y * 0.5f),
                     std::max(l.groundAmbient.z, moon.z * 0.5f)};
  l.fogColor = l.horizon;
  l.fogDensity = std::max(RenderSettings::fogDensity, 0.0f);
  float radius = RenderSettings::shadowRadius;
  l.shadowRadius = std::isfinite(radius) ? std::clamp(radius, 1.0f, 200.0f) : 36.0f;

  if (scene.sun) {
    Vec3 travel = scene.sunDirection;
    l.toSun = -travel;
    float elevation = std::clamp(l.toSun.y * 6.0f + 0.3f, 0.0f, 1.0f);  // fades just below the horizon
    float power = std::max(scene.sun->intensity, 0.0f) * elevation;
    l.sunColor = rgb(scene.sun->color) * power;
    if (scene.sun->shadows && travel.y < -0.05f) {
      // Shadows fade with the sun's light and as it nears the horizon (very long shadows).
      l.shadowStrength =
          0.8f * std::clamp(scene.sun->intensity, 0.0f, 1.0f) * std::clamp((-travel.y - 0.05f) * 5.0f, 0.0f, 1.0f);
      l.shadowDirection = travel;
    }
  }
  return l;
}

}  // namespace engine
