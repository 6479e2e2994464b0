// Facing the view, each point's side vector is across both the line's direction there and
// the view ray, so the ribbon shows its full width from wherever it is seen. On the
// ground it is across the direction and the up axis, so the band lies flat.
#include "platform/gl/line_pass.h"

#include <algorithm>
#include <cstddef>

#include "platform/gl/shaders.h"

namespace engine {
namespace {

// Turns the scene's lines into one batch of triangles, rebuilt on the CPU for each draw because
// the ribbons depend on where the camera is. draw empties the shared vertex and index lists, build
// appends one ribbon per line, and submit uploads both lists and issues a single draw call. init
// has to succeed first, since it makes the program and buffers that submit uses. warm sends a
// fixed triangle down the same submit path.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

LinePass::~LinePass() {
  if (vao_) {
    gl_.DeleteVertexArrays(1, &vao_);
    gl_.DeleteBuffers(1, &vbo_);
    gl_.DeleteBuffers(1, &ibo_);
  }
}

// The program is built when a line is first drawn (the first screen has none).
bool LinePass::init(std::string&) {
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vbo_);
  gl_.GenBuffers(1, &ibo_);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
  gl_.BindVertexArray(0);
  return true;
}

// Only appends, so several lines can share the lists; a line of fewer than two points adds
// nothing.
void LinePass::build(const LineRenderer& line, Vec3 eye, std::vector<Vertex>& vertices,
                     std::vector<std::uint32_t>& indices) {
  const auto& p = line.points;
  std::size_t n = p.size();
  if (n < 2) return;
  float total = 0;
  for (std::size_t i = 1; i < n; ++i) total += distance(p[i - 1], p[i]);
  // The points the ribbon goes through: the line's own, and one more where the fade-in
  // ends, so the fade is exact however long the segment it falls in.
  struct Sample {
    Vec3 at;
    float along;
  };
  std::vector<Sample> samples;
  samples.reserve(n + 1);
  float along = 0;
  float fade = std::max(line.fadeInDistance, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    float next = i + 1 < n ? along + distance(p[i], p[i + 1]) : along;
    samples.push_back({p[i], along});
    // Strict on both sides: a fade ending exactly on a point adds no duplicate, and the divisor is
    // above zero. With points 10 apart and a fade of 4, a sample goes in 0.4 of the way along,
    // giving 3 samples, 6 vertices and 12 indices.
    if (fade > along && fade < next)
      samples.push_back({p[i] + (p[i + 1] - p[i]) * ((fade - along) / (next - along)), fade});
    along = next;
  }
  bool ground = line.alignment == LineRenderer::Alignment::Ground;
  auto first = static_cast<std::uint32_t>(vertices.size());
  std::size_t m = samples.size();
  for (std::size_t i = 0; i < m; ++i) {
    const Sample& s = samples[i];
    // When all points coincide there is no length to divide by, so t is spread by index; m is at
    // least 2 here.
    float t = total > 0 ? s.along / total : static_cast<float>(i) / static_cast<float>(m - 1);
    // Taken from the previous sample to the next, so both segments at a corner share one pair of
    // vertices; the ends use their single neighbour.
    Vec3 dir = samples[std::min(i + 1, m - 1)].at - samples[i > 0 ? i - 1 : 0].at;
    Vec3 side, lift{};
    if (ground) {
      side = normalized(cross(Vec3::up(), Vec3{dir.x, 0, dir.z}));
      lift = Vec3::up() * kGroundLift;
    } else {
      dir = normalized(dir);
      side = normalized(cross(dir, eye - s.at));
      // A usable side has length 1. It collapses when the eye looks straight along the line, and
      // the up axis then replaces the view ray.
      if (length(side) < 0.5f) side = normalized(cross(dir, Vec3::up()));
    }
    // Last resort for a direction that is zero or vertical, where the up axis gives no side
    // either.
    if (length(side) < 0.5f) side = Vec3::right();
    float half = (line.startWidth + (line.endWidth - line.startWidth) * t) * 0.5f;
    Color c = mix(line.startColor, line.endColor, t);
    // With a fade of 4, alpha is 0 at the start and full at distance 4 and beyond; the GPU
    // interpolates between those samples.
    c.a *= std::clamp(line.opacity, 0.0f, 1.0f) * (fade > 0 ? std::min(s.along / fade, 1.0f) : 1.0f);
    for (float k : {-1.0f, 1.0f}) {
      Vec3 v = s.at + lift + side * (half * k);
      vertices.push_back({v.x, v.y, v.z, byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
  }
  // Sample i owns vertices first + 2i and the one after. For a = 0 the segment becomes triangles
  // 0, 1, 2 and 1, 3, 2, which share the edge 1-2.
  for (std::uint32_t i = 0; i + 1 < m; ++i) {
    std::uint32_t a = first + i * 2;
    for (std::uint32_t k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices.push_back(k);
  }
}

void LinePass::draw(const SceneSnapshot& scene, const Mat4& viewProj, RenderStats& stats) {
  if (scene.lines.empty()) return;
  vertices_.clear();
  indices_.clear();
  for (const LineRenderer* l : scene.lines) build(*l, scene.cameraPosition, vertices_, indices_);
  if (indices_.empty()) return;
  submit(viewProj);
  ++stats.drawCalls;
  stats.linesDrawn += static_cast<int>(scene.lines.size());
}

// Ribbons blend over what is behind them and, seen from either side, hide nothing.
void LinePass::submit(const Mat4& viewProj) {
  if (program_.state() == ShaderProgram::State::Idle) {
    std::string error;
    if (program_.build(gl_, "line", shaders::kLineVertex, shaders::kLineFragment, error))
      viewProj_ = program_.uniform("uViewProj");
  }
  if (program_.state() != ShaderProgram::State::Built) return;  // refused by the driver: no lines
  program_.use();
  program_.set(viewProj_, viewProj);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.DepthMask(GL_FALSE);
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  gl_.DepthMask(GL_TRUE);
  gl_.Disable(GL_BLEND);
  gl_.Enable(GL_CULL_FACE);
}

// Overwrites the shared lists, which draw clears before using them.
void LinePass::warm() {
  vertices_ = {{-1, -1, 0, 255, 255, 255, 255}, {-1, 3, 0, 255, 255, 255, 255}, {3, -1, 0, 255, 255, 255, 255}};
  indices_ = {0, 1, 2};
  submit(Mat4{});
}

}  // namespace engine
