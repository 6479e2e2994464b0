// Finds the assets folder once.
#include "platform/assets.h"

#include <cstdlib>

#include "platform/small_file.h"

namespace engine {
namespace {

// Settles on one root folder for the process and resolves and reads asset files relative to it.
std::filesystem::path findRoot() {
  // An empty variable counts as unset; a set one is taken without checking that the folder exists.
  if (const char* env = std::getenv("CURBSIDE_ASSETS"); env && *env) return env;
  std::error_code linkError;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", linkError);
  if (!linkError) {
    std::filesystem::path folder = executable.parent_path();
    // For /opt/game/bin/app this tries /opt/game/bin, /opt/game and /opt, in that order.
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
      std::error_code ec;
      if (std::filesystem::is_directory(folder / "assets", ec)) return folder / "assets";
      // The root is its own parent, so without this the loop would test it again.
      if (folder == folder.root_path()) break;
    }
  }
  return "assets";
}

}  // namespace

std::filesystem::path assetPath(const std::string& relative) {
  // Found on the first call and kept, so later changes to the environment variable have no effect.
  static const std::filesystem::path root = findRoot();
  return root / relative;
}

bool readAssetFile(const std::string& relative, std::string& bytes, std::string& error) {
  constexpr std::size_t kMaxAssetBytes = 64u << 20;
  switch (SmallFile::read(assetPath(relative), kMaxAssetBytes, bytes, error)) {
    case SmallFile::Status::Read: return true;
    case SmallFile::Status::Missing: error = "no such file"; return false;
    default: return false;
  }
}

}  // namespace engine
