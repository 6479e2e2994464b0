// The curbside executable as a child process, as another program drives it: a script on
// standard input, one JSON answer per line on standard output.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace runner_testing {

// A child process running `curbside --headless --script -` with its standard input
// and output on pipes.
class Runner {
 public:
  // `headless` false opens the window (SDL's offscreen driver under the test presets).
  explicit Runner(const std::string& dataDir, bool headless = true)
      : Runner(std::vector<std::string>{"--data-dir", dataDir}, headless) {}
  // With `arguments` after "--script -" (none: the save folder is the default one), and its
  // standard error into `errorFile` if one is named.
  Runner(const std::vector<std::string>& arguments, bool headless, const std::string& errorFile = "") {
    std::vector<std::string> words{CURBSIDE_BINARY};
    if (headless) words.push_back("--headless");
    words.insert(words.end(), {"--script", "-"});
    words.insert(words.end(), arguments.begin(), arguments.end());
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      if (!errorFile.empty()) {
        const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, 2);
      }
      // Mesa leaks inside itself when a GL context is made (see tests/CMakeLists.txt).
      if (!headless) setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
      std::vector<char*> argv;
      for (auto& w : words) argv.push_back(w.data());
      argv.push_back(nullptr);
      execv(CURBSIDE_BINARY, argv.data());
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
  pid_t pid() const { return pid_; }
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

inline std::string freshFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() /
             (std::string("curbside-runner-") + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir.string();
}

}  // namespace runner_testing
