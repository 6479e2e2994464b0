// The town's textures and the icons are baked while the game is built and read back at
// first use: the baked files must be what the painters paint (else a change to a
// painter would never show), and a damaged file must be refused and painted instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/baked_textures.h"
#include "art/town_textures.h"
#include "art/ui_icons.h"
#include "platform/engine.h"

namespace {

using engine::BakedTextures;

// Paints each name in both catalogues afresh, without reading a baked file, so the test below has
// the expected pixels, size and wrapping. A painter's result may be null, which the caller asserts
// against before using it.
std::vector<std::pair<std::string, engine::TextureRef>> paintedTextures() {
  std::vector<std::pair<std::string, engine::TextureRef>> all;
  for (const auto& name : engine::TownTextures::names()) all.emplace_back(name, engine::TownTextures::paint(name));
  for (const auto& name : engine::UiIcons::names()) all.emplace_back(name, engine::UiIcons::paint(name));
  return all;
}

TEST(BakedTextures, TheGameShowsTheBakedFilesAndTheyAreWhatThePaintersPaint) {
  ASSERT_STRNE(BakedTextures::kFolder, "");
  engine::Engine e;  // where a refused file would say so
  engine::TownTextures::registerAll();
  engine::UiIcons::registerAll();
  for (const auto& [name, painted] : paintedTextures()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(painted);
    std::string error;
    // Read directly, asking for the painter's own size. An empty error with no texture means there
    // was no file; a refused file leaves its reason there.
    auto baked = BakedTextures::read(BakedTextures::file(BakedTextures::kFolder, name), name, painted->width,
                                     painted->height, error);
    ASSERT_TRUE(baked) << (error.empty() ? "not baked" : error);
    EXPECT_EQ(baked->pixels, painted->pixels);
    // What the game shows is the file (so its registered size is the painter's) and
    // wraps or clamps as the painter's texture does.
    engine::TextureRef shown = engine::loadTexture(name);
    std::vector<std::uint8_t> read;
    EXPECT_EQ(shown->rgba(read), painted->pixels);
    EXPECT_TRUE(shown->pixels.empty()) << "the file holds the picture; only a window's upload reads it";
    EXPECT_EQ(shown->repeat, painted->repeat);
  }
  // A refused file would be painted instead and its pixels would still match, so the log has to be
  // empty too.
  EXPECT_EQ(e.log().takeErrors(), std::vector<std::string>{});
  EXPECT_EQ(engine::TownTextures::paint("town/nothing"), nullptr);
  EXPECT_EQ(engine::UiIcons::paint("ui/nothing"), nullptr);
}

// The process id in the folder's name keeps test runs going on at the same time out of each
// other's files. TearDown removes the folder even when an assertion ended the test early.
class BakedTextureFiles : public ::testing::Test {
 protected:
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("curbside-baked-test-" + std::to_string(::getpid()));
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Red grows with x and green with y, so no two pixels are alike and a shifted or transposed
  // picture shows. In an 8 x 4 texture, pixel (7, 3) has red 7/8 and green 3/4.
  std::string bake(const std::string& name, int w, int h) {
    engine::Texture t(name, w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.setPixel(x, y, {x / float(w), y / float(h), 0.5f, 1});
    std::string path = BakedTextures::file(folder.string(), name), error;
    EXPECT_TRUE(BakedTextures::write(t, path, error)) << error;
    return path;
  }
  // Cuts the file to `size`, or lengthens it with zero bytes, then overwrites the byte at `at`. An
  // `at` of 0 means no byte is changed, so the first byte cannot be edited.
  static void edit(const std::string& path, std::size_t size, std::size_t at = 0, char put = 0) {
    std::filesystem::resize_file(path, size);
    if (at) {
      // Opened for reading as well as writing, because writing alone would empty the file first.
      std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(at));
      f.put(put);
    }
  }
};

TEST_F(BakedTextureFiles, DamagedOrWrongSizedFilesAreRefused) {
  // 16 bytes of header and four for each of the 8 x 4 pixels: 144.
  const std::size_t whole = 16 + 8 * 4 * 4;
  // `size`, `at` and `put` go to edit, `width` and `height` to read; a null `says` means the file
  // must be accepted. The last case asks for 4 x 8, which needs as many bytes as 8 x 4, so only
  // the stored dimensions can give it away.
  struct Case {
    const char* what;
    std::size_t size, at;
    char put;
    int width, height;
    const char* says;
  } cases[] = {
      {"whole", whole, 0, 0, 8, 4, nullptr},
      {"cut short", whole - 1, 0, 0, 8, 4, "bytes"},
      {"with bytes after", whole + 3, 0, 0, 8, 4, "bytes"},
      {"empty", 0, 0, 0, 8, 4, "not a baked texture"},
      {"another mark", whole, 2, 'x', 8, 4, "not a baked texture"},
      {"a huge width", whole, 11, '\x7f', 8, 4, "not 8 x 4"},
      {"another size than the game's", whole, 0, 0, 4, 8, "not 4 x 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Baked again for each case, since the one before damaged the file at this same path.
    std::string path = bake("t/a", 8, 4), error;
    edit(path, c.size, c.at, c.put);
    auto t = BakedTextures::read(path, "t/a", c.width, c.height, error);
    if (!c.says) {
      ASSERT_TRUE(t) << error;
      // One step of an eight-bit channel is allowed: 7/8 is stored as 223, which reads back as
      // about 0.8745.
      EXPECT_NEAR(t->pixel(7, 3).r, 7 / 8.0f, 1 / 255.0f);
      continue;
    }
    EXPECT_FALSE(t);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // Starts non-empty to prove that read clears it.
  std::string error = "stale";
  EXPECT_FALSE(BakedTextures::read((folder / "none.rgba").string(), "none", 8, 4, error));
  EXPECT_EQ(error, "") << "a texture not baked is painted without a word";
}

TEST_F(BakedTextureFiles, ARefusedFileIsPaintedAndSaysSo) {
  engine::Engine e;
  // 20 bytes keep the header whole but only one pixel of the 32.
  edit(bake("t/refused", 8, 4), 20);
  bake("t/good", 8, 4);
  int painted = 0;
  // Makes a painter for each name, all adding to the one counter. They hold it by reference, so
  // they may run only while this test does.
  auto painter = [&painted](const char* name) {
    return [&painted, name] {
      ++painted;
      return engine::TextureRef(std::make_shared<engine::Texture>(name, 8, 4));
    };
  };
  BakedTextures::registerPainter("t/refused", 8, 4, false, painter("t/refused"), folder.string());
  BakedTextures::registerPainter("t/good", 8, 4, false, painter("t/good"), folder.string());
  BakedTextures::registerPainter("t/missing", 8, 4, false, painter("t/missing"), folder.string());
  EXPECT_NEAR(engine::loadTexture("t/good")->pixel(0, 3).g, 3 / 4.0f, 1 / 255.0f);
  EXPECT_FALSE(engine::loadTexture("t/good")->repeat);
  EXPECT_EQ(painted, 0);
  engine::loadTexture("t/missing");
  EXPECT_EQ(painted, 1);
  // Checked before the damaged file is loaded, so the single error below can only be about that
  // file.
  EXPECT_TRUE(e.log().takeErrors().empty());
  engine::loadTexture("t/refused");
  EXPECT_EQ(painted, 2);
  auto errors = e.log().takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Baked texture 't/refused' refused"), std::string::npos) << errors[0];
}

}  // namespace
