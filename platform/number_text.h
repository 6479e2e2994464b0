// Floating-point numbers as text and back, the shortest text that reads back as the same
// number ("2.5", "0.1"), and strict reading (the whole text is the number). std::to_chars
// and std::from_chars do this where the standard library has them for floating point; the
// browser build's library does not, and there the C functions do it, with the same results
// for every number the game writes.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// The C functions' way, used where the library lacks floating-point to_chars/from_chars
// (and checked against them where it has them).
namespace portable {

template <typename T>
T readC(const char* text, char** end) {
  if constexpr (sizeof(T) == sizeof(float)) return std::strtof(text, end);
  else return std::strtod(text, end);
}

// As to_chars: the fewest significant digits that read back, written plainly or with an
// exponent, whichever is shorter (plainly when they tie): "60", "0.1", "1e+06".
template <typename T>
std::string shortestText(T v) {
  char sci[64], plain[400];
  const double d = static_cast<double>(v);
  if (!std::isfinite(v)) {
    std::snprintf(sci, sizeof sci, "%g", d);
    return sci;
  }
  constexpr int kMost = sizeof(T) == sizeof(float) ? 9 : 17;  // digits that always read back
  int digits = 1;
  for (; digits < kMost; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, d);
    if (readC<T>(sci, nullptr) == v) break;
  }
  std::snprintf(sci, sizeof sci, "%.*e", digits - 1, d);
  const char* e = std::strchr(sci, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  std::snprintf(plain, sizeof plain, "%.*f", std::max(0, digits - 1 - exponent), d);
  return std::strlen(plain) <= std::strlen(sci) ? plain : sci;
}

template <typename T>
bool readNumber(std::string_view text, T& value, bool fixedOnly = false) {
  // What from_chars refuses and strtod takes: leading blanks, a plus sign, hexadecimal.
  if (text.empty() || text.front() == ' ' || text.front() == '+' || text.find_first_of("xX\t\n") != text.npos)
    return false;
  if (fixedOnly && text.find_first_of("eE") != text.npos) return false;
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  T v = readC<T>(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return false;  // too large, or too small for any but zero
  value = v;
  return true;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

template <typename T>
std::string shortestText(T v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// `fixedOnly`: plain decimals, no exponent ("1e3" is refused).
template <typename T>
bool readNumber(std::string_view text, T& value, bool fixedOnly = false) {
  if (text.empty()) return false;
  auto format = fixedOnly ? std::chars_format::fixed : std::chars_format::general;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  return ec == std::errc() && end == text.data() + text.size();
}

#else

template <typename T>
std::string shortestText(T v) {
  return portable::shortestText(v);
}

template <typename T>
bool readNumber(std::string_view text, T& value, bool fixedOnly = false) {
  return portable::readNumber(text, value, fixedOnly);
}

#endif

}  // namespace engine
