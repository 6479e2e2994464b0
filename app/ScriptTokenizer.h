// Splits one line of a script into words. Words are separated by spaces; a word in
// double quotes may hold spaces and the escapes \" \\ \n \t. A line must be valid UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curbside {

struct Tokens {
  std::vector<std::string> words;
  std::string error;  // empty when the line was well formed
};

Tokens tokenize(std::string_view line);

// The number of bytes of the well-formed UTF-8 character starting at s[i] (i < s.size()),
// or 0 when the bytes there are not one (overlong forms and surrogates included).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);
// Where the first byte that is not part of a well-formed character sits, if any.
std::optional<std::size_t> firstInvalidUtf8(std::string_view s);

}  // namespace curbside
