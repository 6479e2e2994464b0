// Draws the widgets over the scene, in tree order: panels, images (sprites, fills),
// buttons with their pressed and unavailable looks, texts, sliders and the steering
// wheel; then the platform's own overlay shapes over all of them. Quads go into one
// vertex buffer and are drawn in runs that share a texture and a look: rounded corners
// go through the shader build with the corner maths, square ones through the plain
// build, and opaque runs (backdrops) are drawn without blending.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gl/font_atlas.h"
#include "platform/gl/gpu_textures.h"
#include "platform/gl/overlay_shape.h"
#include "platform/gl/render_stats.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/ui_layout.h"

namespace engine {

class UiPass {
 public:
  UiPass(const GlApi& gl, GpuTextures& textures) : gl_(gl), textures_(textures) {}
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;
  ~UiPass();
  // False only when GL refuses; a missing font leaves texts undrawn and says so in warning().
  bool init(FontAtlas::Loaded font, std::string& error);
  const std::string& warning() const { return warning_; }
  // Works out the frame's quads. `pressed`: objects a finger is holding down now (drawn
  // pressed); `overlay`: drawn last, in order.
  void prepare(const UiLayout& layout, const std::unordered_set<const SceneObject*>& pressed, RenderStats& stats,
               const std::vector<OverlayShape>& overlay = {});
  // Draws the prepared quads over a framebuffer of `width` x `height` pixels.
  void submit(int width, int height, RenderStats& stats);
  void draw(const UiLayout& layout, const std::unordered_set<const SceneObject*>& pressed, int width, int height,
            RenderStats& stats, const std::vector<OverlayShape>& overlay = {}) {
    prepare(layout, pressed, stats, overlay);
    submit(width, height, stats);
  }
  // Mixes the prepared quads into `hash` (what the widgets would draw).
  std::uint64_t signature(std::uint64_t hash) const;
  // The first prepared quad is opaque and covers a `width` x `height` framebuffer.
  bool coversScreen(int width, int height) const;
  const FontAtlas& font() const { return font_; }

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
    float lx, ly, hw, hh, radius;
  };
  struct Run {
    GLuint texture;
    GLsizei first, count;
    bool rounded, opaque;
  };
  // A quad in pixels; radius < 0 draws it square, else rounded by `radius` pixels.
  void quad(const UiRect& px, float u0, float v0, float u1, float v1, Color c, float radius, GLuint texture,
            float degreesClockwise = 0);
  void solid(const UiRect& px, Color c, float radius) {
    quad(px, solidUv_.x, solidUv_.y, solidUv_.x, solidUv_.y, c, radius, fontTexture_);
  }
  // A convex polygon in pixels; its texture coordinates come from where each corner lies
  // in `uvRect` (or the solid texel when uvRect is null).
  void polygon(const std::vector<Vec2>& px, Color c, GLuint texture, const UiRect* uvRect);
  // The part of a quad swept clockwise from the top by `fill` of a turn (a ring's progress).
  void radialFill(const UiRect& px, float fill, Color c, GLuint texture, bool textured);
  void miniMap(const MiniMap& map, const UiItem& item, float scale);
  void item(const UiItem& item, bool pressed, float scale);
  void shape(const OverlayShape& shape, float scale);
  void text(const std::string& text, float fontSize, const UiRect& canvasRect, Text::Align align, Color c, float scale);
  GLuint sprite(const std::string& name);
  bool opaqueTexture(GLuint texture) const;

  const GlApi& gl_;
  GpuTextures& textures_;
  FontAtlas font_;
  struct Look {
    ShaderProgram program;
    GLint screen = -1, sampler = -1;
  };
  bool build(Look& look, const char* name, const char* fragment, std::string& error);
  Look plain_, rounded_;
  // The plain build is made at the second drawn screen, after the first is on screen.
  enum class PlainBuild { AfterFirstDraw, Now, Built, Refused };
  PlainBuild plainWanted_ = PlainBuild::AfterFirstDraw;
  GLuint vao_ = 0, vbo_ = 0, fontTexture_ = 0, wheelTexture_ = 0;
  Vec2 solidUv_{};
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<FontAtlas::Quad> glyphs_;
  std::unordered_map<std::string, TextureRef> sprites_;
  std::string warning_;
};

}  // namespace engine
