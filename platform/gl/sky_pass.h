// Draws the sky behind everything: one triangle over the screen at the far plane, so
// only pixels no mesh covered are shaded.
#pragma once

#include <string>

#include "platform/gl/frame_lighting.h"
#include "platform/gl/shader_program.h"

namespace engine {

class SkyPass {
 public:
  explicit SkyPass(const GlApi& gl) : gl_(gl) {}
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();
  bool init(std::string& error);
  void draw(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light);

 private:
  const GlApi& gl_;
  ShaderProgram program_;
  GLuint emptyVao_ = 0;
  struct {
    GLint invViewProj, camera, zenith, horizon, ground, toSun, sunColor, starCutoff, cloudCover;
  } u_{};
};

}  // namespace engine
