// Reading, checking and writing the baked tile file (layout in nav_baked_tiles.h).
#include "platform/recast/nav_baked_tiles.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/fnv_hash.h"
#include "platform/small_file.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'C', 'U', 'R', 'B', 'N', 'A', 'V', 'T'};
// Magic, four u32 fields and the u64 checksum: 8 + 16 + 8 = 32 bytes, where the first record
// starts.
constexpr std::size_t kHeaderBytes = 8 + 4 * 4 + 8;
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Adding 3 and clearing the two low bits rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// The cast to unsigned char keeps bytes from 0x80 up from being sign-extended, so the sum does not
// depend on whether char is signed.
std::uint64_t checksum(const char* p, std::size_t n) {
  FnvHash h;
  for (std::size_t i = 0; i < n; ++i) h.word(static_cast<unsigned char>(p[i]));
  return h.value;
}

// Reads fixed-size values from a byte string; every read is checked against the end.
class Reader {
 public:
  // Keeps a reference, so the string must outlive the reader. `at` must not lie past the end, or
  // the subtractions below would wrap round.
  Reader(const std::string& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  template <class T>
  bool take(T& value) {
    if (bytes_.size() - at_ < sizeof(T)) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  bool take(std::size_t n, std::string& out) {
    // Compares against what is left instead of computing at_ + n, which a huge size from the file
    // could overflow.
    if (bytes_.size() - at_ < n) return false;
    out.assign(bytes_, at_, n);
    at_ += n;
    return true;
  }
  bool skip(std::size_t n) {
    if (bytes_.size() - at_ < n) return false;
    at_ += n;
    return true;
  }
  bool done() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  std::size_t at_;
};

template <class T>
void put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Whether `data` is a Detour tile whose parts add up to exactly its size, so Detour
// never reads past it when it lays the tile out.
bool wellFormedTile(const std::string& data) {
  // An empty record is valid: it marks a place with nothing walkable.
  if (data.empty()) return true;
  dtMeshHeader h;
  if (data.size() < sizeof h) return false;
  std::memcpy(&h, data.data(), sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  // Bounds each count before it becomes a size_t: a negative one would turn huge, and up to
  // 16,777,216 the products below stay far from overflowing 64 bits.
  for (int n : {h.vertCount, h.polyCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                h.bvNodeCount, h.offMeshConCount})
    if (n < 0 || n > (1 << 24)) return false;
  if (h.maxLinkCount < 1) return false;  // Detour writes the last link's end marker
  auto count = [](int n) { return static_cast<std::size_t>(n); };
  // Each part is rounded up to 4 bytes on its own, as Detour lays them out one after another. The
  // sum must match exactly, so a tile that is too long is refused too.
  const std::size_t expected =
      align4(sizeof(dtMeshHeader)) + align4(sizeof(float) * 3 * count(h.vertCount)) +
      align4(sizeof(dtPoly) * count(h.polyCount)) + align4(sizeof(dtLink) * count(h.maxLinkCount)) +
      align4(sizeof(dtPolyDetail) * count(h.detailMeshCount)) + align4(sizeof(float) * 3 * count(h.detailVertCount)) +
      align4(4 * count(h.detailTriCount)) + align4(sizeof(dtBVNode) * count(h.bvNodeCount)) +
      align4(sizeof(dtOffMeshConnection) * count(h.offMeshConCount));
  return expected == data.size();
}

}  // namespace

void NavBakedTiles::add(const NavTileKey& key, const unsigned char* data, int size) {
  // An existing tile under the same key is replaced. A size of zero or less stores an empty
  // string, which find() reports as a tile with nothing walkable.
  tiles_[key].assign(reinterpret_cast<const char*>(data), size > 0 ? static_cast<std::size_t>(size) : 0);
}

// True means the key was baked, not that there is data: the caller must also look at out.error,
// set when the copy could not be allocated. On false, `out` is left untouched.
bool NavBakedTiles::find(const NavTileKey& key, NavTileData& out) const {
  auto it = tiles_.find(key);
  if (it == tiles_.end()) return false;
  out = NavTileData{};
  if (it->second.empty()) return true;
  auto* copy = static_cast<unsigned char*>(dtAlloc(it->second.size(), DT_ALLOC_PERM));
  if (!copy) {
    out.error = "ran out of memory";
    return true;
  }
  std::copy(it->second.begin(), it->second.end(), copy);
  out.data.reset(copy);
  out.size = static_cast<int>(it->second.size());
  return true;
}

// The map is walked in key order, so the same tiles give the same bytes whatever order they were
// added in.
std::string NavBakedTiles::serialise() const {
  std::string records;
  for (const auto& [key, data] : tiles_) {
    put(records, key.hash);
    put(records, key.minX);
    put(records, key.minZ);
    // The size is stored without the padding: a 10-byte tile records 10 and is followed by 2 zero
    // bytes, which parse() skips.
    put(records, static_cast<std::uint32_t>(data.size()));
    records += data;
    records.append(align4(data.size()) - data.size(), '\0');
  }
  std::string out(kMagic, sizeof kMagic);
  put(out, kFormat);
  put(out, static_cast<std::uint32_t>(DT_NAVMESH_VERSION));
  put(out, NavTileBuilder::kVersion);
  put(out, static_cast<std::uint32_t>(tiles_.size()));
  // Covers the records with their padding but not the header, which is why the records are put
  // together first.
  put(out, checksum(records.data(), records.size()));
  return out + records;
}

bool NavBakedTiles::parse(const std::string& bytes, std::string& error) {
  // Cleared before any check, so each refusal below leaves the store empty.
  tiles_.clear();
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    error = "not a baked tile file";
    return false;
  }
  Reader r(bytes, sizeof kMagic);
  std::uint32_t format = 0, detour = 0, builder = 0, count = 0;
  std::uint64_t sum = 0;
  // The results can be ignored: the length check above guarantees the 24 bytes these five reads
  // need. Their order must match serialise().
  r.take(format), r.take(detour), r.take(builder), r.take(count), r.take(sum);
  if (format != kFormat) {
    error = "format " + std::to_string(format) + ", this game reads " + std::to_string(kFormat);
    return false;
  }
  if (detour != DT_NAVMESH_VERSION || builder != NavTileBuilder::kVersion) {
    error = "made by another version of the tile builder";
    return false;
  }
  // The tile count lies outside this sum, so the checks below still matter: a count too high runs
  // out of bytes inside a tile, one too low leaves bytes over.
  if (checksum(bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes) != sum) {
    error = "damaged (checksum mismatch)";
    return false;
  }
  // Tiles gather in a local map and move to tiles_ only once the whole file has passed, so a bad
  // record halfway leaves none behind.
  std::map<NavTileKey, std::string> tiles;
  for (std::uint32_t i = 0; i < count; ++i) {
    NavTileKey key;
    std::uint32_t size = 0;
    std::string data;
    if (!r.take(key.hash) || !r.take(key.minX) || !r.take(key.minZ) || !r.take(size) || !r.take(size, data) ||
        !r.skip(align4(size) - size)) {
      error = "damaged (ends inside tile " + std::to_string(i) + ")";
      return false;
    }
    if (!wellFormedTile(data)) {
      error = "damaged (tile " + std::to_string(i) + " is not a navigation tile)";
      return false;
    }
    tiles[key] = std::move(data);
  }
  if (!r.done()) {
    error = "damaged (bytes after the last tile)";
    return false;
  }
  tiles_ = std::move(tiles);
  return true;
}

bool NavBakedTiles::read(const std::filesystem::path& file, std::string& error) {
  tiles_.clear();
  std::string bytes;
  switch (SmallFile::read(file, kMaxFileBytes, bytes, error)) {
    // The cleared error is how a caller tells a missing file from a refused one.
    case SmallFile::Status::Missing: error.clear(); return false;
    case SmallFile::Status::Unreadable:
    case SmallFile::Status::Unopenable: return false;
    case SmallFile::Status::Read: break;
  }
  return parse(bytes, error);
}

bool NavBakedTiles::write(const std::filesystem::path& file, std::string& error) const {
  std::error_code ec;
  // A failure here is not checked: the temporary file then cannot be opened, and the flush test
  // below reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const std::string bytes = serialise();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors of buffered writes, such as a full disk. A stream
    // that never opened fails here as well.
    if (!out.flush()) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  // Runs after the block above has closed the stream. Until this point an existing file is
  // untouched, so a failed write leaves the earlier bake in place.
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    error = "cannot rename " + temporary.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
