// One game at a time on a save folder. Two copies writing one folder would each save their own
// progress over the other's and trip over each other's temporary file, so the first to start
// holds an exclusive lock on "<folder>/lock" for as long as it runs, and a second one is told
// the folder is taken. The lock is the system's (flock): it goes with the process that held it,
// however that process ended, so a lock file left behind never blocks anyone.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class SaveFolderLock {
 public:
  enum class Status { Held, HeldByAnother, Failed };

  SaveFolderLock() = default;
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // Creates the folder if missing and takes the lock without waiting. Failed (the folder or
  // the lock file cannot be made, or the filesystem has no locks) says why in `error`.
  Status take(const std::filesystem::path& folder, std::string& error);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine
