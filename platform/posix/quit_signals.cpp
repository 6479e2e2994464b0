// The quit signals' handlers: async-signal-safe (an atomic store and a write to a pipe).
#include "platform/posix/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <initializer_list>

namespace engine {
namespace {

std::atomic<int> caught{0};
int wakePipe[2] = {-1, -1};

void onQuitSignal(int signal) {
  const int savedErrno = errno;
  int none = 0;
  caught.compare_exchange_strong(none, signal);
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &byte, 1);  // full pipe: already awake
  }
  errno = savedErrno;
}

}  // namespace

void catchQuitSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read returns and the loop looks again
  for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
}

int quitSignal() { return caught.load(); }
int quitSignalDescriptor() { return wakePipe[0]; }

const char* quitSignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
  }
  return "a signal";
}

}  // namespace engine
