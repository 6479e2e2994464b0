// The game's links file: keys override the defaults one by one, the shipped file is
// valid, and a file with any mistake (an address that is not http(s), a swap time out of
// range, an unknown key, broken JSON) is refused whole with a reason naming the key.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/menus/GameLinks.h"

using scenes::GameLinks;

TEST(GameLinks, KeysOverrideTheDefaultsOneByOne) {
  std::string why;
  auto links = GameLinks::parse(R"j({"privacyUrl": "http://a.example/p", // the studio's
                                    "TIME": 2.5})j",
                                why);
  ASSERT_TRUE(links) << why;
  EXPECT_EQ(links->privacyUrl, "http://a.example/p");
  EXPECT_FLOAT_EQ(links->TIME, 2.5f);
  EXPECT_EQ(links->termsAndConditionsUrl, GameLinks{}.termsAndConditionsUrl);
  EXPECT_EQ(links->GameOneImage, GameLinks{}.GameOneImage);
}

TEST(GameLinks, TheShippedFileIsValid) {
  std::string why;
  auto links = GameLinks::load(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets" / "links.cfg", why);
  ASSERT_TRUE(links) << why;
  for (const auto* url : {&links->privacyUrl, &links->termsAndConditionsUrl, &links->GameOneURL, &links->GameTwoURL})
    EXPECT_TRUE(GameLinks::isWebAddress(*url)) << *url;
}

struct BadLinks {
  const char* name;
  const char* text;
  const char* reason;
};

void PrintTo(const BadLinks& b, std::ostream* os) { *os << b.name; }

class BadLinksFiles : public ::testing::TestWithParam<BadLinks> {};

const BadLinks kBad[] = {
    {"NotJson", "{\"privacyUrl\": ", "not valid JSON"},
    {"NotAnObject", "[1, 2]", "the links must be a JSON object"},
    {"ScriptAddress", R"j({"privacyUrl": "javascript:alert(1)"})j", "'privacyUrl' must be an http:// or https:// address"},
    {"FileAddress", R"j({"GameOneURL": "file:///etc/passwd"})j", "'GameOneURL' must be an http:// or https:// address"},
    {"SchemeAlone", R"j({"GameTwoURL": "https://"})j", "'GameTwoURL' must be an http:// or https:// address"},
    {"SpaceInside", R"j({"termsAndConditionsUrl": "https://a.example/x y"})j",
     "'termsAndConditionsUrl' must be an http:// or https:// address"},
    {"NumberAddress", R"j({"privacyUrl": 7})j", "'privacyUrl' must be an http:// or https:// address"},
    {"EmptySprite", R"j({"GameOneImage": ""})j", "'GameOneImage' must be a sprite name"},
    {"ZeroTime", R"j({"TIME": 0})j", "'TIME' must be a number of seconds above 0 and at most 3600"},
    {"NegativeTime", R"j({"TIME": -3})j", "'TIME' must be a number of seconds above 0 and at most 3600"},
    {"HugeTime", R"j({"TIME": 1e9})j", "'TIME' must be a number of seconds above 0 and at most 3600"},
    {"UnknownKey", R"j({"privacyURL": "https://a.example"})j", "unknown key 'privacyURL'"},
};

TEST_P(BadLinksFiles, AreRefusedWhole) {
  std::string why;
  EXPECT_FALSE(GameLinks::parse(GetParam().text, why));
  EXPECT_EQ(why, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Each, BadLinksFiles, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameLinks, AMissingFileCannotBeRead) {
  std::string why;
  EXPECT_FALSE(GameLinks::load("/nonexistent/links.cfg", why));
  EXPECT_EQ(why, "cannot be read");
}
