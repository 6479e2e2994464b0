// A list index read from the store ("TaxiNumber", "currentVehicle", ...). The store is
// outside data: an old or hand-edited save may hold an index the scene's list does not
// have. Then the step that would use it does nothing and says so in one error line.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The index stored under `key` if a list of `size` has it; otherwise nothing, after one
// error line that names `place` (the class that wanted it), the key and the value.
std::optional<std::size_t> storedIndex(std::string_view key, std::size_t size, std::string_view place);
