// Draws line renderers as ribbons that turn to face the camera or lie flat on the ground,
// with colour and width going from their start values to their end values along the line,
// faded in over their first metres when the line asks for it.
#pragma once

#include <string>
#include <vector>

#include "platform/gl/render_stats.h"
#include "platform/gl/scene_snapshot.h"
#include "platform/gl/shader_program.h"

namespace engine {

class LinePass {
 public:
  explicit LinePass(const GlApi& gl) : gl_(gl) {}
  LinePass(const LinePass&) = delete;
  LinePass& operator=(const LinePass&) = delete;
  ~LinePass();
  bool init(std::string& error);
  void draw(const SceneSnapshot& scene, const Mat4& viewProj, RenderStats& stats);
  // For the warm-up (ProgramWarmUp): one triangle over the viewport, drawn as ribbons are.
  void warm();

  struct Vertex {
    float x, y, z;
    std::uint8_t r, g, b, a;
  };
  static constexpr float kGroundLift = 0.06f;  // metres above its points a ground band lies
  // The ribbon of one line seen from `eye`: two vertices per point (and one more pair
  // where the fade-in ends), six indices per segment.
  static void build(const LineRenderer& line, Vec3 eye, std::vector<Vertex>& vertices,
                    std::vector<std::uint32_t>& indices);

 private:
  void submit(const Mat4& viewProj);  // draws vertices_ and indices_

  const GlApi& gl_;
  ShaderProgram program_;
  GLint viewProj_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
