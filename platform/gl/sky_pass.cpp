// The sky's gradient, sun, stars and clouds are worked out per pixel from the view ray.
#include "platform/gl/sky_pass.h"

#include "platform/gl/shaders.h"

namespace engine {

SkyPass::~SkyPass() {
  if (emptyVao_) gl_.DeleteVertexArrays(1, &emptyVao_);
}

bool SkyPass::init(std::string& error) {
  if (!program_.build(gl_, "sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  gl_.GenVertexArrays(1, &emptyVao_);
  u_ = {program_.uniform("uInvViewProj"), program_.uniform("uCamera"),     program_.uniform("uZenith"),
        program_.uniform("uHorizon"),     program_.uniform("uGround"),     program_.uniform("uToSun"),
        program_.uniform("uSunColor"),    program_.uniform("uStarCutoff"), program_.uniform("uCloudCover")};
  return true;
}

void SkyPass::draw(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light) {
  program_.use();
  program_.set(u_.invViewProj, viewProj.inverse());
  program_.set(u_.camera, scene.cameraPosition);
  program_.set(u_.zenith, light.zenith);
  program_.set(u_.horizon, light.horizon);
  program_.set(u_.ground, light.ground);
  program_.set(u_.toSun, light.toSun);
  program_.set(u_.sunColor, light.sunColor);
  program_.set(u_.starCutoff, light.starCutoff);
  program_.set(u_.cloudCover, light.cloudCover);
  gl_.Disable(GL_CULL_FACE);
  gl_.DepthMask(GL_FALSE);
  gl_.DepthFunc(GL_LEQUAL);
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  gl_.DepthMask(GL_TRUE);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
}

}  // namespace engine
