// The files of the preference store inside its folder: the store ("prefs"), the last good copy
// before it ("prefs.backup"), the temporary file a write goes through ("prefs.tmp"), and any
// damaged file moved aside ("prefs.bad-20261223-034501"). Only raw bytes pass here; what they
// mean is PreferenceFileFormat's business.
//
// A write never leaves the folder without a complete copy: the new contents go to the
// temporary file and are fsynced; the current store is renamed to the backup, the temporary
// file is renamed to the store, and the folder is fsynced. A crash between the two renames
// leaves only the backup, which the next load falls back to.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceFiles {
 public:
  PreferenceFiles() = default;
  explicit PreferenceFiles(std::filesystem::path folder);

  std::filesystem::path store() const { return folder_ / "prefs"; }
  std::filesystem::path backup() const { return folder_ / "prefs.backup"; }
  std::filesystem::path temporary() const { return folder_ / "prefs.tmp"; }

  // Creates the folder (and its parents) if missing. On failure returns false and says why.
  bool createFolder(std::string& error) const;

  // A preference file is a few kilobytes; anything far larger is not ours, on read and on write.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

  // Anything under that name, even a dangling link.
  static bool exists(const std::filesystem::path& file);
  // A regular file under that name itself (not a link, a directory, a FIFO ...).
  static bool isRegularFile(const std::filesystem::path& file);

  enum class ReadStatus { Missing, Read, Unreadable, Unopenable };
  // Reads a whole regular file. Unreadable covers a directory or other non-file in its place
  // and an absurd size; Unopenable a file the system would not let us open or read (permission
  // denied, a loop of links, an I/O error), whose contents are unknown. `error` says which.
  static ReadStatus read(const std::filesystem::path& file, std::string& contents, std::string& error);

  // Renames `file` to "<name>.bad-YYYYMMDD-HHMMSS" (local time; "-2", "-3" ... appended if taken).
  // Returns the new path, or an empty path with `error` set.
  static std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);

  // Replaces the store with `contents` as described above. With keepStoreAsBackup the current
  // store (if any) becomes the backup; otherwise the backup is left as it is. On failure the
  // folder holds what it held before (at worst the store renamed to the backup) and `error`
  // says what went wrong.
  bool replaceStore(std::string_view contents, bool keepStoreAsBackup, std::string& error) const;

  // Called after every replacement that reached the folder. Where the folder is only a copy
  // in memory of a storage written later (the browser's), this starts that write.
  static void setAfterReplace(std::function<void()> persist);

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
