// The steps, most asked-for first: what a street by day asks for (shadowed surfaces,
// glossy paint, lit signs, see-through beacons, a cloudy sky), then every other build a
// material or a sky can ask for. Cut-out materials are left to their first use.
#include "platform/gl/program_warm_up.h"

namespace engine {
namespace {

constexpr unsigned kS = WorldPass::kShadows, kG = WorldPass::kGloss, kE = WorldPass::kEmission;

}  // namespace

ProgramWarmUp::ProgramWarmUp(const GlApi& gl, GpuMeshes& meshes, ShadowMap& shadows, WorldPass& world, SkyPass& sky,
                             LinePass& lines)
    : gl_(gl), meshes_(meshes), shadows_(shadows), world_(world), sky_(sky), lines_(lines), small_(gl) {
  using B = WorldPass::Blend;
  auto lit = [this](unsigned f, B b) { steps_.push_back({Pass::World, f, b}); };
  auto skyOf = [this](unsigned f) { steps_.push_back({Pass::Sky, f}); };
  steps_.push_back({Pass::Shadow});
  for (unsigned f : {kS, kS | kG, kS | kE, 0u, kE}) lit(f, B::None);
  for (unsigned f : {kS | kE, kE}) lit(f, B::Over);
  skyOf(SkyPass::kClouds);
  steps_.push_back({Pass::Lines});
  steps_.push_back({Pass::Blit});
  for (unsigned f : {kS, 0u, kS | kG, kG}) lit(f, B::Add);
  for (unsigned f : {0u, SkyPass::kStars | SkyPass::kClouds, SkyPass::kStars}) skyOf(f);
  for (unsigned f : {kG, kS | kG | kE, kG | kE}) lit(f, B::None);
  for (unsigned f : {kS, 0u, kS | kG, kG, kS | kG | kE, kG | kE}) lit(f, B::Over);
  startedIn_.resize(steps_.size());

  auto t = std::make_shared<Mesh>("warm-up");
  // Over the whole viewport, clockwise as seen (a front face), near the near plane.
  t->positions = {{-1, -1, -0.99f}, {-1, 3, -0.99f}, {3, -1, -0.99f}};
  t->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  t->uvs = {{0, 0}, {0, 2}, {2, 0}};
  t->indices = {0, 1, 2};
  t->changed();
  triangle_ = t;
}

void ProgramWarmUp::frame(bool scaled) {
  std::size_t& drawn = drawn_[scaled ? 1 : 0];
  if (drawn == steps_.size()) return;
  if (frames_++ == 0) return;  // the first screen shows as soon as it can
  for (int n = 0; n < kDrawsPerFrame && drawn < started_ && startedIn_[drawn] < frames_; ++n) {
    // A driver that never says a build is done (a browser may not answer the question)
    // is waited for after a while: its build is finished, which waits, and drawn.
    if (!ready(steps_[drawn]) && frames_ - startedIn_[drawn] < kPatienceFrames) break;
    draw(steps_[drawn++], scaled);
  }
  for (; started_ < steps_.size() && started_ < drawn + kBuildsAhead; ++started_) {
    start(steps_[started_]);
    startedIn_[started_] = frames_;
  }
  if (drawn == steps_.size()) finish();
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ProgramWarmUp::start(const Step& s) {
  switch (s.pass) {
    case Pass::Shadow: shadows_.startBuild(); break;
    case Pass::World: world_.startBuild(s.build); break;
    case Pass::Sky: sky_.startBuild(s.build); break;
    case Pass::Lines:
    case Pass::Blit: break;  // built with the renderer; nothing to build
  }
}

bool ProgramWarmUp::ready(const Step& s) const {
  switch (s.pass) {
    case Pass::Shadow: return shadows_.buildReady();
    case Pass::World: return world_.buildReady(s.build);
    case Pass::Sky: return sky_.buildReady(s.build);
    case Pass::Lines:
    case Pass::Blit: return true;
  }
  return true;
}

void ProgramWarmUp::draw(const Step& s, bool scaled) {
  if (s.pass == Pass::Blit) {
    // The scaled world's stretch over the window, from a pixel to four.
    if (scaled && small_.bind(1, 1)) small_.blitToWindow(2, 2);
    return;
  }
  if (s.pass != Pass::Shadow) {
    if (!scaled || !small_.bind(1, 1)) gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, 1, 1);
  }
  const GpuMeshes::Entry* triangle = meshes_.get(triangle_);
  switch (s.pass) {
    case Pass::Shadow:
      if (triangle) shadows_.warm(*triangle);
      break;
    case Pass::World:
      if (triangle) world_.warm(s.build, s.blend, *triangle);
      break;
    case Pass::Sky: sky_.warm(s.build); break;
    case Pass::Lines: lines_.warm(); break;
    case Pass::Blit: break;
  }
}

// What only this round used goes (made again if the other kind of framebuffer comes to
// be warmed); the triangle once both are, its upload with the next purge.
void ProgramWarmUp::finish() {
  if (done(false) && done(true)) triangle_.reset();
  small_.release();
  shadows_.endWarmUp();
}

}  // namespace engine
