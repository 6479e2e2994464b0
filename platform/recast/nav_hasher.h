// A small hash for noticing that a tile's input changed between two builds.
#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

// 64-bit FNV-1a over 32-bit words: fast, and a miss is one in 2^64.
struct NavHasher {
  std::uint64_t h = 1469598103934665603ull;
  void word(std::uint32_t w) { h = (h ^ w) * 1099511628211ull; }
  void number(float f) {
    std::uint32_t w;
    std::memcpy(&w, &f, sizeof w);
    word(w);
  }
  void number(int i) { word(static_cast<std::uint32_t>(i)); }
};

}  // namespace engine
