// POSIX file handling for the preference store: whole-file reads, durable writes (write, fsync,
// rename, fsync the folder) and moving damaged files aside without ever overwriting anything.
#include "platform/store/preference_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/small_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string describe(const std::string& what, const fs::path& file, int err) {
  return what + " " + file.string() + ": " + std::strerror(err);
}

// write() may accept only part of the bytes, so the loop drops what was taken and goes on with the
// rest. On false, errno is still the one write() set, and the caller reports it.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes and fsyncs a fresh file; on failure removes it and leaves errno-derived text in `error`.
// A file left under the name (a crash mid-write, or a hard link to some other file) is removed
// and the name made anew, exclusively: writing into the old one would also write its other names.
bool writeDurably(const fs::path& file, std::string_view contents, std::string& error) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    error = describe("cannot remove the leftover", file, errno);
    return false;
  }
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = describe("cannot create", file, errno);
    return false;
  }
  bool ok = writeAll(fd, contents);
  if (!ok) error = describe("cannot write", file, errno);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = describe("cannot sync", file, errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = describe("cannot close", file, errno);
  }
  if (!ok) ::unlink(file.c_str());
  return ok;
}

// Makes the renames inside the folder durable. Filesystems that cannot sync a folder say
// EINVAL; there is nothing more to do on those.
bool syncFolder(const fs::path& folder, std::string& error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = describe("cannot open folder", folder, errno);
    return false;
  }
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  // The text is built before close(), which may change errno.
  if (!ok) error = describe("cannot sync folder", folder, errno);
  ::close(fd);
  return ok;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// One hook for the whole process, shared by every PreferenceFiles. As a function-local static it
// is constructed on first use, so it can be set at any point during startup. It starts empty,
// hence the test in replaceStore().
std::function<void()>& afterReplace() {
  static std::function<void()> persist;
  return persist;
}

}  // namespace

void PreferenceFiles::setAfterReplace(std::function<void()> persist) { afterReplace() = std::move(persist); }

PreferenceFiles::PreferenceFiles(fs::path folder) : folder_(std::move(folder)) {}

bool PreferenceFiles::exists(const fs::path& file) {
  struct stat st;
  return ::lstat(file.c_str(), &st) == 0;
}

bool PreferenceFiles::createFolder(std::string& error) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The result is judged by `ec`, since create_directories() also returns false when the folder
  // already exists.
  if (ec) {
    error = "cannot create folder " + folder_.string() + ": " + ec.message();
    return false;
  }
  return true;
}

PreferenceFiles::ReadStatus PreferenceFiles::read(const fs::path& file, std::string& contents, std::string& error) {
  switch (SmallFile::read(file, kMaxFileBytes, contents, error)) {
    case SmallFile::Status::Missing: return ReadStatus::Missing;
    case SmallFile::Status::Read: return ReadStatus::Read;
    case SmallFile::Status::Unreadable: return ReadStatus::Unreadable;
    case SmallFile::Status::Unopenable: break;
  }
  return ReadStatus::Unopenable;
}

bool PreferenceFiles::isRegularFile(const fs::path& file) {
  struct stat st;
  return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The new name is in the same folder, so the rename stays on one filesystem.
fs::path PreferenceFiles::moveAside(const fs::path& file, std::string& error) {
  const std::string base = file.string() + ".bad-" + timestamp();
  fs::path target = base;
  // rename() would silently replace an existing file, so a free name is sought first: a second
  // file moved aside in the same second gets "-2", the next "-3".
  for (int n = 2; exists(target); ++n) target = base + "-" + std::to_string(n);
  if (std::rename(file.c_str(), target.c_str()) != 0) {
    error = std::strerror(errno);
    return {};
  }
  return target;
}

bool PreferenceFiles::replaceStore(std::string_view contents, bool keepStoreAsBackup, std::string& error) const {
  const fs::path tmp = temporary(), current = store();
  // Nothing that counts has been touched yet: if this write fails, the store and the backup are as
  // they were.
  if (!writeDurably(tmp, contents, error)) return false;
  // ENOENT means there is no current store, as on a first save, and is no reason to stop.
  // PreferenceStore passes false for a store it did not load or write, so that the backup, perhaps
  // the only good copy, is not overwritten.
  if (keepStoreAsBackup && std::rename(current.c_str(), backup().c_str()) != 0 && errno != ENOENT) {
    error = describe("cannot keep backup of", current, errno);
    ::unlink(tmp.c_str());
    return false;
  }
  // rename() swaps the name in one step, so a reader finds either the old store or the complete
  // new one.
  if (std::rename(tmp.c_str(), current.c_str()) != 0) {
    error = describe("cannot rename into place", current, errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (!syncFolder(folder_, error)) return false;
  // Runs last, after the folder sync has succeeded, so the hook sees the finished replacement.
  if (afterReplace()) afterReplace()();
  return true;
}

}  // namespace engine
