// CRC-32 (the common IEEE polynomial, reflected, as zlib and PNG use it): the checksum that
// tells a preference file we wrote apart from a truncated, damaged or foreign one.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

std::uint32_t crc32(std::string_view bytes);

}  // namespace engine
