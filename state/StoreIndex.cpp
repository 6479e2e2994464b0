// The value is compared as a wide number, so a negative index can never pass as a large one.
#include "state/StoreIndex.h"

#include <string>

#include "platform/engine.h"

std::optional<std::size_t> storedIndex(std::string_view key, std::size_t size, std::string_view place) {
  int i = engine::prefs().getInt(key);
  if (i >= 0 && static_cast<std::size_t>(i) < size) return static_cast<std::size_t>(i);
  engine::log().error(std::string(place) + ": the stored \"" + std::string(key) + "\" " + std::to_string(i) +
                      " names none of the " + std::to_string(size) + " entries; the step does nothing");
  return std::nullopt;
}
