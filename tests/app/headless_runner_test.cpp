// The curbside executable as another program drives it: through a pipe, one answer
// per command before the next is read, and an exit code that says whether all went well.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/RunnerProcess.h"

using namespace runner_testing;

TEST(HeadlessRunner, AnswersEachCommandBeforeReadingTheNextAndExitsZeroWhenAllWentWell) {
  std::string dir = freshFolder("ok");
  Runner r(dir);
  EXPECT_EQ(r.ask("pref set TotalCoins int 250")["ok"], true);
  EXPECT_EQ(r.ask("pref get TotalCoins")["value"], 250);
  EXPECT_EQ(r.finish(), 0);
  // The end of the script is a normal exit: the store was written.
  Runner again(dir);
  EXPECT_EQ(again.ask("pref get TotalCoins")["value"], 250);
  EXPECT_EQ(again.finish(), 0);
  std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, GoesOnAfterAFailedCommandAndExitsOne) {
  std::string dir = freshFolder("fail");
  Runner r(dir);
  EXPECT_EQ(r.ask("jump")["ok"], false);
  EXPECT_EQ(r.ask("pref set a int 1")["ok"], true);
  EXPECT_EQ(r.ask("quit")["ok"], true);
  EXPECT_EQ(r.finish(), 1);
  std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, RefusesABadCommandLineWithUsage) {
  std::string cmd = std::string(CURBSIDE_BINARY) + " --headless --frame-time zero 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[4096] = {};
  std::string out;
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(out.find("--frame-time"), std::string::npos);
}

// Killed as a desktop or a terminal kills a program, the runner quits as the game does:
// the store is written once and the exit is normal, even while it waits on a silent pipe
// or runs a long stretch of frames.
struct QuitSignalCase {
  const char* name;
  int signal;
  bool headless;
  const char* pendingCommand;  // sent, unanswered, before the signal ("" for none)
};

class QuitSignals : public ::testing::TestWithParam<QuitSignalCase> {};

TEST_P(QuitSignals, WriteTheStoreOnceAndExitNormally) {
  const QuitSignalCase& c = GetParam();
  std::string dir = freshFolder((std::string("signal-") + c.name).c_str());
  {
    Runner r(dir, c.headless);
    ASSERT_EQ(r.ask("pref set TotalCoins int 4321")["ok"], true);
    if (*c.pendingCommand) {
      r.send(c.pendingCommand);
      usleep(300 * 1000);  // well inside the run
    }
    r.signal(c.signal);
    if (*c.pendingCommand) {
      EXPECT_EQ(r.answer()["ok"], true);  // the run stops early, answered
    }
    EXPECT_EQ(r.finish(), 0);
  }
  Runner again(dir);
  EXPECT_EQ(again.ask("pref get TotalCoins")["value"], 4321);
  EXPECT_EQ(again.finish(), 0);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, QuitSignals,
                         ::testing::Values(QuitSignalCase{"Term", SIGTERM, true, ""},
                                           QuitSignalCase{"Int", SIGINT, true, ""},
                                           QuitSignalCase{"Hup", SIGHUP, true, ""},
                                           QuitSignalCase{"TermDuringFrames", SIGTERM, true, "frames 5000000"},
                                           QuitSignalCase{"HupInAWindow", SIGHUP, false, ""},
                                           QuitSignalCase{"TermInAWindow", SIGTERM, false, ""}),
                         [](const ::testing::TestParamInfo<QuitSignalCase>& info) {
                           return std::string(info.param.name);
                         });

// The window takes the sizes the screen does: a window of any size a driver accepts would
// make a screenshot of gigabytes.
TEST(HeadlessRunner, TheWindowCommandTakesTheScreensRange) {
  std::string dir = freshFolder("window-range");
  Runner r(dir, false);
  const struct {
    const char* size;
    bool accepted;
  } kSizes[] = {{"16384 16384", false}, {"8193 600", false}, {"600 8193", false},
                {"63 600", false},      {"8192 64", true},   {"640 360", true}};
  for (const auto& c : kSizes) {
    nlohmann::json answer = r.ask(std::string("window ") + c.size);
    EXPECT_EQ(answer["ok"], c.accepted) << c.size << " -> " << answer.dump();
    if (!c.accepted) {
      EXPECT_NE(answer["error"].get<std::string>().find("64 to 8192"), std::string::npos) << answer.dump();
    }
  }
  EXPECT_EQ(r.ask("screenshot " + dir + "/shot.png")["width"], 640);
  r.finish();
  std::filesystem::remove_all(dir);
}

// The player's quality setting paces the window: battery saver runs the window's own
// clock at no more than 30 frames a second and draws the town at half scale, balanced at
// three quarters; high keeps the full scale. (A cap, counted over a second of `realtime`:
// a busy machine gives fewer frames, never more.)
struct QualityCase {
  const char* name;
  int quality;
  const char* scaleLine;  // the info line of the change, or "" for none
  int mostFramesInASecond;
};

class WindowQuality : public ::testing::TestWithParam<QualityCase> {};

TEST_P(WindowQuality, PacesTheWindowAndScalesTheTown) {
  const QualityCase& c = GetParam();
  std::string dir = freshFolder(c.name);
  Runner r(dir, false);
  ASSERT_EQ(r.ask("pref set Quality int " + std::to_string(c.quality))["ok"], true);
  ASSERT_EQ(r.ask("load MainMenu")["ok"], true);
  r.ask("frames 2");
  std::vector<std::string> scaleLines;
  nlohmann::json log = r.ask("log");
  for (const auto& line : log["info"])
    if (line.get<std::string>().rfind("Render scale", 0) == 0) scaleLines.push_back(line);
  if (*c.scaleLine) EXPECT_EQ(scaleLines, std::vector<std::string>{c.scaleLine}) << log.dump();
  else EXPECT_TRUE(scaleLines.empty());
  nlohmann::json realtime = r.ask("realtime 1");
  ASSERT_EQ(realtime["ok"], true) << realtime.dump();
  EXPECT_LE(realtime["frames"].get<int>(), c.mostFramesInASecond);
  EXPECT_EQ(r.finish(), 0);
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Qualities, WindowQuality,
                         ::testing::Values(QualityCase{"High", 0, "", 62},
                                           QualityCase{"Balanced", 1, "Render scale 0.75", 62},
                                           QualityCase{"BatterySaver", 2, "Render scale 0.5", 31}),
                         [](const auto& info) { return std::string(info.param.name); });
