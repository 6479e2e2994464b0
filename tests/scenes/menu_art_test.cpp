// The baked menu pictures in assets/textures/menu/ must be what their painters paint:
// the game reads the files, so a picture changed in code without baking it again would
// never show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "scenes/menus/MenuArt.h"

namespace {

TEST(MenuArt, BakedPicturesAreWhatThePaintersPaint) {
  for (const std::string& name : scenes::MenuArt::names()) {
    SCOPED_TRACE(name + ": run bake_menu_art assets/textures after changing a picture");
    engine::TextureRef painted = scenes::MenuArt::paint(name);
    auto baked = engine::readTextureAsset(name);
    ASSERT_TRUE(painted);
    ASSERT_TRUE(baked) << "no file assets/textures/" << name << ".png";
    ASSERT_EQ(baked->width, painted->width);
    ASSERT_EQ(baked->height, painted->height);
    // Other compilers may round an edge sample differently; a stale picture differs widely.
    std::size_t off = 0;
    for (std::size_t i = 0; i < painted->pixels.size(); ++i)
      off += std::abs(int(baked->pixels[i]) - int(painted->pixels[i])) > 1;
    EXPECT_LE(off, painted->pixels.size() / 1000);
  }
  EXPECT_EQ(scenes::MenuArt::paint("menu/nothing"), nullptr);
}

TEST(MenuArt, PicturesAreReadFromTheBakedFilesAndClampAtTheirEdges) {
  scenes::MenuArt::registerAll();
  engine::TextureRef shown = engine::loadTexture("menu/taxi");
  auto baked = engine::readTextureAsset("menu/taxi");
  ASSERT_TRUE(shown && baked);
  std::vector<std::uint8_t> read;
  EXPECT_EQ(shown->rgba(read), baked->pixels);
  EXPECT_TRUE(shown->pixels.empty()) << "the file holds the picture; only a window's upload reads it";
  EXPECT_FALSE(shown->repeat);  // a sprite's edge must not bleed in from the opposite side
}

}  // namespace
