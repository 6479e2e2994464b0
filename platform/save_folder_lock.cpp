// The save folder's lock: flock on a file that is never removed (removing it would let a third
// copy lock a new file while the second still holds the old one). The descriptor is closed on
// exec, so a program the game starts (a web browser) does not keep the folder locked after it.
#include "platform/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

SaveFolderLock::Status SaveFolderLock::take(const std::filesystem::path& folder, std::string& error) {
  if (fd_ >= 0) return Status::Held;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return Status::Failed;
  }
  const std::filesystem::path file = folder / "lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Status::Failed;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Status::HeldByAnother;
    error = "cannot lock " + file.string() + ": " + std::strerror(err);
    return Status::Failed;
  }
  fd_ = fd;
  return Status::Held;
}

}  // namespace engine
