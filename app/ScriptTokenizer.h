// Splits one line of a script into words. Words are separated by spaces; a word in
// double quotes may hold spaces and the escapes \" \\ \n \t.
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

}  // namespace curbside
