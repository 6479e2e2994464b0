// The UI font: printable ASCII, Latin-1 and the common typographic marks (dashes,
// curly quotes, ellipsis, euro) rasterised once into a texture with stb_truetype, and the layout of a text into glyph
// quads (UTF-8, explicit line breaks, word wrap at the box's width, left/centre/right alignment, centred vertically).
#pragma once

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
  // White texels with the glyphs' coverage in alpha; a solid block for plain quads.
  const Texture& texture() const { return *texture_; }
  Vec2 solidUv() const { return solidUv_; }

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
  std::shared_ptr<Texture> texture_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Vec2 solidUv_{};
  float bakeSize_ = 48, ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

// Code points of a UTF-8 string; malformed bytes read as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view s);

}  // namespace engine
