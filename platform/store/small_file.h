// Reading a whole small file that something outside the game may have put in its place:
// the type is checked before anything is read and the open never waits (a FIFO or a
// device under the name is refused at once), and the size is capped on the way in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class SmallFile {
 public:
  enum class Status { Missing, Read, Unreadable };
  // Reads `file` into `contents` if it is a regular file (through links) of at most
  // `maxBytes`. Unreadable covers a directory, FIFO, socket or device, an I/O error and a
  // file over the size; `error` then says which ("not a regular file (a FIFO)",
  // "file too large").
  static Status read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents,
                     std::string& error);
};

}  // namespace engine
