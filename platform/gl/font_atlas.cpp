// Glyphs are packed at 48 px with 2x horizontal oversampling, so texts stay smooth when
// the canvas scales them up or down (vertical oversampling doubled the atlas, 1 MB more,
// for no difference one can see). Wrapping breaks at the last space that fits; a word
// longer than the box stays whole on its own line.
#include "platform/gl/font_atlas.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

namespace engine {

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  std::size_t i = 0, n = s.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    std::size_t extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
    bool ok = extra > 0 && i + extra < n;
    char32_t c = b & (0x3F >> extra);
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(ok ? c : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

bool FontAtlas::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    return blank(error, "font " + path + " could not be read");
  }
  const int w = 2048, h = 512;
  std::vector<unsigned char> coverage(static_cast<std::size_t>(w) * h, 0);
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, coverage.data(), w, h, 0, 2, nullptr))
    return blank(error, "font atlas could not be made");
  stbtt_PackSetOversampling(&pack, 2, 1);
  // Printable ASCII, Latin-1, and marks that texts often carry.
  static const int kMarks[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC};
  const int markCount = static_cast<int>(sizeof kMarks / sizeof kMarks[0]);
  stbtt_packedchar ascii[95], latin[96], marks[sizeof kMarks / sizeof kMarks[0]];
  stbtt_pack_range ranges[3] = {};
  ranges[0].font_size = bakeSize_;
  ranges[0].first_unicode_codepoint_in_range = 32;
  ranges[0].num_chars = 95;
  ranges[0].chardata_for_range = ascii;
  ranges[1].font_size = bakeSize_;
  ranges[1].first_unicode_codepoint_in_range = 160;
  ranges[1].num_chars = 96;
  ranges[1].chardata_for_range = latin;
  ranges[2].font_size = bakeSize_;
  ranges[2].array_of_unicode_codepoints = const_cast<int*>(kMarks);
  ranges[2].num_chars = markCount;
  ranges[2].chardata_for_range = marks;
  int packed = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges, 3);
  stbtt_PackEnd(&pack);
  if (!packed) return blank(error, "font atlas is too small for the glyphs");
  // A solid 4x4 block in the last corner (the packer fills from the top left).
  for (int y = h - 4; y < h; ++y)
    for (int x = w - 4; x < w; ++x) coverage[static_cast<std::size_t>(y) * w + x] = 255;
  solidUv_ = {(w - 2.0f) / w, (h - 2.0f) / h};

  coverage_ = std::move(coverage);
  width_ = w;
  height_ = h;

  glyphs_.clear();
  auto take = [&](stbtt_packedchar* chars, int count, auto codepoint) {
    for (int i = 0; i < count; ++i) {
      float x = 0, y = 0;
      stbtt_aligned_quad q;
      stbtt_GetPackedQuad(chars, w, h, i, &x, &y, &q, 0);
      glyphs_[static_cast<char32_t>(codepoint(i))] = {
          q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, chars[i].xadvance};
    }
  };
  take(ascii, 95, [](int i) { return 32 + i; });
  take(latin, 96, [](int i) { return 160 + i; });
  take(marks, markCount, [](int i) { return kMarks[i]; });
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(&info, &a, &d, &g);
  float s = stbtt_ScaleForPixelHeight(&info, bakeSize_);
  ascent_ = a * s;
  descent_ = d * s;
  lineGap_ = g * s;
  return true;
}

std::future<FontAtlas::Loaded> FontAtlas::readLater(const std::string& ttfPath) {
  auto read = [ttfPath] {
    Loaded l;
    l.atlas.load(ttfPath, l.error);
    return l;
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // The browser build has no threads: a thread started there never runs, and waiting for
  // it would hang the page, so the font is read when it is first wanted.
  return std::async(std::launch::deferred, read);
#else
  try {
    return std::async(std::launch::async, read);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, read);
  }
#endif
}

bool FontAtlas::blank(std::string& error, std::string why) {
  error = std::move(why);
  glyphs_.clear();
  coverage_.assign(16, 255);  // all solid
  width_ = height_ = 4;
  solidUv_ = {0.5f, 0.5f};
  return false;
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t c) const {
  auto it = glyphs_.find(c);
  if (it == glyphs_.end()) it = glyphs_.find('?');
  return it->second;
}

float FontAtlas::width(std::string_view line, float size) const {
  if (glyphs_.empty()) return 0;
  float k = size / bakeSize_, wsum = 0;
  for (char32_t c : decodeUtf8(line)) wsum += glyph(c).advance * k;
  return wsum;
}

void FontAtlas::layout(std::string_view text, float size, const UiRect& box, Text::Align align,
                       std::vector<Quad>& out) const {
  if (glyphs_.empty() || size <= 0) return;
  float k = size / bakeSize_;
  std::vector<char32_t> cps = decodeUtf8(text);
  // Split into lines: explicit breaks, then wrapping at spaces.
  std::vector<std::pair<std::size_t, std::size_t>> lines;  // [begin, end) into cps
  std::size_t begin = 0;
  while (begin <= cps.size()) {
    float x = 0;
    std::size_t end = begin, lastSpace = std::string::npos;
    bool broke = false;
    for (; end < cps.size(); ++end) {
      char32_t c = cps[end];
      if (c == '\n') break;
      if (c == ' ') lastSpace = end;
      x += glyph(c).advance * k;
      if (x > box.w + 0.5f && lastSpace != std::string::npos && c != ' ') {
        lines.emplace_back(begin, lastSpace);
        begin = lastSpace + 1;
        broke = true;
        break;
      }
    }
    if (broke) continue;
    lines.emplace_back(begin, end);
    begin = end + 1;
  }
  float lineHeight = (ascent_ - descent_ + lineGap_) * k;
  float blockHeight = lineHeight * static_cast<float>(lines.size());
  // Top of the block, centred in the box; baselines go down from there (canvas is y up).
  float top = box.y + box.h * 0.5f + blockHeight * 0.5f;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    auto [b, e] = lines[li];
    float lineWidth = 0;
    for (std::size_t i = b; i < e; ++i) lineWidth += glyph(cps[i]).advance * k;
    float x = align == Text::Align::Left    ? box.x
              : align == Text::Align::Right ? box.x + box.w - lineWidth
                                            : box.x + (box.w - lineWidth) * 0.5f;
    float baseline = top - lineHeight * static_cast<float>(li) - ascent_ * k;
    for (std::size_t i = b; i < e; ++i) {
      const Glyph& g = glyph(cps[i]);
      if (g.x1 > g.x0) {
        UiRect at{x + g.x0 * k, baseline - g.y1 * k, (g.x1 - g.x0) * k, (g.y1 - g.y0) * k};
        out.push_back({at, g.u0, g.v0, g.u1, g.v1});
      }
      x += g.advance * k;
    }
  }
}

}  // namespace engine
