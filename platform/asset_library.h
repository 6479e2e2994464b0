// Assets made in code, by name: a mesh of a kit, a tune played by a synthesiser. A scene
// file names such an asset instead of holding it, and reading the file asks the library
// for it. An asset is registered made (`add`) or as a maker that runs on the first ask,
// so a screen that never shows it never pays for it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
class AssetLibrary {
 public:
  using Ptr = std::shared_ptr<const T>;

  // Under its own name; a later registration of the name replaces the earlier one.
  void add(Ptr asset) {
    if (asset) entries_[asset->name] = {asset, {}};
  }
  void addMaker(const std::string& name, std::function<Ptr()> make) { entries_[name] = {nullptr, std::move(make)}; }
  // The asset of that name, made now if it is registered as a maker; null when unknown.
  Ptr find(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (!e.asset && e.make) e.asset = std::exchange(e.make, nullptr)();
    return e.asset;
  }
  // Whether `asset` is what its name gives (a maker not run yet does not count).
  bool holds(const T* asset) const {
    if (!asset) return false;
    auto it = entries_.find(asset->name);
    return it != entries_.end() && it->second.asset.get() == asset;
  }

 private:
  struct Entry {
    Ptr asset;
    std::function<Ptr()> make;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
