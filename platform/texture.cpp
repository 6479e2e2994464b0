// Textures: RGBA pixels, a registry of textures made in code, and PNG files from the
// assets folder, read when their pixels are wanted. A missing texture draws white and
// says so once in the error log.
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

// Ids start at 1 and the counter is atomic, so textures made at the same time on different threads
// still get different ids.
std::uint64_t nextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Adding 0.5 before the cut to an integer rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Registering a name in one of the two maps takes it out of the other, so the latest registration
// decides what loadTexture() returns.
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

// Only the header is read here, for the size. The pixels are decoded again at each rgba() call and
// not kept.
std::shared_ptr<Texture> openTextureAsset(const std::string& name) {
  std::string path = assetPath("textures/" + name + ".png").string();
  int w = 0, h = 0, channels = 0;
  if (!stbi_info(path.c_str(), &w, &h, &channels) || w <= 0 || h <= 0) return nullptr;
  return Texture::fromSource(name, w, h, [path, w, h](std::vector<std::uint8_t>& out) {
    int rw = 0, rh = 0, rc = 0;
    unsigned char* data = stbi_load(path.c_str(), &rw, &rh, &rc, 4);
    bool same = data && rw == w && rh == h;  // a file changed since it was opened is refused
    if (same) out.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    // data may be null here; stbi_image_free is a plain free and accepts that.
    stbi_image_free(data);
    return same;
  });
}

Texture::Texture() : id_(nextTextureId()) {}

// The pixel count uses the members, already raised to at least 1, so width and height must be
// declared before pixels.
Texture::Texture(std::string n, int w, int h)
    : name(std::move(n)),
      width(std::max(w, 1)),
      height(std::max(h, 1)),
      pixels(static_cast<std::size_t>(width) * height * 4, 255),
      id_(nextTextureId()) {}

// The copy gets its own id and holds real pixels even when the original reads from a source, so
// setPixel() works on it.
Texture::Texture(const Texture& o)
    : name(o.name), width(o.width), height(o.height), repeat(o.repeat), smooth(o.smooth), id_(nextTextureId()) {
  std::vector<std::uint8_t> scratch;
  pixels = o.rgba(scratch);
  if (pixels.empty()) pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);  // unreadable: white
}

std::shared_ptr<Texture> Texture::fromSource(std::string name, int width, int height, Source source) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = std::max(width, 1);
  t->height = std::max(height, 1);
  t->source_ = std::move(source);
  return t;
}

// The result refers either to pixels or to the caller's scratch, so scratch must outlive its use.
// A source that fails or gives the wrong number of bytes yields an empty vector.
const std::vector<std::uint8_t>& Texture::rgba(std::vector<std::uint8_t>& scratch) const {
  if (!source_) return pixels;
  scratch.clear();
  if (!source_(scratch) || scratch.size() != static_cast<std::size_t>(width) * height * 4) scratch.clear();
  return scratch;
}

// Writes to a texture with a source are dropped, because rgba() would not look at pixels.
void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height || source_) return;
  // Rows follow each other, four bytes a pixel: in a texture 4 wide, (1, 2) starts at byte (2 * 4
  // + 1) * 4 = 36.
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

// With a source, each call decodes the whole image for one pixel; to read many, call rgba() once.
Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  std::vector<std::uint8_t> scratch;
  const std::vector<std::uint8_t>& px = rgba(scratch);
  if (px.size() != static_cast<std::size_t>(width) * height * 4) return {0, 0, 0, 0};
  const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void registerTexture(TextureRef texture) {
  if (!texture) return;
  library().painters.erase(texture->name);
  // std::move is only a cast, so the name is still readable as the key; the pointer is emptied by
  // the assignment itself.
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
    // The painter leaves the map before it runs, so one that loads its own name does not call
    // itself again. If it returns null, the file is tried next.
    lib.painters.erase(it);
    if (TextureRef t = paint()) {
      lib.byName[name] = t;
      return t;
    }
  }
  if (TextureRef t = openTextureAsset(name)) {
    lib.byName[name] = t;
    return t;
  }
  if (lib.reportedMissing.insert(name).second && Engine::exists())
    Engine::current().log().error("Texture '" + name + "' could not be read");
  return std::make_shared<Texture>(name, 1, 1);
}

}  // namespace engine
