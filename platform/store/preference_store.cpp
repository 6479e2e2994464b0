// The preference store: an unordered map with heterogeneous lookup (a read hashes the
// string_view it is given, no allocation), a dirty flag, and a write path that goes through
// PreferenceFileFormat and PreferenceFiles. Loading trusts the store, then the backup, then
// nothing; a file that does not validate is moved aside, never overwritten.
#include "platform/preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/store/preference_file_format.h"
#include "platform/store/preference_files.h"

namespace engine {
namespace {

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

std::uint32_t bitsOf(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

bool sameValue(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
  // Bit equality: -0.0 differs from 0.0 and a NaN equals itself, so no change is ever missed.
  return bitsOf(std::get<float>(a)) == bitsOf(std::get<float>(b));
}

}  // namespace

struct PreferenceStore::Impl {
  std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>> values;
  std::filesystem::path folder;
  PreferenceFiles files;
  ErrorLog log;
  bool open = false;
  bool dirty = false;
  // The file under the store's name is one this store loaded or wrote, so it may become the backup.
  bool storeKnownGood = false;
  // The last attempt to write failed and was logged; the next failures stay quiet until one succeeds.
  bool failing = false;
  std::optional<double> dirtySince;  // unscaled time of the first tick that saw unsaved changes
  // Set when a file of the store could not be opened: writing would replace progress we could
  // not read, so this session saves nothing, and this says why.
  std::string whyNotSaving;

  const PreferenceValue* find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
  }

