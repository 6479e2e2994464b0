// The latest devicemotion reading, kept until the next frame reads it.
#include "platform/web/web_motion.h"

#include <emscripten.h>

#include <optional>

namespace engine {
namespace {

constexpr float kGravity = 9.80665f;
std::optional<Vec3> latest;

}  // namespace

Vec3 WebMotion::toScreen(Vec3 d, int orientationDegrees) {
  // The browser reports the reaction to gravity (+z lying face up); the game wants the pull.
  Vec3 a{-d.x / kGravity, -d.y / kGravity, -d.z / kGravity};
  switch (((orientationDegrees % 360) + 360) % 360) {
    case 90: return {-a.y, a.x, a.z};   // turned left: the device's top is the screen's left
    case 270: return {a.y, -a.x, a.z};  // turned right
    case 180: return {-a.x, -a.y, a.z};
    default: return a;
  }
}

void WebMotion::beforeFrame(Engine& engine) {
  if (latest) engine.input().setAcceleration(*latest);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void curbside_motion(float x, float y, float z, int orientationDegrees) {
  engine::latest = engine::WebMotion::toScreen({x, y, z}, orientationDegrees);
}
