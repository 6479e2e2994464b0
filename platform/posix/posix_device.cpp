// The POSIX device: a spawned opener, plain file reads, the XDG save folder.
#include "platform/posix/posix_device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "platform/assets.h"
#include "platform/posix/home_folders.h"
#include "platform/web_address.h"

extern char** environ;

namespace engine {

bool PosixDevice::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
  // The address is one argument of the opener; no shell ever sees it.
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap the opener when it is done
  return true;
}

bool PosixDevice::readAsset(const std::string& relative, std::string& bytes, std::string& error) {
  return readAssetFile(relative, bytes, error);
}

std::optional<std::string> PosixDevice::saveFolder(std::string& error) {
  return saveFolderFrom(homeFactsOfThisProcess(), error);
}

std::string languageTagOf(const std::string& localeName) {
  std::string name = localeName.substr(0, localeName.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return "";
  for (char& c : name)
    if (c == '_') c = '-';
  return name;
}

std::string PosixDevice::locale() {
  // The variables in the order the C library reads them for messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(variable); v && *v) return languageTagOf(v);
  return "";
}

}  // namespace engine
