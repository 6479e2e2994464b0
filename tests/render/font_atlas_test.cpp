// The font atlas gives its coverage back once the window has it on the GPU (a megabyte
// for as long as the game runs otherwise), and lays out texts as before from what stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gl/font_atlas.h"

namespace render_test {
namespace {

TEST(FontAtlas, ReleasedCoverageIsFreedAndTextsStillLayOut) {
  if (!std::filesystem::exists(engine::FontAtlas::kDefaultFont)) GTEST_SKIP() << "no font here";
  engine::FontAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.load(engine::FontAtlas::kDefaultFont, error)) << error;
  EXPECT_EQ(atlas.coverage().size(), static_cast<std::size_t>(atlas.atlasWidth()) * atlas.atlasHeight());
  std::vector<engine::FontAtlas::Quad> before, after;
  atlas.layout("Taxi", 40, {0, 0, 400, 60}, engine::Text::Align::Left, before);

  atlas.releaseCoverage();
  EXPECT_EQ(atlas.coverage().capacity(), 0u) << "the memory itself is given back";
  atlas.layout("Taxi", 40, {0, 0, 400, 60}, engine::Text::Align::Left, after);
  ASSERT_EQ(after.size(), 4u);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].at.x, before[i].at.x);
    EXPECT_EQ(after[i].u0, before[i].u0);
  }
}

}  // namespace
}  // namespace render_test
