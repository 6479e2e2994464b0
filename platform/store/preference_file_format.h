// The preference file's text format, one entry per line so a player or a developer can read it:
//
//   curbside-preferences 1
//   i "TotalCoins" 300
//   f "MySoundValue" 0.75
//   crc32 1c291ca3
//
// The first line is the magic word and the format version; the last line is the CRC-32 of
// every byte before it, so a truncated, damaged or foreign file never validates. Keys are
// quoted with backslash escapes (\\ \" \n \t \r \xHH for other control bytes; bytes from 0x80
// up, i.e. UTF-8, stay as they are), so every byte string round-trips. Floats are written in
// the shortest decimal form that reads back to the same bits (NaN keeps only its sign).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/preferences.h"

namespace engine {

class PreferenceFileFormat {
 public:
  using Entry = std::pair<std::string, PreferenceValue>;

  struct Decoded {
    std::vector<Entry> entries;
    std::string error;  // why the text is not a valid preference file; empty when it is
    bool valid() const { return error.empty(); }
  };

  // Entries are written in the order given.
  static std::string encode(const std::vector<std::pair<std::string_view, PreferenceValue>>& entries);
  static Decoded decode(std::string_view text);

  static constexpr std::string_view kMagic = "curbside-preferences";
  static constexpr int kVersion = 1;
};

}  // namespace engine
