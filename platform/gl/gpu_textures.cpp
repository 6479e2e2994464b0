// Texture upload: RGBA8, mipmapped when smooth, repeating or clamped.
#include "platform/gl/gpu_textures.h"

namespace engine {

GpuTextures::GpuTextures(const GlApi& gl) : gl_(gl) {
  Texture white("white", 2, 2);
  white_ = keep(white);
}

GpuTextures::~GpuTextures() {
  for (auto& [id, e] : entries_) gl_.DeleteTextures(1, &e.name);
  for (GLuint t : kept_) gl_.DeleteTextures(1, &t);
}

GLuint GpuTextures::upload(const Texture& t) {
  GLuint name = 0;
  gl_.GenTextures(1, &name);
  gl_.BindTexture(GL_TEXTURE_2D, name);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
  GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (t.smooth) {
    gl_.GenerateMipmap(GL_TEXTURE_2D);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return name;
}

GLuint GpuTextures::keep(const Texture& t) {
  kept_.push_back(upload(t));
  return kept_.back();
}

GLuint GpuTextures::get(const TextureRef& texture) {
  if (!texture || texture->pixels.size() != static_cast<std::size_t>(texture->width) * texture->height * 4)
    return white_;
  auto [it, fresh] = entries_.try_emplace(texture->id());
  if (fresh) {
    it->second.texture = texture;
    it->second.name = upload(*texture);
  }
  return it->second.name;
}

void GpuTextures::purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      gl_.DeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
