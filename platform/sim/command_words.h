// Reads the words of a simulation command ("ads load error no-fill 2") one at a time,
// and builds the one-line JSON answers the script protocol prints.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class CommandWords {
 public:
  explicit CommandWords(const std::vector<std::string>& words) : words_(words) {}

  bool atEnd() const { return next_ >= words_.size(); }
  // The next word without taking it; empty at the end.
  const std::string& peek() const;
  std::string take();
  // Takes the next word if it is one of `choices`; returns its index in `choices`.
  std::optional<std::size_t> takeOneOf(std::initializer_list<const char*> choices);
  // Takes the next word if it is a number of seconds (0 to 3600).
  std::optional<double> takeSeconds();
  // Takes the next word if it is a plain, non-negative decimal number ("2", "0.25").
  std::optional<double> takeNumber();

  // "expected ok, error or empty" from a list of choices.
  static std::string expected(std::initializer_list<const char*> choices);

  static nlohmann::json ok() { return {{"ok", true}}; }
  static nlohmann::json failure(const std::string& message) { return {{"ok", false}, {"error", message}}; }

 private:
  const std::vector<std::string>& words_;
  std::size_t next_ = 0;
};

}  // namespace engine
