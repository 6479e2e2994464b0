// The device as a POSIX system offers it, for the headless runner (and the window's save
// folder): addresses go to xdg-open, data files are read from the assets folder
// (platform/assets.h), the save folder follows the XDG rules (home_folders.h), and the
// language comes from the locale variables.
#pragma once

#include "platform/device.h"

namespace engine {

class PosixDevice : public Device {
 public:
  bool openUrl(const std::string& url) override;
  bool readAsset(const std::string& relative, std::string& bytes, std::string& error) override;
  std::optional<std::string> saveFolder(std::string& error) override;
  std::string locale() override;
};

// The language tag of a POSIX locale name ("fr_CA.UTF-8@euro" is "fr-CA"); empty for
// none, "C" and "POSIX".
std::string languageTagOf(const std::string& localeName);

}  // namespace engine
