// The sky's gradient, sun, stars and clouds are worked out per pixel from the view ray
// (the ray itself is worked out at the corners and interpolated).
#include "platform/gl/sky_pass.h"

#include "platform/gl/shaders.h"

namespace engine {

SkyPass::~SkyPass() {
  if (emptyVao_) gl_.DeleteVertexArrays(1, &emptyVao_);
}

// The builds are made when a sky is first drawn (the first screen has none).
bool SkyPass::init(std::string&) {
  gl_.GenVertexArrays(1, &emptyVao_);
  return true;
}

void SkyPass::startBuild(unsigned f) {
  // Only an idle build is started, so program() can call this on every draw without restarting one
  // that is under way, built or failed.
  if (f >= kBuilds || builds_[f].program.state() != ShaderProgram::State::Idle) return;
  std::string defines, name = "sky";
  if (f & kStars) defines += "#define STARS\n", name += " STARS";
  if (f & kClouds) defines += "#define CLOUDS\n", name += " CLOUDS";
  builds_[f].program.start(gl_, name.c_str(), shaders::kSkyVertex, shaders::kSkyFragment, defines);
}

bool SkyPass::buildReady(unsigned f) const { return f >= kBuilds || builds_[f].program.ready(); }

bool SkyPass::finishBuild(unsigned f, std::string& error) {
  Build& b = builds_[f];
  if (!b.program.finish(error)) return false;
  const ShaderProgram& p = b.program;
  b.u = {p.uniform("uInvViewProj"), p.uniform("uCamera"),     p.uniform("uZenith"),
         p.uniform("uHorizon"),     p.uniform("uGround"),     p.uniform("uToSun"),
         p.uniform("uSunColor"),    p.uniform("uStarCutoff"), p.uniform("uCloudCover")};
  return true;
}

SkyPass::Build* SkyPass::program(unsigned f) {
  using State = ShaderProgram::State;
  for (unsigned tried : {f, 0u}) {  // a build the driver refused falls back on the plain one
    startBuild(tried);
    if (builds_[tried].program.state() == State::Started) {
      std::string error;
      finishBuild(tried, error);
    }
    if (builds_[tried].program.state() == State::Built) return &builds_[tried];
  }
  return nullptr;
}

void SkyPass::draw(const SceneSnapshot& scene, const Mat4& viewProj, const FrameLighting& light) {
  Build* built = program((light.starCutoff < 1 ? kStars : 0) | (light.cloudCover > 0 ? kClouds : 0));
  if (!built) return;  // no sky the driver would build: the clear colour shows
  Build& b = *built;
  const ShaderProgram& p = b.program;
  const auto& u = b.u;
  p.use();
  p.set(u.invViewProj, viewProj.inverse());
  p.set(u.camera, scene.cameraPosition);
  p.set(u.zenith, light.zenith);
  p.set(u.horizon, light.horizon);
  p.set(u.ground, light.ground);
  p.set(u.toSun, light.toSun);
  p.set(u.sunColor, light.sunColor);
  p.set(u.starCutoff, light.starCutoff);
  p.set(u.cloudCover, light.cloudCover);
  drawTriangle();
}

void SkyPass::warm(unsigned f) {
  Build* b = f < kBuilds ? program(f) : nullptr;
  if (!b) return;
  b->program.use();
  drawTriangle();
}

// Behind everything: depth is tested (at the far plane, where nothing was drawn) but
// not written.
void SkyPass::drawTriangle() {
  gl_.Disable(GL_CULL_FACE);
  gl_.DepthMask(GL_FALSE);
  // The triangle lies at depth 1, the usual cleared value, which GL_LESS would reject.
  gl_.DepthFunc(GL_LEQUAL);
  // The corners come from gl_VertexID, so no attributes are needed, but a core profile still wants
  // a vertex array bound.
  gl_.BindVertexArray(emptyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  // Depth writes must come back on, since clearing the depth buffer obeys this mask too.
  gl_.DepthMask(GL_TRUE);
  gl_.DepthFunc(GL_LESS);
  gl_.Enable(GL_CULL_FACE);
}

}  // namespace engine
