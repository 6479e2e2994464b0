// Reading with poll(): the input ends at end of file, at a read error, or at a quit signal.
#include "platform/posix/interruptible_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/quit_signals.h"

namespace engine {

InterruptibleInput::int_type InterruptibleInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (!quitSignal()) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {quitSignalDescriptor(), POLLIN, 0}};
    const int ready = ::poll(fds, quitSignalDescriptor() >= 0 ? 2 : 1, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return traits_type::eof();
    }
    if (fds[0].revents == 0) continue;  // only the signal's pipe: the loop's test ends it
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
  }
  return traits_type::eof();
}

}  // namespace engine
