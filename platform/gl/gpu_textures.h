// Textures uploaded to the GPU, keyed by the texture's identity; an upload is dropped
// once its texture is gone. A white texture stands in where none is set, and for a source
// texture whose picture cannot be read (one error line). A source texture's pixels are
// read for the upload and freed with it: the GPU's copy is the only one kept.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/gl/gl_api.h"
#include "platform/render.h"

namespace engine {

class GpuTextures {
 public:
  explicit GpuTextures(const GlApi& gl);
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;
  ~GpuTextures();

  // The GL name of `texture` (uploaded now if new), or the white texture for nullptr.
  GLuint get(const TextureRef& texture);
  // A texture kept for as long as the renderer lives.
  GLuint keep(const Texture& texture);
  // One byte a texel (the font atlas), kept for as long as the renderer lives: it samples
  // as white with that alpha, in a quarter of the memory of RGBA (half, under OpenGL ES).
  // Linear, clamped.
  GLuint keepCoverage(const std::uint8_t* texels, int width, int height);
  GLuint white() const { return white_; }
  // Whether every texel of the upload `name` (from get) was opaque when it was uploaded.
  bool opaque(GLuint name) const { return opaque_.contains(name); }
  void purge();

 private:
  GLuint begin(GLint wrap, GLint minFilter, GLint magFilter);
  GLuint upload(const Texture& texture, const std::uint8_t* pixels);
  struct Entry {
    std::weak_ptr<const Texture> texture;
    GLuint name = 0;  // 0: a source that could not be read, drawn white
  };
  const GlApi& gl_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<GLuint> kept_;
  std::unordered_set<GLuint> opaque_;
  GLuint white_ = 0;
};

}  // namespace engine