  void set(std::string_view key, PreferenceValue value) {
    const auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), value);
    } else if (!sameValue(it->second, value)) {
      it->second = value;
    } else {
      return;  // rewriting the same value is not a change worth a disk write
    }
    dirty = true;
  }

  void error(const std::string& line) const { log("Preferences: " + line); }

  void moveDamagedAside(const std::filesystem::path& file, const std::string& why) const {
    std::string moveError;
    const std::filesystem::path aside = PreferenceFiles::moveAside(file, moveError);
    if (aside.empty()) {
      error(file.string() + " is damaged (" + why + ") and cannot be moved aside (" + moveError +
            "); it is left as it is");
    } else {
      error(file.string() + " is damaged (" + why + "); moved aside to " + aside.filename().string());
    }
  }

  enum class Load { Loaded, Absent, Unopenable };
  // Loaded: `file` held a valid store, now in `values`. A damaged file is moved aside (Absent).
  // A file the system would not let us read says nothing about its contents: it stays where
  // it is, untouched, and saving is switched off (Unopenable).
  Load loadFrom(const std::filesystem::path& file) {
    std::string contents, why;
    switch (PreferenceFiles::read(file, contents, why)) {
      case PreferenceFiles::ReadStatus::Missing: return Load::Absent;
      case PreferenceFiles::ReadStatus::Unopenable:
        whyNotSaving = "cannot read " + file.string() + " (" + why + ")";
        error(whyNotSaving + "; it is left as it is, and nothing is saved until the game is started again");
        return Load::Unopenable;
      case PreferenceFiles::ReadStatus::Unreadable: break;
      case PreferenceFiles::ReadStatus::Read: {
        PreferenceFileFormat::Decoded decoded = PreferenceFileFormat::decode(contents);
        if (decoded.valid()) {
          values.clear();
          for (auto& [key, value] : decoded.entries) values.emplace(std::move(key), value);
          return Load::Loaded;
        }
        why = decoded.error;
        break;
      }
    }
    moveDamagedAside(file, why);
    return Load::Absent;
  }

  bool write(std::string& why) {
    if (!files.createFolder(why)) return false;
    // Whatever sits under the store's name without being ours (a damaged file that could not be
    // moved aside at load, or one that appeared since) is moved aside rather than replaced.
    if (!storeKnownGood && PreferenceFiles::exists(files.store())) {
      std::string moveError;
      const std::filesystem::path aside = PreferenceFiles::moveAside(files.store(), moveError);
      if (aside.empty()) {
        why = "cannot move the unknown file " + files.store().string() + " aside: " + moveError;
        return false;
      }
      error("moved the unknown file " + files.store().string() + " aside to " + aside.filename().string());
    }
    // A stray directory (or link, or FIFO) under the backup's or the temporary file's name
    // would block every save: it goes aside as a damaged store does.
    for (const std::filesystem::path& spare : {files.backup(), files.temporary()}) {
      if (!PreferenceFiles::exists(spare) || PreferenceFiles::isRegularFile(spare)) continue;
      std::string moveError;
      const std::filesystem::path aside = PreferenceFiles::moveAside(spare, moveError);
      if (aside.empty()) {
        why = "cannot move " + spare.string() + ", which is not a file, aside: " + moveError;
        return false;
      }
      error(spare.string() + " was not a file; moved aside to " + aside.filename().string());
    }
    std::vector<std::pair<std::string_view, PreferenceValue>> entries(values.begin(), values.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::string contents = PreferenceFileFormat::encode(entries);
    // A store the next launch would refuse to read is not written at all.
    if (contents.size() > PreferenceFiles::kMaxFileBytes) {
      why = "the store would take " + std::to_string(contents.size()) + " bytes, over the limit of " +
            std::to_string(PreferenceFiles::kMaxFileBytes);
      return false;
    }
    return files.replaceStore(contents, storeKnownGood, why);
  }
};

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {}
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::open(const std::filesystem::path& folder, ErrorLog errorLog) {
  Impl& s = *impl_;
  if (s.open) flushIfDirty();
  s.log = errorLog ? std::move(errorLog) : [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  s.folder = folder;
  s.files = PreferenceFiles(folder);
  s.open = true;
  s.dirty = false;
  s.dirtySince.reset();
  s.storeKnownGood = false;
  s.failing = false;
  s.whyNotSaving.clear();
  s.values.clear();
  std::string why;
  if (!s.files.createFolder(why)) {
    s.error(why);
    s.failing = true;  // the writes that follow fail for the reason just logged
    return;
  }
  using Load = Impl::Load;
  const Load store = s.loadFrom(s.files.store());
  if (store == Load::Loaded) {
    s.storeKnownGood = true;
  } else if (store == Load::Unopenable || s.loadFrom(s.files.backup()) != Load::Loaded) {
    s.values.clear();
  }
  if (!s.whyNotSaving.empty()) s.failing = true;  // the one line is said; flushes fail quietly
}

const std::string& PreferenceStore::whyNotSaving() const { return impl_->whyNotSaving; }

bool PreferenceStore::isOpen() const { return impl_->open; }
const std::filesystem::path& PreferenceStore::folder() const { return impl_->folder; }

int PreferenceStore::getInt(std::string_view key, int absent) const {
  const PreferenceValue* v = impl_->find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : absent;
}

float PreferenceStore::getFloat(std::string_view key, float absent) const {
  const PreferenceValue* v = impl_->find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : absent;
}

void PreferenceStore::setInt(std::string_view key, int value) { impl_->set(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { impl_->set(key, value); }
bool PreferenceStore::hasKey(std::string_view key) const { return impl_->find(key) != nullptr; }

std::optional<PreferenceValue> PreferenceStore::get(std::string_view key) const {
  const PreferenceValue* v = impl_->find(key);
  return v ? std::optional<PreferenceValue>(*v) : std::nullopt;
}

std::size_t PreferenceStore::size() const { return impl_->values.size(); }

bool PreferenceStore::flush() {
  Impl& s = *impl_;
  if (s.open) {
    if (!s.whyNotSaving.empty()) return false;
    std::string why;
    if (!s.write(why)) {
      if (!s.failing) s.error("cannot save (" + why + "); the previous file is kept");
      s.failing = true;
      return false;
    }
    s.storeKnownGood = true;
    s.failing = false;
  }
  s.dirty = false;
  s.dirtySince.reset();
  return true;
}

bool PreferenceStore::flushIfDirty() { return !impl_->dirty || flush(); }
bool PreferenceStore::dirty() const { return impl_->dirty; }

void PreferenceStore::tick(double unscaledNow, double delaySeconds) {
  Impl& s = *impl_;
  if (!s.open || !s.dirty) return;
  if (!s.dirtySince) s.dirtySince = unscaledNow;
  if (unscaledNow - *s.dirtySince < delaySeconds) return;
  // After a failed write, wait another delay before trying again.
  if (!flush()) s.dirtySince = unscaledNow;
}

}  // namespace engine
