// An X server of the test's own (Xvfb), for the window tests that need a real display:
// other screen sizes, and the display going away under the game.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace runner_testing {

// An X server of its own: Xvfb picks a free display number and writes it to a pipe.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height) {
    if (::access("/usr/bin/Xvfb", X_OK) != 0) return;
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      std::string fd = std::to_string(fds[1]), screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    char buf[32] = {};
    FILE* in = ::fdopen(fds[0], "r");
    if (in && std::fgets(buf, sizeof buf, in)) display_ = ":" + std::string(buf, std::strcspn(buf, "\n"));
    if (in) std::fclose(in);
  }
  ~VirtualScreen() { stop(SIGTERM); }
  // Ends the server now (SIGKILL: as a crash or a cut connection does).
  void stop(int signal) {
    if (pid_ > 0) {
      ::kill(pid_, signal);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace runner_testing
