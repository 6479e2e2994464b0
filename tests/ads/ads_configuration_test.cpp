// The advertising configuration file: what it may set, and every mistake refused as a
// whole with a reason that names the key and never the value.
#include <gtest/gtest.h>

#include "ads/AdsConfiguration.h"

namespace {

// One faulty file and the exact reason expected for it. The wording is part of the check, so
// changing a message means changing its row.
struct BadFile {
  const char* text;
  const char* reason;
};

// GoogleTest finds this function by the argument's type, so it must stay in the namespace of
// BadFile. A failing case then prints its file text instead of raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.text; }

class AdsConfigurationMistakes : public ::testing::TestWithParam<BadFile> {};

}  // namespace

TEST(AdsConfiguration, TakesEveryKeyItKnowsAndLeavesTheRestUnset) {
  std::string error;
  auto c = AdsConfiguration::parse(R"({
      // a comment is allowed
      "appID": "app", "bannerID": "b", "rectangleBannerID": "r", "interstitialID": "i",
      "rewardedVideoID": "v", "AppOpenADID": "o", "enableTestMode": true,
      "testDeviceIds": ["0123456789ABCDEF0123456789ABCDEF"],
      "bannerGamePlayPosition": "Bottom", "bannerLargePosition": "Center" })",
                                   error);
  // An assertion and not an expectation, because the lines below dereference the result.
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->AppOpenADID, "o");
  EXPECT_EQ(c->enableTestMode, true);
  EXPECT_EQ(c->bannerGamePlayPosition, engine::ScreenAnchor::Bottom);
  EXPECT_EQ(c->bannerLargePosition, engine::ScreenAnchor::Center);
  ASSERT_TRUE(c->testDeviceIds);
  EXPECT_EQ(c->testDeviceIds->size(), 1u);

  // An absent key is a valid case and leaves its field unset, which is different from an empty
  // text or an empty list. The manager relies on this to keep the scene's value for keys the file
  // omits.
  auto empty = AdsConfiguration::parse("{}", error);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->bannerID);
  EXPECT_FALSE(empty->enableTestMode);
  EXPECT_FALSE(empty->testDeviceIds);
}

TEST_P(AdsConfigurationMistakes, AreRefusedWithAReasonThatHidesTheValue) {
  std::string error;
  EXPECT_FALSE(AdsConfiguration::parse(GetParam().text, error));
  EXPECT_EQ(error, GetParam().reason);
  // Most rows carry the word SECRET as their value. The device id lists do not, and for them the
  // exact comparison above shows that no identifier is repeated.
  EXPECT_EQ(error.find("SECRET"), std::string::npos);
}

// Keys are case-sensitive, so "appId" is unknown although "appID" exists. Entries count from 0: in
// the two-entry list the first id passes and the lower-case second is reported as entry 1, while
// the last row's single id has 31 digits and is reported as entry 0.
INSTANTIATE_TEST_SUITE_P(
    EachMistake, AdsConfigurationMistakes,
    ::testing::Values(
        BadFile{R"({ "appID": "SECRET", )", "not valid JSON"},
        BadFile{R"(["SECRET"])", "the configuration must be a JSON object"},
        BadFile{R"({ "appId": "SECRET" })", "unknown key 'appId'"},
        BadFile{R"({ "bannerID": ["SECRET"] })", "'bannerID' must be a text"},
        BadFile{R"({ "enableTestMode": "SECRET" })", "'enableTestMode' must be true or false"},
        BadFile{R"({ "bannerLargePosition": "SECRET" })",
                "'bannerLargePosition' must be one of Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center"},
        BadFile{R"({ "testDeviceIds": "SECRET" })", "'testDeviceIds' must be a list of hashed device identifiers"},
        BadFile{R"({ "testDeviceIds": ["0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef"] })",
                "'testDeviceIds' entry 1 is not 32 upper-case hexadecimal digits"},
        BadFile{R"({ "testDeviceIds": ["0123456789ABCDEF0123456789ABCDE"] })",
                "'testDeviceIds' entry 0 is not 32 upper-case hexadecimal digits"}));

// The reason leaves out the path, as the parse reasons do; the manager puts the path in front when
// it logs a refusal.
TEST(AdsConfiguration, AFileThatCannotBeReadSaysSo) {
  std::string error;
  EXPECT_FALSE(AdsConfiguration::load("/nonexistent/curbside/ads.cfg", error));
  EXPECT_EQ(error, "cannot be read");
}
