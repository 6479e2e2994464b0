// The script protocol against lines an attacker or an unlucky tool would send: bytes that
// are not UTF-8, numbers far out of range, dates past any calendar. Every answer must be
// one line of valid JSON, every such line refused, and the game (its store included) left
// as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/ScriptSession.h"
#include "tests/support/ScratchGame.h"

using curbside::Json;

namespace {

// The game as the runner builds it, on a fresh data folder, with its store written once.
class HostileInput : public ::testing::Test, protected curbside_testing::ScratchGame {
 protected:
  void SetUp() override {
    startGame("hostile", 7);
    ask("pref set TotalCoins int 40");
    ask("pref flush");
  }
  void TearDown() override { stopGame(); }

  // One line through the session, answered as the runner prints it; the printed line must
  // read back as JSON (the parser refuses text that is not UTF-8).
  Json ask(const std::string& line) {
    auto answer = s->run(line);
    if (!answer) return nullptr;
    std::string text = curbside::ScriptSession::answerText(*answer);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    try {
      return Json::parse(text);
    } catch (const std::exception& ex) {
      ADD_FAILURE() << "not valid JSON after '" << line << "': " << ex.what();
      return Json{{"ok", false}, {"error", ""}};
    }
  }
  std::string storeFile() const {
    std::ifstream in(dataDir / "prefs", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

struct HostileLine {
  const char* line;
  const char* errorMentions;
};

void PrintTo(const HostileLine& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }

class HostileLines : public HostileInput, public ::testing::WithParamInterface<HostileLine> {};

TEST_P(HostileLines, AreRefusedWithValidJsonAndChangeNothing) {
  const std::string before = storeFile();
  Json answer = ask(GetParam().line);
  EXPECT_EQ(answer["ok"], false);
  std::string error = answer.value("error", "");
  EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
  // Nothing was stored, and a later command that quotes state (the log) still prints.
  EXPECT_FALSE(e->prefs().dirty());
  EXPECT_EQ(ask("pref get TotalCoins")["value"], 40);
  EXPECT_EQ(ask("log")["ok"], true);
  EXPECT_EQ(ask("ads")["ok"], true);
  ask("pref flush");
  EXPECT_EQ(storeFile(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EachForm, HostileLines,
    ::testing::Values(
        HostileLine{"load \xff", "not valid UTF-8 (byte 6 is 0xFF)"}, HostileLine{"click \xff", "not valid UTF-8"},
        HostileLine{"get Menu\xfe", "not valid UTF-8"}, HostileLine{"inspect \x80", "not valid UTF-8"},
        HostileLine{"call MyAdmobAds_Manager.\xff", "not valid UTF-8"}, HostileLine{"pref get \xff", "not valid UTF-8"},
        HostileLine{"pref set \xff int 1", "not valid UTF-8"}, HostileLine{"ads reward 1 \xff", "not valid UTF-8"},
        HostileLine{"consent status \xff", "not valid UTF-8"}, HostileLine{"key \xff press", "not valid UTF-8"},
        HostileLine{"place \xff 1 2 3 4", "not valid UTF-8"}, HostileLine{"\xff", "not valid UTF-8"},
        HostileLine{"pref get \xc0\x80", "not valid UTF-8"},          // overlong NUL
        HostileLine{"pref get \xed\xa0\x80", "not valid UTF-8"},      // a surrogate
        HostileLine{"pref get \xf4\x90\x80\x80", "not valid UTF-8"},  // past U+10FFFF
        HostileLine{"pref get \xe2\x82", "not valid UTF-8"},          // cut short
        HostileLine{"get \"caf\xc3\xa9\" \xff", "not valid UTF-8"},
        // Valid UTF-8: the whole é goes into the message, not one byte of it.
        HostileLine{"pref set \"\\\xc3\xa9\" int 1", "unknown escape \\\xc3\xa9"},
        HostileLine{"pref set \"\\\xf0\x9f\x9a\x95\" int 1", "unknown escape \\\xf0\x9f\x9a\x95"}),
    [](const ::testing::TestParamInfo<HostileLine>& info) { return "Case" + std::to_string(info.index); });

TEST_F(HostileInput, ALogLineQuotingAFileNameThatIsNotUtf8StillPrints) {
  // A data folder whose name is not UTF-8 ends up in the store's error lines.
  e->log().error("Preferences: cannot create folder /tmp/x\xff/y: Not a directory");
  Json log = ask("log");
  ASSERT_EQ(log["error"].size(), 1u);
  EXPECT_NE(log["error"][0].get<std::string>().find("/tmp/x\xef\xbf\xbd/y"), std::string::npos);
}

// ---- Number limits ----

struct NumberCase {
  const char* line;
  bool accepted;
  const char* errorMentions;  // when refused
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.line; }

class NumberLimits : public HostileInput, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberLimits, HoldAtTheirDocumentedRange) {
  ask("date 2026-06-01 12:00:00");
  const long frameBefore = e->clock().frame;
  const engine::LocalDateTime dateBefore = e->system().now();
  Json answer = ask(GetParam().line);
  ASSERT_EQ(answer["ok"], GetParam().accepted) << answer.dump();
  if (GetParam().accepted) return;
  EXPECT_NE(answer["error"].get<std::string>().find(GetParam().errorMentions), std::string::npos) << answer["error"];
  EXPECT_EQ(e->clock().frame, frameBefore);
  EXPECT_EQ(e->system().now().stamp, dateBefore.stamp);
}

INSTANTIATE_TEST_SUITE_P(
    EachLimit, NumberLimits,
    ::testing::Values(
        NumberCase{"frames 1000000000", false, "0 to 5184000"}, NumberCase{"frames 5184001", false, "one day"},
        NumberCase{"frames 99999999999999999999", false, "usage"}, NumberCase{"frames 0", true, ""},
        NumberCase{"seconds 1e30", false, "0 to 86400"}, NumberCase{"seconds 86400.5", false, "one day"},
        NumberCase{"seconds nan", false, "usage"}, NumberCase{"seconds inf", false, "usage"},
        NumberCase{"seconds -0.5", false, "usage"}, NumberCase{"seconds 0", true, ""},
        NumberCase{"date +3000000000", true, ""},  // 2121 is a fine year
        NumberCase{"date +300000000000", false, "9999-12-31"}, NumberCase{"date +1e30", false, "9999-12-31"},
        NumberCase{"date +nan", false, "usage"}, NumberCase{"date +-5", false, "usage"},
        NumberCase{"date 1969-12-31 23:59:59", false, "1970-01-01"},
        NumberCase{"date 10000-01-01 00:00:00", false, "9999-12-31"},
        NumberCase{"date 2026-02-29 12:00:00", false, "not a date"}, NumberCase{"date 2028-02-29 12:00:00", true, ""},
        NumberCase{"date 2026-04-31 12:00:00", false, "not a date"},
        NumberCase{"date 2026-01-01 24:00:00", false, "not a date"},
        NumberCase{"date 2026-01-01 12:00:00junk", false, "not a date"},
        NumberCase{"date 9999-12-31 23:59:59", true, ""},
        NumberCase{"call MyAdmobAds_Manager.RequestRewardedVideo 2147483648", false, "whole number"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(HostileInput, AFarDateKeepsCountingWithTheClock) {
  ask("date 2026-06-01 12:00:00");
  ASSERT_EQ(ask("date +2147483000")["ok"], true);
  ASSERT_EQ(ask("seconds 700")["ok"], true);
  engine::LocalDateTime t = e->system().now();
  // 2026-06-01 12:00:00 + 2147483700 s, counted in 64 bits.
  EXPECT_EQ(t.year, 2094);
  EXPECT_EQ(t.month, 6);
  EXPECT_EQ(t.day, 19);
  EXPECT_EQ(t.hour, 15);
  EXPECT_EQ(t.minute, 15);
}

}  // namespace
