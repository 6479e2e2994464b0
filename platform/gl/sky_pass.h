// Draws the sky behind everything: one triangle over the screen at the far plane, so
// only pixels no mesh covered are shaded. Stars and clouds are compiled in only for the
// skies that show them (a software rasteriser pays for a feature behind an `if` anyway).
#pragma once

#include <array>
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

  static constexpr unsigned kStars = 1, kClouds = 2, kBuilds = 4;  // a bit set indexes the builds
  // For the warm-up (ProgramWarmUp), as WorldPass's: hands a build to the driver, says
  // whether finishing it would wait, and draws it once into the bound framebuffer.
  void startBuild(unsigned features);
  bool buildReady(unsigned features) const;
  void warm(unsigned features);

 private:
  struct Build {
    ShaderProgram program;
    struct {
      GLint invViewProj, camera, zenith, horizon, ground, toSun, sunColor, starCutoff, cloudCover;
    } u{};
  };
  bool finishBuild(unsigned features, std::string& error);
  // The build with these features, made on first use; the plain one if the driver refuses it.
  Build* program(unsigned features);
  void drawTriangle();

  const GlApi& gl_;
  std::array<Build, kBuilds> builds_;
  GLuint emptyVao_ = 0;
};

}  // namespace engine
