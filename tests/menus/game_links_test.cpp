// The game's links file: keys override the defaults one by one, the shipped file is
// valid, and a file with any mistake (an address that is not http(s), a swap time out of
// range, an unknown key, broken JSON) is refused whole with a reason naming the key.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/menus/GameLinks.h"

using scenes::GameLinks;

// The first value carries a // comment inside the JSON, so this also shows that parse accepts
// comments, which strict JSON does not. Keys left out of the text keep the value a default-built
// GameLinks has.
TEST(GameLinks, KeysOverrideTheDefaultsOneByOne) {
  std::string why;
  auto links = GameLinks::parse(R"j({"privacyUrl": "http://a.example/p", // the studio's
                                    "TIME": 2.5})j",
                                why);
  // ASSERT rather than EXPECT, because the lines below dereference links; on a refusal the reason
  // in why is printed instead.
  ASSERT_TRUE(links) << why;
  EXPECT_EQ(links->privacyUrl, "http://a.example/p");
  EXPECT_FLOAT_EQ(links->TIME, 2.5f);
  // Compared with a fresh GameLinks rather than a literal, so changing a default address does not
  // break this test.
  EXPECT_EQ(links->termsAndConditionsUrl, GameLinks{}.termsAndConditionsUrl);
  EXPECT_EQ(links->GameOneImage, GameLinks{}.GameOneImage);
}

