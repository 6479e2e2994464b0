// The save folder as the real executable uses it: one game at a time on a folder (a second
// copy is refused before it reads anything, and the first one's progress stays whole), and an
// exit that says so when the game could not be saved as it quit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/RunnerProcess.h"

using namespace runner_testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* kRefusal = "Curbside is already running with this save folder";

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// One run of the executable, from start to end, with `script` on its standard input.
Outcome runOnce(const std::vector<std::string>& arguments, bool headless, const std::string& script) {
  std::string cmd = "printf '" + script + "' | ASAN_OPTIONS=detect_leaks=0 " + std::string(CURBSIDE_BINARY) +
                    (headless ? " --headless" : "") + " --script -";
  for (const auto& a : arguments) cmd += " '" + a + "'";
  cmd += " 2>&1";
  Outcome o;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return o;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) o.output += buf;
  const int status = ::pclose(p);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

int storedCoins(const std::string& dir) {
  Runner r(dir);
  nlohmann::json answer = r.ask("pref get TotalCoins");
  r.finish();
  return answer.value("value", 0);
}

bool anythingMovedAside(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".bad-") != std::string::npos) return true;
  return false;
}

// ---- Two copies on one folder ----

enum class Second { SameFolder, OtherFolder, BothOnTheDefaultFolder, AfterTheFirstWasKilled };

struct TwoCopiesCase {
  const char* name;
  Second second;
  bool secondHeadless;
  bool refused;
};

void PrintTo(const TwoCopiesCase& c, std::ostream* os) { *os << c.name; }

class TwoCopies : public ::testing::TestWithParam<TwoCopiesCase> {
 protected:
  void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
};

TEST_P(TwoCopies, OnOneFolderTheSecondIsRefusedAndTheFirstKeepsItsProgress) {
  const TwoCopiesCase& c = GetParam();
  const std::string base = freshFolder(c.name);
  const std::string dir = c.second == Second::BothOnTheDefaultFolder ? base + "/curbside" : base;
  std::vector<std::string> firstArgs{"--data-dir", dir}, secondArgs = firstArgs;
  if (c.second == Second::OtherFolder) secondArgs[1] = base + "-other";
  if (c.second == Second::BothOnTheDefaultFolder) {
    ::setenv("XDG_DATA_HOME", base.c_str(), 1);
    firstArgs.clear();
    secondArgs.clear();
  }
  Runner first(firstArgs, true);
  ASSERT_EQ(first.ask("pref set TotalCoins int 111")["ok"], true);
  ASSERT_EQ(first.ask("pref flush")["ok"], true);
  if (c.second == Second::AfterTheFirstWasKilled) {
    first.signal(SIGKILL);  // its lock file stays behind
    first.finish();
  }
  const Outcome second = runOnce(secondArgs, c.secondHeadless, "pref get TotalCoins\\npref set TotalCoins int 222\\n");
  if (c.refused) {
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find(kRefusal), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("{"), std::string::npos) << "it answered a command: " << second.output;
    // The first goes on as if nothing happened, and its progress is the one kept.
    EXPECT_EQ(first.ask("pref get TotalCoins")["value"], 111);
    EXPECT_EQ(first.ask("pref set TotalCoins int 112")["ok"], true);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(storedCoins(dir), 112);
  } else {
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find(kRefusal), std::string::npos) << second.output;
    const bool sameProgress = c.second == Second::AfterTheFirstWasKilled;
    EXPECT_NE(second.output.find(sameProgress ? "\"value\":111" : "\"type\":null"), std::string::npos) << second.output;
    if (c.second == Second::OtherFolder) {
      EXPECT_EQ(first.finish(), 0);
      EXPECT_EQ(storedCoins(dir), 111);
      EXPECT_EQ(storedCoins(base + "-other"), 222);
    }
  }
  EXPECT_FALSE(anythingMovedAside(dir));
  fs::remove_all(base);
  fs::remove_all(base + "-other");
}

