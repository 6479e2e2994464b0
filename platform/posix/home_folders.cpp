// The save folder's lookup (see home_folders.h).
#include "platform/posix/home_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

// Empty counts as not absolute, so an unset variable and a relative path are passed over alike.
bool absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string variable(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

std::optional<std::string> saveFolderFrom(const HomeFacts& facts, std::string& error) {
  if (absolute(facts.xdgDataHome)) return facts.xdgDataHome + "/curbside";
  // The password database's home is taken here unchecked, so the next line tests whichever home
  // was picked.
  const std::string& home = absolute(facts.home) ? facts.home : facts.passwdHome;
  if (absolute(home)) return home + "/.local/share/curbside";
  error =
      "cannot tell where to keep the saved game: HOME is not set to a folder, this user has no home "
      "folder in the password database, and XDG_DATA_HOME is not set to one either (give one with --data-dir)";
  return std::nullopt;
}

HomeFacts homeFactsOfThisProcess() {
  HomeFacts facts{variable("XDG_DATA_HOME"), variable("HOME"), ""};
  // getpwuid returns null for a user without an entry. passwdHome then stays empty, and with both
  // variables unusable saveFolderFrom ends in its error.
  if (!absolute(facts.xdgDataHome) && !absolute(facts.home))
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) facts.passwdHome = user->pw_dir;
  return facts;
}

}  // namespace engine
