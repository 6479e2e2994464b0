// The device as SDL offers it to the windowed game: SDL_OpenURL for web addresses,
// SDL_RWFromFile for data files, SDL's preferred locales for the language. The save folder
// stays where players have it (the XDG rules of the POSIX device), which SDL's own
// preference path does not follow.
#pragma once

#include "platform/posix/posix_device.h"

namespace engine {

class SdlDevice : public PosixDevice {
 public:
  bool openUrl(const std::string& url) override;
  bool readAsset(const std::string& relative, std::string& bytes, std::string& error) override;
  std::string locale() override;
};

}  // namespace engine