INSTANTIATE_TEST_SUITE_P(
    Each, TwoCopies,
    ::testing::Values(TwoCopiesCase{"TwoRunners", Second::SameFolder, true, true},
                      TwoCopiesCase{"ARunnerThenAWindow", Second::SameFolder, false, true},
                      TwoCopiesCase{"BothOnTheDefaultFolder", Second::BothOnTheDefaultFolder, true, true},
                      TwoCopiesCase{"EachOnItsOwnFolder", Second::OtherFolder, true, false},
                      TwoCopiesCase{"AfterTheFirstWasKilled", Second::AfterTheFirstWasKilled, true, false},
                      TwoCopiesCase{"AWindowAfterTheFirstWasKilled", Second::AfterTheFirstWasKilled, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The final save ----

struct FinalSaveCase {
  const char* name;
  bool headless;
  void (*before)(const fs::path& dir);  // before the game starts (may be null)
  std::vector<std::string> commands;    // each answered ok
  void (*during)(const fs::path& dir);  // after the commands (may be null)
  bool quitCommand;                     // the script ends with `quit` (else it just ends)
  int exitCode;
  const char* errorMentions;  // on standard error ("" for nothing)
  int coinsAfter;             // read back from the folder (-1: not read)
};

void PrintTo(const FinalSaveCase& c, std::ostream* os) { *os << c.name; }

// The folder goes and a file takes its name: no write can reach it.
void replaceTheFolderByAFile(const fs::path& dir) {
  fs::remove_all(dir);
  std::ofstream(dir) << "not a folder";
}

void loopOfLinksAsTheStore(const fs::path& dir) {
  fs::create_directories(dir);
  fs::create_symlink(dir / "loop", dir / "prefs");
  fs::create_symlink(dir / "prefs", dir / "loop");
}

class FinalSave : public ::testing::TestWithParam<FinalSaveCase> {};

TEST_P(FinalSave, TheExitSaysWhetherTheGameWasSaved) {
  const FinalSaveCase& c = GetParam();
  const fs::path dir = freshFolder((std::string("final-") + c.name).c_str());
  const fs::path errors = dir.string() + ".stderr";
  if (c.before) c.before(dir);
  int code = -1;
  {
    Runner r({"--data-dir", dir.string()}, c.headless, errors.string());
    for (const auto& line : c.commands) EXPECT_EQ(r.ask(line)["ok"], true) << line;
    if (c.during) c.during(dir);
    if (c.quitCommand) {
      EXPECT_EQ(r.ask("quit")["ok"], c.exitCode == 0) << "the quit command says so too";
    }
    code = r.finish();
  }
  EXPECT_EQ(code, c.exitCode);
  std::ifstream in(errors);
  const std::string stderrText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (*c.errorMentions) {
    EXPECT_NE(stderrText.find(c.errorMentions), std::string::npos) << stderrText;
  }
  if (c.coinsAfter >= 0) {
    EXPECT_EQ(storedCoins(dir.string()), c.coinsAfter);
  }
  if (fs::is_symlink(dir / "prefs")) {
    EXPECT_EQ(fs::read_symlink(dir / "prefs"), dir / "loop") << "left as it was";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::remove(errors, ec);
}

// clang-format off
const FinalSaveCase kFinalSaves[] = {
    {"FolderGoneAtTheScriptsEnd", true, nullptr, {"pref set TotalCoins int 5"}, replaceTheFolderByAFile, false, 1,
     "could not be saved", -1},
    {"FolderGoneUnderAWindow", false, nullptr, {"pref set TotalCoins int 5"}, replaceTheFolderByAFile, false, 1,
     "could not be saved", -1},
    {"FolderGoneAtTheQuitCommand", true, nullptr, {"pref set TotalCoins int 5"}, replaceTheFolderByAFile, true, 1,
     "could not be saved", -1},
    {"AStoreTheGameMayNotOpen", true, loopOfLinksAsTheStore, {"pref set TotalCoins int 5"}, nullptr, false, 1,
     "symbolic links", -1},
    // The player leaves through the exit panel: the game quits itself, and is saved.
    {"TheGameQuitsItself", true, nullptr,
     {"load MainMenu", "pref set TotalCoins int 333", "call MainMenuMannager.YesBtnFunction", "frames 1"}, nullptr,
     false, 0, "", 333},
    {"SavedAtTheQuitCommand", true, nullptr, {"pref set TotalCoins int 7"}, nullptr, true, 0, "", 7},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Each, FinalSave, ::testing::ValuesIn(kFinalSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
