// The UI font: printable ASCII, Latin-1 and the common typographic marks (dashes,
// curly quotes, ellipsis, euro) rasterised once into a texture with stb_truetype, and the layout of a text into glyph
// quads (UTF-8, explicit line breaks, word wrap at the box's width, left/centre/right alignment, centred vertically).
// Rasterising takes a few tens of milliseconds, so the window starts it on a worker thread
// (readLater) while it opens the display and makes its context.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gl/ui_layout.h"
#include "platform/render.h"

namespace engine {

class FontAtlas {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // False with the reason in `error` when the font file cannot be read or packed; the
  // atlas is then blank (plain quads still draw, texts draw nothing).
  bool load(const std::string& ttfPath, std::string& error);
  // The atlas's coverage, one byte a texel, rows from the top, with a solid block for plain
  // quads; the renderer draws it as white with that alpha. Empty once released.
  const std::vector<std::uint8_t>& coverage() const { return coverage_; }
  int atlasWidth() const { return width_; }
  int atlasHeight() const { return height_; }
  // Frees the coverage once it is on the GPU; the glyphs' layout stays. (Assigning {}
  // would keep the megabyte: it empties the vector, which keeps its room.)
  void releaseCoverage() { std::vector<std::uint8_t>().swap(coverage_); }
  Vec2 solidUv() const { return solidUv_; }

  struct Loaded;
  // Loads on a worker thread (here and now, if no thread can be started).
  static std::future<Loaded> readLater(const std::string& ttfPath);

  struct Quad {
    UiRect at;             // canvas units
    float u0, v0, u1, v1;  // v0 at the top of the glyph
  };
  // Glyph quads of `text` at `size` (canvas units per em-line) inside `box`.
  void layout(std::string_view text, float size, const UiRect& box, Text::Align align, std::vector<Quad>& out) const;
  // Width of one line of text at `size`.
  float width(std::string_view line, float size) const;

 private:
  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // offsets from the pen at bake size, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
  };
  const Glyph& glyph(char32_t c) const;
  bool blank(std::string& error, std::string why);
  std::vector<std::uint8_t> coverage_;
  int width_ = 0, height_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Vec2 solidUv_{};
  float bakeSize_ = 48, ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

struct FontAtlas::Loaded {
  FontAtlas atlas;
  std::string error;  // why it is blank; empty when it loaded
};

// Code points of a UTF-8 string; malformed bytes read as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view s);

}  // namespace engine
