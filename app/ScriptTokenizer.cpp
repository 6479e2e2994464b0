// A small hand-written scanner: plain words end at a space, quoted words at the
// closing quote, and nothing may follow a closing quote but a space. A line that is not
// valid UTF-8 is refused whole before any word is taken from it, so no stray byte ever
// reaches a command, the store or an answer.
#include "app/ScriptTokenizer.h"

#include <cstdio>

namespace curbside {

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  auto continuation = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;  // the allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    if (b == 0xE0) min2 = 0xA0;  // no overlong forms
    if (b == 0xED) max2 = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    if (b == 0xF0) min2 = 0x90;
    if (b == 0xF4) max2 = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + 1 >= s.size() || byte(i + 1) < min2 || byte(i + 1) > max2) return 0;
  for (std::size_t k = i + 2; k < i + length; ++k)
    if (!continuation(k)) return 0;
  return length;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = utf8SequenceLength(s, i);
    if (n == 0) return i;
    i += n;
  }
  return std::nullopt;
}

Tokens tokenize(std::string_view line) {
  Tokens out;
  if (auto bad = firstInvalidUtf8(line)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(line[*bad]));
    out.error = "the line is not valid UTF-8 (byte " + std::to_string(*bad + 1) + " is " + hex + "); nothing was done";
    return out;
  }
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
      char e = line[i];
      switch (e) {
        case 'n': word += '\n'; break;
        case 't': word += '\t'; break;
        case '"': word += '"'; break;
        case '\\': word += '\\'; break;
        default:
          // The whole character, however many bytes it takes, goes into the message.
          out.error =
              "unknown escape \\" + std::string(line.substr(i, utf8SequenceLength(line, i))) + " in a quoted word";
          return out;
      }
      ++i;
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
