// Texture upload: RGBA8, mipmapped when smooth, repeating or clamped. The mipmap levels
// are averaged here rather than by glGenerateMipmap: a software driver builds them by
// drawing, and compiles a drawing program for each new kind of texture first (a tenth
// of a second for the first picture on screen, at start); on the CPU a level costs a
// quarter of the one above, about a millisecond for a 640 x 360 picture.
#include "platform/gl/gpu_textures.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace engine {
namespace {

// The next smaller level: each texel the mean of the 2 x 2 above it (an odd last row or
// column is averaged with itself).
std::vector<std::uint8_t> halve(const std::uint8_t* src, int w, int h, int& nw, int& nh) {
  nw = std::max(w / 2, 1);
  nh = std::max(h / 2, 1);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(nw) * nh * 4);
  for (int y = 0; y < nh; ++y) {
    int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
    for (int x = 0; x < nw; ++x) {
      int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
      const std::uint8_t* a = src + (static_cast<std::size_t>(y0) * w + x0) * 4;
      const std::uint8_t* b = src + (static_cast<std::size_t>(y0) * w + x1) * 4;
      const std::uint8_t* c = src + (static_cast<std::size_t>(y1) * w + x0) * 4;
      const std::uint8_t* d = src + (static_cast<std::size_t>(y1) * w + x1) * 4;
      std::uint8_t* o = &out[(static_cast<std::size_t>(y) * nw + x) * 4];
      for (int i = 0; i < 4; ++i) o[i] = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
    }
  }
  return out;
}

}  // namespace

GpuTextures::GpuTextures(const GlApi& gl) : gl_(gl) {
  Texture white("white", 2, 2);
  white_ = keep(white);
}

GpuTextures::~GpuTextures() {
  for (auto& [id, e] : entries_)
    if (e.name) gl_.DeleteTextures(1, &e.name);
  for (GLuint t : kept_) gl_.DeleteTextures(1, &t);
}

// A new texture, bound, with its wrapping and filtering.
GLuint GpuTextures::begin(GLint wrap, GLint minFilter, GLint magFilter) {
  GLuint name = 0;
  gl_.GenTextures(1, &name);
  gl_.BindTexture(GL_TEXTURE_2D, name);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (auto [what, value] : {std::pair{GL_TEXTURE_WRAP_S, wrap},
                             {GL_TEXTURE_WRAP_T, wrap},
                             {GL_TEXTURE_MIN_FILTER, minFilter},
                             {GL_TEXTURE_MAG_FILTER, magFilter}})
    gl_.TexParameteri(GL_TEXTURE_2D, what, value);
  return name;
}

GLuint GpuTextures::upload(const Texture& t, const std::uint8_t* pixels) {
  GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Smooth pictures blend four texels of the nearest level, not eight of two: a software
  // rasteriser spends much of a frame sampling the town's textures.
  GLuint name = t.smooth ? begin(wrap, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR) : begin(wrap, GL_NEAREST, GL_NEAREST);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (!t.smooth) return name;
  std::vector<std::uint8_t> level;
  const std::uint8_t* above = pixels;
  int w = t.width, h = t.height;
  for (GLint i = 1; w > 1 || h > 1; ++i) {
    int nw = 0, nh = 0;
    level = halve(above, w, h, nw, nh);
    gl_.TexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    above = level.data();
    w = nw;
    h = nh;
  }
  return name;
}

GLuint GpuTextures::keepCoverage(const std::uint8_t* texels, int width, int height) {
  GLuint name = begin(GL_CLAMP_TO_EDGE, GL_LINEAR, GL_LINEAR);
  if (gl_.es) {
    // WebGL has no swizzles, and an alpha-only texture reads as black with that alpha:
    // luminance and alpha, the luminance white, read as (1, 1, 1, coverage).
    constexpr GLenum kLuminanceAlpha = 0x190A;  // GL_LUMINANCE_ALPHA, not in the core header
    std::vector<std::uint8_t> pairs(static_cast<std::size_t>(width) * height * 2, 255);
    for (std::size_t i = 0; i < pairs.size() / 2; ++i) pairs[i * 2 + 1] = texels[i];
    gl_.TexImage2D(GL_TEXTURE_2D, 0, kLuminanceAlpha, width, height, 0, kLuminanceAlpha, GL_UNSIGNED_BYTE,
                   pairs.data());
  } else {
    // The core profile has no alpha-only format: one red channel, read as (1, 1, 1, red).
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
    for (GLenum c : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
      gl_.TexParameteri(GL_TEXTURE_2D, c, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  kept_.push_back(name);
  return name;
}

GLuint GpuTextures::keep(const Texture& t) {
  std::vector<std::uint8_t> scratch;
  kept_.push_back(upload(t, t.rgba(scratch).data()));
  return kept_.back();
}

GLuint GpuTextures::get(const TextureRef& texture) {
  if (!texture) return white_;
  if (auto up = entries_.find(texture->id()); up != entries_.end()) return up->second.name ? up->second.name : white_;
  // A source texture is read here, into memory that is freed as soon as it is uploaded.
  std::vector<std::uint8_t> scratch;
  const std::vector<std::uint8_t>& px = texture->rgba(scratch);
  bool readable = px.size() == static_cast<std::size_t>(texture->width) * texture->height * 4;
  if (!readable && !texture->hasSource()) return white_;  // a painted texture may still be filled in
  Entry& e = entries_[texture->id()];
  e.texture = texture;
  if (!readable) {  // drawn white from now on, rather than read again each frame
    if (Engine::exists()) Engine::current().log().error("Texture '" + texture->name + "' could not be read");
    return white_;
  }
  e.name = upload(*texture, px.data());
  bool opaque = true;
  for (std::size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
  if (opaque) opaque_.insert(e.name);
  return e.name;
}

void GpuTextures::purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      opaque_.erase(it->second.name);
      if (it->second.name) gl_.DeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
