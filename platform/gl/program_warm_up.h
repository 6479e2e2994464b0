// Gets the shader builds a 3D scene asks for ready on the first screens, whatever they
// show, so the first frame of a town compiles next to nothing. A driver does much of a program's work
// at its first draw: a software rasteriser compiles it for the blend, depth test and
// framebuffer it is drawn with, and a browser's WebGL does that and more. So each
// build is handed to the driver in one frame, finished in a later one (in a browser a
// question about a build waits until it is built) and then drawn once, one pixel of
// one triangle, with the state the scene draws it with, into a framebuffer of the kind
// the world is drawn into: the window's, every pixel of which the frame then draws
// over, or below render scale 1 a small picture of the same kind as the scaled world's.
// The two kinds are warmed apart, each while the world is drawn into it: the render
// scale may fall below 1 after the first screens (a slow device), and a software
// driver compiles every draw again for another kind of framebuffer. A few steps a
// frame; frames are drawn until the last step, after which a screen where nothing
// moves rests again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl/gpu_meshes.h"
#include "platform/gl/line_pass.h"
#include "platform/gl/scene_target.h"
#include "platform/gl/shadow_map.h"
#include "platform/gl/sky_pass.h"
#include "platform/gl/world_pass.h"

namespace engine {

class ProgramWarmUp {
 public:
  ProgramWarmUp(const GlApi& gl, GpuMeshes& meshes, ShadowMap& shadows, WorldPass& world, SkyPass& sky,
                LinePass& lines);
  ProgramWarmUp(const ProgramWarmUp&) = delete;
  ProgramWarmUp& operator=(const ProgramWarmUp&) = delete;

  // Every step is drawn into the kind of framebuffer the world goes into (`scaled`: below
  // render scale 1, a picture stretched over the window).
  bool done(bool scaled) const { return drawn_[scaled ? 1 : 0] == steps_.size(); }
  // This frame's share, at the start of a frame that is drawn. Leaves the window's
  // framebuffer bound and its viewport to the frame.
  void frame(bool scaled);

  static constexpr int kDrawsPerFrame = 1;              // each a compile in a software driver: one holds a frame enough
  static constexpr int kBuildsAhead = 3;                // handed to the driver before they are drawn
  static constexpr std::uint64_t kPatienceFrames = 30;  // the longest wait for a build to be done

 private:
  enum class Pass : std::uint8_t { Shadow, World, Sky, Lines, Blit };
  struct Step {
    Pass pass;
    unsigned build = 0;
    WorldPass::Blend blend = WorldPass::Blend::None;
  };
  void start(const Step& s);
  bool ready(const Step& s) const;
  void draw(const Step& s, bool scaled);
  void finish();

  const GlApi& gl_;
  GpuMeshes& meshes_;
  ShadowMap& shadows_;
  WorldPass& world_;
  SkyPass& sky_;
  LinePass& lines_;
  std::vector<Step> steps_;
  std::vector<std::uint64_t> startedIn_;  // the frame each step's build was handed over in
  std::size_t started_ = 0;               // builds handed to the driver (the same for both kinds)
  std::array<std::size_t, 2> drawn_{};    // steps drawn into the window's kind, the scaled kind
  std::uint64_t frames_ = 0;
  MeshRef triangle_;
  SceneTarget small_;  // the scaled world's kind of picture, one pixel
};

}  // namespace engine
