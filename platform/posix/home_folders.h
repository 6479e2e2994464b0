// Where the saved game lives when the command line names no folder, by the XDG base
// directory rules: $XDG_DATA_HOME/curbside when XDG_DATA_HOME is an absolute path (a
// relative one is ignored, as the rules ask), else <home>/.local/share/curbside. The home
// is $HOME when that is an absolute path, else the user's home in the password database.
// With neither there is no folder: the game says why and does not start, rather than
// scatter a save wherever it happened to be started from.
#pragma once

#include <optional>
#include <string>

namespace engine {

// What the folder is worked out from (empty strings for what is unset).
struct HomeFacts {
  std::string xdgDataHome;  // $XDG_DATA_HOME
  std::string home;         // $HOME
  std::string passwdHome;   // the home folder of this user in the password database
};

// The save folder for `facts`; nullopt and `error` set when there is none.
std::optional<std::string> saveFolderFrom(const HomeFacts& facts, std::string& error);

// The facts of this process: its environment and its user's entry in the password
// database (looked up only when $HOME is not usable).
HomeFacts homeFactsOfThisProcess();

}  // namespace engine
