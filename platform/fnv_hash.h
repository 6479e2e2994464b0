// A small 64-bit hash for noticing that something changed between two looks at it (a
// frame's picture, a navigation tile's input). Not for anything an attacker chooses.
#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

// FNV-1a over words: fast, and a chance miss is one in 2^64.
struct FnvHash {
  std::uint64_t value = 0xcbf29ce484222325ull;
  void word(std::uint64_t w) { value = (value ^ w) * 0x100000001b3ull; }
  // A float by its bits: -0 and 0 differ, and a NaN equals itself.
  void number(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    word(bits);
  }
  void number(int i) { word(static_cast<std::uint32_t>(i)); }
};

}  // namespace engine
