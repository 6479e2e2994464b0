// A small hand-written scanner: plain words end at a space, quoted words at the
// closing quote, and nothing may follow a closing quote but a space.
#include "app/ScriptTokenizer.h"

namespace curbside {

Tokens tokenize(std::string_view line) {
  Tokens out;
  std::size_t i = 0, n = line.size();
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < n) {
    while (i < n && space(line[i])) ++i;
    if (i >= n) break;
    std::string word;
    if (line[i] != '"') {
      while (i < n && !space(line[i])) word += line[i++];
      out.words.push_back(std::move(word));
      continue;
    }
    ++i;  // opening quote
    bool closed = false;
    while (i < n) {
      char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        word += c;
        continue;
      }
      if (i >= n) break;
      char e = line[i++];
      switch (e) {
        case 'n': word += '\n'; break;
        case 't': word += '\t'; break;
        case '"': word += '"'; break;
        case '\\': word += '\\'; break;
        default:
          out.error = std::string("unknown escape \\") + e + " in a quoted word";
          return out;
      }
    }
    if (!closed) {
      out.error = "a quoted word is not closed";
      return out;
    }
    if (i < n && !space(line[i])) {
      out.error = "a quoted word must be followed by a space";
      return out;
    }
    out.words.push_back(std::move(word));
  }
  return out;
}

}  // namespace curbside
