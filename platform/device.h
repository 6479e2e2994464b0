// What the game asks of the device it runs on: opening a web address in the user's browser,
// reading one of its data files, where its saved game lives, and the user's language.
//
// An interface: the runner registers the backend's (the window's, the browser's, or the
// headless runner's POSIX one) as the engine's service, and nothing above the backends
// calls the system for these.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace engine {

class Device {
 public:
  virtual ~Device() = default;
  // Hands an http(s) address to the user's browser as it is, never through a shell; false
  // when it is not such an address or nothing could take it.
  virtual bool openUrl(const std::string& url) = 0;
  // The bytes of the data file at `relative` under the assets folder; false and `error`
  // set when it cannot be read.
  virtual bool readAsset(const std::string& relative, std::string& bytes, std::string& error) = 0;
  // The folder the saved game lives in; nullopt and `error` set when the device has none.
  virtual std::optional<std::string> saveFolder(std::string& error) = 0;
  // The user's language as a tag ("en", "fr-CA"); empty when the device names none.
  virtual std::string locale() = 0;
};

// The device this engine runs on (the service the application registered), or nullptr.
inline Device* device(Engine& engine) { return engine.service<Device>(); }

}  // namespace engine
