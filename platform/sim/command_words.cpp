// Word-by-word reading of simulation commands (see command_words.h).
#include "platform/sim/command_words.h"

#include <cmath>

#include "platform/number_text.h"

namespace engine {

// Moves a cursor, next_, along a word list that the caller owns and must keep alive. The optional
// readers advance only when the word fits, so a caller can try several readings of the same word
// in turn.
const std::string& CommandWords::peek() const {
  static const std::string kNone;
  return atEnd() ? kNone : words_[next_];
}

std::string CommandWords::take() { return atEnd() ? std::string() : words_[next_++]; }

std::optional<std::size_t> CommandWords::takeOneOf(std::initializer_list<const char*> choices) {
  std::size_t i = 0;
  for (const char* c : choices) {
    if (!atEnd() && words_[next_] == c) {
      ++next_;
      return i;
    }
    ++i;
  }
  return std::nullopt;
}

std::optional<double> CommandWords::takeNumber() {
  if (atEnd()) return std::nullopt;
  const std::string& w = words_[next_];
  double v = 0;
  if (!readNumber(w, v, true) || !std::isfinite(v) || v < 0) return std::nullopt;
  ++next_;
  return v;
}

std::optional<double> CommandWords::takeSeconds() {
  std::size_t before = next_;
  auto v = takeNumber();
  if (v && *v > 3600) {
    // takeNumber has already moved past the word, so a value such as 3601 is put back for another
    // reader.
    next_ = before;
    return std::nullopt;
  }
  return v;
}

std::string CommandWords::expected(std::initializer_list<const char*> choices) {
  std::string out = "expected ";
  std::size_t i = 0, n = choices.size();
  for (const char* c : choices) {
    // Three choices join as "a, b or c", two as "a or b".
    if (i > 0) out += (i + 1 == n) ? " or " : ", ";
    out += c;
    ++i;
  }
  return out;
}

}  // namespace engine