TEST(GameLinks, TheShippedFileIsValid) {
  std::string why;
  // The path starts at the source tree the build passes in, so the result does not depend on the
  // directory the tests run from.
  auto links = GameLinks::load(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets" / "links.cfg", why);
  ASSERT_TRUE(links) << why;
  // The list holds pointers so that no string is copied. It is written by hand: an address field
  // added to GameLinks has to be added here to be checked.
  for (const auto* url : {&links->privacyUrl, &links->termsAndConditionsUrl, &links->GameOneURL, &links->GameTwoURL})
    EXPECT_TRUE(GameLinks::isWebAddress(*url)) << *url;
}

// One refused links text. The name becomes part of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores.
struct BadLinks {
  const char* name;
  const char* text;
  const char* reason;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadLinks.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const BadLinks& b, std::ostream* os) { *os << b.name; }

class BadLinksFiles : public ::testing::TestWithParam<BadLinks> {};

// The j delimiter of the raw strings matters: in the alert(1) row a parenthesis is followed by a
// quote, which would end a plain raw string early. The time rows sit on both sides of the range,
// such as 0.05 just under 0.1, and 1e-310 is above zero as a double but becomes 0 as a float.
// privacyURL differs from the real key in case alone, so keys are matched case by case.
const BadLinks kBad[] = {
    {"NotJson", "{\"privacyUrl\": ", "not valid JSON"},
    {"NotAnObject", "[1, 2]", "the links must be a JSON object"},
    {"ScriptAddress", R"j({"privacyUrl": "javascript:alert(1)"})j",
     "'privacyUrl' must be an http:// or https:// address"},
    {"FileAddress", R"j({"GameOneURL": "file:///etc/passwd"})j", "'GameOneURL' must be an http:// or https:// address"},
    {"SchemeAlone", R"j({"GameTwoURL": "https://"})j", "'GameTwoURL' must be an http:// or https:// address"},
    {"SpaceInside", R"j({"termsAndConditionsUrl": "https://a.example/x y"})j",
     "'termsAndConditionsUrl' must be an http:// or https:// address"},
    {"NumberAddress", R"j({"privacyUrl": 7})j", "'privacyUrl' must be an http:// or https:// address"},
    {"EmptySprite", R"j({"GameOneImage": ""})j", "'GameOneImage' must be a sprite name"},
    {"ZeroTime", R"j({"TIME": 0})j", "'TIME' must be a number of seconds from 0.1 to 3600"},
    {"NegativeTime", R"j({"TIME": -3})j", "'TIME' must be a number of seconds from 0.1 to 3600"},
    {"HugeTime", R"j({"TIME": 1e9})j", "'TIME' must be a number of seconds from 0.1 to 3600"},
    {"UnknownKey", R"j({"privacyURL": "https://a.example"})j", "unknown key 'privacyURL'"},
    {"ShortTime", R"j({"TIME": 0.05})j", "'TIME' must be a number of seconds from 0.1 to 3600"},
    {"TinyTime", R"j({"TIME": 1e-310})j", "'TIME' must be a number of seconds from 0.1 to 3600"},
    {"TextTime", R"j({"TIME": "5"})j", "'TIME' must be a number of seconds from 0.1 to 3600"},
};

// The reason is compared in full, so rewording a message in the parser means changing the table
// too.
TEST_P(BadLinksFiles, AreRefusedWhole) {
  std::string why;
  EXPECT_FALSE(GameLinks::parse(GetParam().text, why));
  EXPECT_EQ(why, GetParam().reason);
}

// The generator turns the row's name into the suffix, giving tests such as
// Each/BadLinksFiles.AreRefusedWhole/NotJson.
INSTANTIATE_TEST_SUITE_P(Each, BadLinksFiles, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameLinks, AMissingFileCannotBeRead) {
  std::string why;
  EXPECT_FALSE(GameLinks::load("/nonexistent/links.cfg", why));
  EXPECT_EQ(why, "cannot be read");
}

TEST(GameLinks, AFileWithANulByteIsRefusedWhole) {
  // The JSON reader alone would take the part before the NUL and drop the rest unseen.
  std::string text = R"j({"privacyUrl": "https://a.example/p"})j";
  // Appended as a char, because a "\0" literal would be taken as an empty C string and add
  // nothing.
  text += '\0';
  // This half has a fault of its own, a text for TIME. The exact reason checked below shows that
  // the NUL is what gets reported.
  text += R"j({"TIME": "not a number"})j";
  std::string why;
  EXPECT_FALSE(GameLinks::parse(text, why));
  EXPECT_EQ(why, "the file holds a NUL byte");
}

// The addresses the opener may get: absolute http(s) addresses with a plain host, nothing a
// shell or a terminal would read as more than text, and not absurdly long.
struct Address {
  std::string url;
  bool accepted;
};

// PrintToString escapes control and non-ASCII bytes, and the cut at 80 keeps the one-megabyte case
// from flooding the log.
void PrintTo(const Address& a, std::ostream* os) { *os << ::testing::PrintToString(a.url.substr(0, 80)); }

class WebAddresses : public ::testing::TestWithParam<Address> {};

TEST_P(WebAddresses, AreCheckedWhole) { EXPECT_EQ(GameLinks::isWebAddress(GetParam().url), GetParam().accepted); }

INSTANTIATE_TEST_SUITE_P(
    Each, WebAddresses,
    ::testing::Values(
        Address{"https://curbside.example.com/privacy", true}, Address{"http://a.example", true},
        Address{"HTTPS://A.EXAMPLE/Terms", true}, Address{"https://a.example:8443/p?x=1&y=a+b#top", true},
        Address{"https://a.example/caf%C3%A9", true}, Address{"https://[2001:db8::1]/p", true},
        Address{"https://192.0.2.7/", true},
        Address{"https://a.example/" + std::string(2048 - 18, 'p'), true},  // 2048 bytes
        Address{"https://a.example/" + std::string(2048 - 17, 'p'), false},
        Address{"https://a.example/" + std::string(1024 * 1024, 'p'), false},
        Address{"https://a.example/$(reboot)", false}, Address{"https://a.example/`id`", false},
        Address{"https://a.example/a;b", false}, Address{"https://a.example/a|b", false},
        Address{"https://a.example/\x7f", false}, Address{"https://a.example/\xe2\x80\xa8", false},  // U+2028
        Address{"https://a.example/caf\xc3\xa9", false},  // must come %-escaped
        Address{"https://a.example/%zz", false}, Address{"https://a.example/#a#b", false},
        Address{"https://user:pw@a.example/", false}, Address{"https://a..example/", false},
        Address{"https://-a.example/", false}, Address{"https://a-.example/", false},
        Address{"https://" + std::string(64, 'a') + ".example/", false}, Address{"https://a.example:0/", false},
        Address{"https://a.example:65536/", false}, Address{"https://a.example:/", false},
        Address{"https://a_b.example/", false}, Address{"https://[zz::1]/", false}, Address{"https:///path", false},
        Address{"https:a.example", false}, Address{"ftp://a.example/", false}, Address{"javascript:alert(1)", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
