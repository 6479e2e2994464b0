// Reading a whole small file that something outside the game may have put in its place:
// the type is checked before anything is read and the open never waits (a FIFO or a
// device under the name is refused at once), and the size is capped on the way in.
// Header-only: the store, the simulated SDKs and the scenes' config readers all use it,
// and the store sits below the engine core in the link order.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace engine {

class SmallFile {
 public:
  enum class Status { Missing, Read, Unreadable, Unopenable };
  // Reads `file` into `contents` if it is a regular file (through links) of at most
  // `maxBytes`. Unreadable is about what is there: a directory, FIFO, socket or device, or a
  // file over the size. Unopenable is about the way to it: the system refused to look it up,
  // open or read it (permission denied, a loop of links, an I/O error), so nothing is known of
  // its contents. `error` then says which ("not a regular file (a FIFO)", "file too large",
  // "Permission denied").
  static Status read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents,
                     std::string& error);
};

// stat() first, so a FIFO or device is never opened; then a non-blocking open, checked
// again with fstat() in case the name changed hands in between.
namespace small_file_detail {

inline std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something else";
}

}  // namespace small_file_detail

inline SmallFile::Status SmallFile::read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents,
                                         std::string& error) {
  contents.clear();
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Status::Missing;  // ENOTDIR: a folder on the way is a file
    error = std::strerror(errno);
    return Status::Unopenable;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file (" + small_file_detail::kindOf(st.st_mode) + ")";
    return Status::Unreadable;
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return Status::Missing;
    error = std::strerror(errno);
    return Status::Unopenable;
  }
  Status status = Status::Read;
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    status = Status::Unopenable;
  } else if (!S_ISREG(st.st_mode)) {
    error = "not a regular file (" + small_file_detail::kindOf(st.st_mode) + ")";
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
        status = Status::Unopenable;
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
