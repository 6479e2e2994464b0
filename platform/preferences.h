// The preference store: a flat map from string keys to ints and floats that outlives
// every scene and every launch. Reads are in-memory lookups; writes are seen at once
// and reach the disk at safe points (explicit flush, scene loads, quit, and a few
// seconds after a write), never every frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored value: an int (32-bit, signed) or a float. A key holds exactly one of them.
using PreferenceValue = std::variant<int, float>;

class PreferenceStore {
 public:
  // Where diagnostics go (one error line for a damaged file, a failed write, ...).
  using ErrorLog = std::function<void(const std::string&)>;

  PreferenceStore();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Binds the store to a folder (created if missing) and loads what is there: the store file
  // "prefs", else its backup "prefs.backup", else nothing (defaults). What the store held
  // before is replaced; pending changes are first written to the previously opened folder.
  // A file that fails to validate is moved aside as "<name>.bad-YYYYMMDD-HHMMSS", never
  // overwritten, with one error line. The default log is standard error.
  // Without open() the store lives in memory only and flush() writes nothing.
  // A store file the system will not let us read (permission denied, an I/O error) is not
  // damaged as far as we know: it is left alone, the store starts from defaults, one error line
  // says why, and nothing is written this session (whyNotSaving() then says why, for the player).
  void open(const std::filesystem::path& folder, ErrorLog errorLog = {});
  bool isOpen() const;
  // Empty while the store saves; otherwise why it does not ("cannot read .../prefs (Permission denied)").
  const std::string& whyNotSaving() const;
  const std::filesystem::path& folder() const;

  // A key stored with the other type reads as absent. A write replaces value and type.
  int getInt(std::string_view key, int absent = 0) const;
  float getFloat(std::string_view key, float absent = 0.0f) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  bool hasKey(std::string_view key) const;
  std::optional<PreferenceValue> get(std::string_view key) const;
  std::size_t size() const;

  // Writes everything to disk now (crash-safe: temporary file, fsync, rename, the old file kept
  // as the backup). Returns false and keeps the old file when the write fails (full disk, folder
  // gone) or saving is off (whyNotSaving); the changes stay dirty for a later try. The first
  // failure is logged, the ones that follow it stay quiet until a write succeeds again.
  bool flush();
  // Writes only if something changed since the last write (rewriting a value is no change).
  bool flushIfDirty();
  bool dirty() const;

  // The store's own persistence: called by the engine once per frame with the game's
  // unscaled clock; writes when the first unsaved change is `delaySeconds` old (counted from
  // the first tick that sees it), and after a failed write waits another delay.
  void tick(double unscaledNow, double delaySeconds = 3.0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
