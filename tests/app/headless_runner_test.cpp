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

#include <nlohmann/json.hpp>

namespace {

// A child process running `curbside --headless --script -` with its standard input
// and output on pipes.
class Runner {
 public:
  // `headless` false opens the window (SDL's offscreen driver under the test presets).
  explicit Runner(const std::string& dataDir, bool headless = true) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      if (headless)
        execl(CURBSIDE_BINARY, CURBSIDE_BINARY, "--headless", "--script", "-", "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
      else {
        // Mesa leaks inside itself when a GL context is made (see tests/CMakeLists.txt).
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
        execl(CURBSIDE_BINARY, CURBSIDE_BINARY, "--script", "-", "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  ~Runner() {
    if (to_) fclose(to_);
    if (from_) fclose(from_);
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Sends one command and waits for its answer (the runner must answer before reading on).
  nlohmann::json ask(const std::string& line) {
    std::fprintf(to_, "%s\n", line.c_str());
    std::fflush(to_);
    char buf[65536];
    if (!std::fgets(buf, sizeof buf, from_)) return nullptr;
    return nlohmann::json::parse(buf);
  }
  // Sends a line without waiting for its answer.
  void send(const std::string& line) {
    std::fprintf(to_, "%s\n", line.c_str());
    std::fflush(to_);
  }
  // The next answer, or null when the runner ended without one.
  nlohmann::json answer() {
    char buf[65536];
    if (!std::fgets(buf, sizeof buf, from_)) return nullptr;
    return nlohmann::json::parse(buf);
  }
  void signal(int s) { kill(pid_, s); }
  int finish() {
    if (to_) fclose(to_);
    to_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  bool waited_ = false;
};

std::string freshFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() /
             (std::string("curbside-runner-") + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir.string();
}

}  // namespace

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
