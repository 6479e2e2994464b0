// Finds the assets folder once.
#include "platform/assets.h"

#include <unistd.h>

#include <cstdlib>

#ifndef CURBSIDE_ASSET_DIR
// Settles the assets root on the first assetPath call and joins each requested name to it; later
// environment changes have no effect.
#define CURBSIDE_ASSET_DIR ""
#endif

namespace engine {
namespace {

std::filesystem::path findRoot() {
  if (const char* env = std::getenv("CURBSIDE_ASSETS"); env && *env) return env;
  char buf[4096];
  // readlink adds no terminator, so one byte is kept for the zero.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) {
    buf[n] = 0;
    auto beside = std::filesystem::path(buf).parent_path() / "assets";
    if (std::filesystem::is_directory(beside)) return beside;
  }
  return CURBSIDE_ASSET_DIR;
}

}  // namespace

std::filesystem::path assetPath(const std::string& relative) {
  static const std::filesystem::path root = findRoot();
  return root / relative;
}

}  // namespace engine
