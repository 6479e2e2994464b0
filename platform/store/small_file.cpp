// stat() first, so a FIFO or device is never opened; then a non-blocking open, checked
// again with fstat() in case the name changed hands in between.
#include "platform/store/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something else";
}

}  // namespace

SmallFile::Status SmallFile::read(const std::filesystem::path& file, std::size_t maxBytes,
                                  std::string& contents, std::string& error) {
  contents.clear();
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Status::Missing;  // ENOTDIR: a folder on the way is a file
    error = std::strerror(errno);
    return Status::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file (" + kindOf(st.st_mode) + ")";
    return Status::Unreadable;
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return Status::Missing;
    error = std::strerror(errno);
    return Status::Unreadable;
  }
  Status status = Status::Read;
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    status = Status::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    error = "not a regular file (" + kindOf(st.st_mode) + ")";
    status = Status::Unreadable;
  } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    error = "file too large";
    status = Status::Unreadable;
  } else {
    contents.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        error = std::strerror(errno);
        status = Status::Unreadable;
        break;
      }
      contents.append(buf, static_cast<std::size_t>(n));
      if (contents.size() > maxBytes) {  // it grew while being read
        error = "file too large";
        status = Status::Unreadable;
        break;
      }
    }
  }
  ::close(fd);
  if (status != Status::Read) contents.clear();
  return status;
}

}  // namespace engine
