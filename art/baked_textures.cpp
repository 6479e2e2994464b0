// Reads and writes the baked texture files; every size is checked against what the game
// expects before a byte of pixels is read.
#include "art/baked_textures.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/engine.h"

#ifndef CURBSIDE_BAKED_TEXTURES
#define CURBSIDE_BAKED_TEXTURES ""
#endif

namespace engine {
namespace {

// The array holds exactly these eight bytes with no terminating zero, so the copy in write and the
// memcmp in openChecked both go by kMark.size().
constexpr std::array<char, 8> kMark = {'C', 'B', 'T', 'E', 'X', '0', '0', '1'};
// 8 bytes of mark, then 4 of width at offset 8 and 4 of height at offset 12; the pixels start at
// byte 16.
constexpr std::size_t kHeader = 16;

// Shifting out the lowest byte first gives the same file on any host: 512 (0x200) becomes 00 02 00
// 00.
void putU32(char* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

std::uint32_t getU32(const char* in) {
  std::uint32_t v = 0;
  // The cast to unsigned char comes first because a plain char may be signed: 0x80 would widen to
  // a negative number and set the higher bits too.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  return v;
}

// Opens `path` and checks its mark, size and length, leaving `in` at the first pixel;
// false with the reason in `error` (empty when the file is simply not there).
bool openChecked(const std::string& path, int width, int height, std::ifstream& in, std::string& error) {
  error.clear();
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;  // not baked: no error
  auto size = std::filesystem::file_size(path, ec);
  in.open(path, std::ios::binary);
  // `ec` here is file_size's result, so a failed size query is caught before `size` is used.
  if (ec || !in) {
    error = "cannot open " + path;
    return false;
  }
  std::array<char, kHeader> header{};
  if (size < kHeader || !in.read(header.data(), kHeader) || std::memcmp(header.data(), kMark.data(), kMark.size())) {
    error = path + " is not a baked texture";
    return false;
  }
  std::uint32_t w = getU32(header.data() + 8), h = getU32(header.data() + 12);
  if (w != static_cast<std::uint32_t>(width) || h != static_cast<std::uint32_t>(height)) {
    error = path + " is " + std::to_string(w) + " x " + std::to_string(h) + ", not " + std::to_string(width) + " x " +
            std::to_string(height);
    return false;
  }
  // Widened before multiplying, so the product is not computed in int. A 512 x 256 texture needs
  // 16 + 524288 = 524304 bytes; a shorter or a longer file is refused.
  std::uintmax_t want = kHeader + static_cast<std::uintmax_t>(width) * height * 4;
  if (size != want) {
    error = path + " has " + std::to_string(size) + " bytes, not " + std::to_string(want);
    return false;
  }
  return true;
}

// Repeats all the checks on its own stream, since a source texture may call it long after open
// looked at the file. `out` is resized only once they pass.
bool readPixels(const std::string& path, int width, int height, std::vector<std::uint8_t>& out, std::string& error) {
  std::ifstream in;
  if (!openChecked(path, width, height, in, error)) return false;
  out.resize(static_cast<std::size_t>(width) * height * 4);
  if (!in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

}  // namespace

const char* const BakedTextures::kFolder = CURBSIDE_BAKED_TEXTURES;

std::string BakedTextures::file(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / (name + ".rgba")).string();
}

std::shared_ptr<Texture> BakedTextures::read(const std::string& path, const std::string& name, int width, int height,
                                             std::string& error) {
  auto t = std::make_shared<Texture>(name, width, height);
  return readPixels(path, width, height, t->pixels, error) ? t : nullptr;
}

std::shared_ptr<Texture> BakedTextures::open(const std::string& path, const std::string& name, int width, int height,
                                             std::string& error) {
  std::ifstream in;
  if (!openChecked(path, width, height, in, error)) return nullptr;
  // The lambda outlives this call, so it captures copies; the stream above served only for the
  // checks and closes on return.
  return Texture::fromSource(name, width, height, [path, width, height](std::vector<std::uint8_t>& out) {
    std::string ignored;  // the window says the texture could not be read
    return readPixels(path, width, height, out, ignored);
  });
}

bool BakedTextures::write(const Texture& texture, const std::string& path, std::string& error) {
  std::error_code ec;
  // `ec` is not looked at: if the folder cannot be made, the stream fails to open and the test at
  // the end reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::array<char, kHeader> header{};
  std::memcpy(header.data(), kMark.data(), kMark.size());
  putU32(header.data() + 8, static_cast<std::uint32_t>(texture.width));
  putU32(header.data() + 12, static_cast<std::uint32_t>(texture.height));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(header.data(), kHeader);
  // Declared out here because `px` may refer to it until the write is done.
  std::vector<std::uint8_t> scratch;
  const std::vector<std::uint8_t>& px = texture.rgba(scratch);
  out.write(reinterpret_cast<const char*>(px.data()), static_cast<std::streamsize>(px.size()));
  // Closing flushes the buffer, so the test below also sees a failure that shows up only then;
  // earlier failures stay set in the stream.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

void BakedTextures::registerPainter(const std::string& name, int width, int height, bool repeat,
                                    std::function<TextureRef()> paint, const std::string& folder) {
  registerTexturePainter(name, [=]() -> TextureRef {
    std::string error;
    // An empty folder is passed on as an empty path, which openChecked turns down without an
    // error; file() would instead give a path relative to the working directory.
    if (auto baked = open(folder.empty() ? std::string() : file(folder, name), name, width, height, error)) {
      baked->repeat = repeat;
      return baked;
    }
    // A missing file leaves `error` empty and is painted silently.
    if (!error.empty() && Engine::exists())
      Engine::current().log().error("Baked texture '" + name + "' refused (" + error + "); painting it");
    return paint();
  });
}

}  // namespace engine
