// Repeatable pseudo-random numbers for art made in code: the same (seed, k) always
// gives the same value in 0..1, so a town looks the same on every run.
#pragma once

#include <cstdint>

namespace engine {

inline float scatter(int seed, int k, int j = 0) {
  std::uint32_t h = static_cast<std::uint32_t>(seed) * 374761393u + static_cast<std::uint32_t>(k) * 668265263u +
                    static_cast<std::uint32_t>(j) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace engine
