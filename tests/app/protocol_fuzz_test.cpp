// A short seeded fuzz run of the script protocol: a few thousand hostile lines (broken
// bytes, odd numbers, half-quoted words, real command words with wrong arguments) against
// the whole game. Every line must be answered with one line of valid JSON and nothing may
// abort; under the sanitizer build a memory or undefined-behaviour fault fails it too.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/ScriptSession.h"
#include "tests/support/ScratchGame.h"

using curbside::Json;

namespace {

// Same seed, same lines on every machine (std's distributions differ between libraries).
class LineMaker {
 public:
  explicit LineMaker(std::uint64_t seed) : state_(seed) {}

  std::string line() {
    std::string out = pick(kCommands);
    const int words = below(5);
    for (int i = 0; i < words; ++i) out += " " + word();
    if (below(4) == 0) mangle(out);
    return out;
  }

 private:
  static constexpr const char* kCommands[] = {
      "load", "frames", "seconds", "click",      "down",    "up",       "slide",  "call", "key",    "tilt", "wheel",
      "net",  "place",  "pref",    "get",        "inspect", "flags",    "engine", "log",  "sounds", "urls", "timings",
      "date", "ads",    "consent", "screenshot", "quat",    "\"load\"", "#",      "",     "pad"};
  static constexpr const char* kWords[] = {
      // scenes (the light ones; a full town per line would make the run slow), objects, classes
      "Splash", "MainMenu", "Consent", "LevelModes", "Nowhere", "Canvas", "PlayBtn", "MyAdmobAds_Manager",
      "MyAdmobAds_Manager.RequestRewardedVideo", "MyAdmobAds_Manager.RewardBasedDestroyAd",
      "MyAdmobAds_Manager.AdBreakPanel", "GDPRScript", "MainMenu.Buttons[99999999999]", "X.y[-1]", "X.[", ".", "[]",
      // verbs the commands know
      "get", "set", "flush", "int", "float", "press", "release", "up", "left", "none", "lan", "at", "real", "load",
      "ok", "error", "no-fill", "show", "user", "wait", "watch", "close", "click", "reward", "paid", "status",
      "obtained", "update", "form", "available", "banner", "init", "fail", "TotalCoins", "LevelMode",
      "RewardedVideoType", "axis", "button", "righttrigger", "leftx", "start",
      // numbers at and past every edge
      "0", "-0", "1", "-1", "3", "0.5", "1e30", "-1e30", "1e-45", "nan", "-nan", "inf", "-inf", "2147483647",
      "2147483648", "-2147483649", "99999999999999999999", "0x10", "1e", "+5", "+1e30", "+nan", "86400", "86401",
      "3600", "3601", "2026-01-01", "12:00:00", "9999-12-31", "23:59:59", "0000-00-00", "99:99:99",
      // quoting and bytes
      "\"a b\"", "\"unclosed", "\"\\q\"", "\"\\\xc3\xa9\"", "\"x\"y", "\\", "\"\"", "\xff", "\xc0\x80", "\xed\xa0\x80",
      "\xe2\x82", "\xf4\x90\x80\x80", "caf\xc3\xa9", "\xf0\x9f\x9a\x95", "\t", "\r"};

  std::uint64_t next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  template <std::size_t N>
  std::string pick(const char* const (&list)[N]) {
    return list[below(static_cast<int>(N))];
  }
  std::string word() {
    if (below(12) == 0) {  // random bytes, any of the 256
      std::string w;
      for (int i = below(8) + 1; i > 0; --i) w += static_cast<char>(below(256));
      return w;
    }
    if (below(40) == 0) return std::string(static_cast<std::size_t>(below(5000)), 'a');
    return pick(kWords);
  }
  void mangle(std::string& s) {
    if (s.empty()) return;
    const auto at = static_cast<std::size_t>(below(static_cast<int>(s.size())));
    switch (below(4)) {
      case 0: s[at] = static_cast<char>(below(256)); break;
      case 1: s.insert(at, 1, static_cast<char>(0x80 + below(64))); break;
      case 2: s.resize(at); break;
      default: s.insert(at, "\""); break;
    }
  }

  std::uint64_t state_;
};

class ProtocolFuzz : public ::testing::Test, protected curbside_testing::ScratchGame {
 protected:
  void SetUp() override { startGame("fuzz", 0); }
  void TearDown() override { stopGame(); }
};

TEST_F(ProtocolFuzz, EveryHostileLineGetsOneLineOfValidJson) {
  LineMaker maker(20261224);
  int answered = 0;
  for (int i = 0; i < 5000 && !s->quitRequested(); ++i) {
    std::string line = maker.line();
    // Long runs of frames would only make the run slow; the limits have their own test.
    if ((line.rfind("frames ", 0) == 0 || line.rfind("seconds ", 0) == 0) && line.size() > 10) continue;
    if (line.rfind("quit", 0) == 0) continue;
    auto answer = s->run(line);
    if (!answer) continue;
    ++answered;
    std::string text = curbside::ScriptSession::answerText(*answer);
    ASSERT_EQ(text.find('\n'), std::string::npos) << ::testing::PrintToString(line);
    Json back;
    ASSERT_NO_THROW(back = Json::parse(text)) << ::testing::PrintToString(line) << " -> " << text;
    ASSERT_TRUE(back.contains("ok")) << text;
  }
  EXPECT_GT(answered, 2000);
  e->quit();
}

}  // namespace
