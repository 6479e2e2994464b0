// Where the game's data files live: $CURBSIDE_ASSETS, else the assets folder installed
// beside the executable, else the source tree's assets folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

std::filesystem::path assetPath(const std::string& relative);

}  // namespace engine
