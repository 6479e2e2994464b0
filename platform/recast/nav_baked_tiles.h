// Navigation tiles made ahead of time: the build of the game bakes the town's tiles into
// a file, and the first load of the town takes its tiles from there instead of running
// Recast over 676 tiles.
//
// A baked tile is used only where the tile about to be built has exactly the same key:
// the hash of its input (its triangles, obstacles and place in the grid, mixed with the
// build settings) and the corner of the tile in the world. A town or a setting that
// changed since the bake therefore never gets a stale tile: its changed tiles miss and
// are built as before. The file also names the format, the Detour data version and the
// tile builder's version, and carries a checksum; a file that fails any of these is
// refused whole.
//
// File layout (little-endian):
//   "CURBNAVT"            8 bytes
//   format                u32 (kFormat)
//   Detour data version   u32
//   builder version       u32 (NavTileBuilder::kVersion)
//   tile count            u32
//   checksum              u64, FNV-1a over every record's bytes
//   records, each:        u64 key hash, f32 tile min x, f32 tile min z, u32 data size,
//                         data (a Detour tile; none when nothing there is walkable),
//                         zero bytes up to a multiple of 4
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/recast/nav_tile_builder.h"

namespace engine {

struct NavTileKey {
  std::uint64_t hash = 0;
  float minX = 0, minZ = 0;
  friend bool operator<(const NavTileKey& a, const NavTileKey& b) {
    return std::tie(a.hash, a.minX, a.minZ) < std::tie(b.hash, b.minX, b.minZ);
  }
};

class NavBakedTiles {
 public:
  static constexpr std::uint32_t kFormat = 1;

  // Replaces the tiles with the file's. False (and the tiles left empty) when the file
  // is missing or refused; `error` then says why, or stays empty for a missing file.
  bool read(const std::filesystem::path& file, std::string& error);
  // The same from bytes already read.
  bool parse(const std::string& bytes, std::string& error);
  std::string serialise() const;
  // Writes through a temporary file renamed into place. False and `error` on failure.
  bool write(const std::filesystem::path& file, std::string& error) const;

  void add(const NavTileKey& key, const unsigned char* data, int size);
  // A copy of the tile baked under `key`, owned by the caller (Detour's allocator);
  // false when there is none. A tile with nothing walkable is found with an empty copy.
  bool find(const NavTileKey& key, NavTileData& out) const;

  std::size_t size() const { return tiles_.size(); }
  bool empty() const { return tiles_.empty(); }
  void clear() { tiles_.clear(); }

 private:
  std::map<NavTileKey, std::string> tiles_;
};

}  // namespace engine
