// The save folder found from the environment and the password database, by the XDG
// rules: a relative XDG_DATA_HOME is ignored, a missing or relative HOME falls back to
// the password database, and with no home at all there is no folder (never the folder
// the game was started from).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/posix/home_folders.h"

using engine::HomeFacts;

TEST(HomeFolders, FollowsTheXdgRulesAndNeverFallsBackToTheStartFolder) {
  struct Case {
    const char* name;
    HomeFacts facts;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME", {"/data", "/home/ann", ""}, "/data/curbside"},
      {"XDG_DATA_HOME without a home", {"/data", "", ""}, "/data/curbside"},
      {"HOME alone", {"", "/home/ann", "/home/other"}, "/home/ann/.local/share/curbside"},
      {"a relative XDG_DATA_HOME is ignored", {"saves", "/home/ann", ""}, "/home/ann/.local/share/curbside"},
      {"HOME unset: the password database", {"", "", "/home/ann"}, "/home/ann/.local/share/curbside"},
      {"a relative HOME: the password database", {"", ".", "/home/ann"}, "/home/ann/.local/share/curbside"},
      {"relative XDG_DATA_HOME, no HOME", {"saves", "", "/home/ann"}, "/home/ann/.local/share/curbside"},
      {"no home anywhere", {"", "", ""}, std::nullopt},
      {"no home and a relative XDG_DATA_HOME", {"saves", "", ""}, std::nullopt},
      {"only relative homes", {"", "home", "home"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(engine::saveFolderFrom(c.facts, error), c.folder);
    EXPECT_EQ(error.empty(), c.folder.has_value()) << error;
  }
}
