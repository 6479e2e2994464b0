// Textures: RGBA pixels, a registry of textures made in code, and PNG files from the
// assets folder. A missing texture draws white and says so once in the error log.
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include <stb/stb_image.h>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace engine {
namespace {

std::uint64_t nextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct Library {
  std::unordered_map<std::string, TextureRef> byName;
  std::unordered_map<std::string, std::function<TextureRef()>> painters;
  std::unordered_set<std::string> reportedMissing;
};
Library& library() {
  static Library l;
  return l;
}

}  // namespace

std::shared_ptr<Texture> readTextureAsset(const std::string& name) {
  auto path = assetPath("textures/" + name + ".png");
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  if (!data) return nullptr;
  auto t = std::make_shared<Texture>(name, w, h);
  std::copy(data, data + static_cast<std::size_t>(w) * h * 4, t->pixels.begin());
  stbi_image_free(data);
  return t;
}

Texture::Texture() : id_(nextTextureId()) {}

Texture::Texture(std::string n, int w, int h)
    : name(std::move(n)),
      width(std::max(w, 1)),
      height(std::max(h, 1)),
      pixels(static_cast<std::size_t>(width) * height * 4, 255),
      id_(nextTextureId()) {}

Texture::Texture(const Texture& o)
    : name(o.name),
      width(o.width),
      height(o.height),
      pixels(o.pixels),
      repeat(o.repeat),
      smooth(o.smooth),
      id_(nextTextureId()) {}

void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void registerTexture(TextureRef texture) {
  if (!texture) return;
  library().painters.erase(texture->name);
  library().byName[texture->name] = std::move(texture);
}

void registerTexturePainter(const std::string& name, std::function<TextureRef()> paint) {
  if (!paint) return;
  library().byName.erase(name);
  library().painters[name] = std::move(paint);
}

bool textureExists(const std::string& name) {
  return library().byName.contains(name) || library().painters.contains(name) ||
         std::filesystem::exists(assetPath("textures/" + name + ".png"));
}

TextureRef loadTexture(const std::string& name) {
  Library& lib = library();
  if (auto it = lib.byName.find(name); it != lib.byName.end()) return it->second;
  if (auto it = lib.painters.find(name); it != lib.painters.end()) {
    auto paint = std::move(it->second);
    lib.painters.erase(it);
    if (TextureRef t = paint()) {
      lib.byName[name] = t;
      return t;
    }
  }
  if (TextureRef t = readTextureAsset(name)) {
    lib.byName[name] = t;
    return t;
  }
  if (lib.reportedMissing.insert(name).second && Engine::exists())
    Engine::current().log().error("Texture '" + name + "' could not be read");
  return std::make_shared<Texture>(name, 1, 1);
}

}  // namespace engine
