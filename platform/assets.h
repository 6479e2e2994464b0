// Where the game's data files live: $CURBSIDE_ASSETS, else the assets folder beside the
// executable (an installed game) or in one of the two folders above it (a build tree, whose
// top holds a link to the project's assets), else ./assets of the working folder.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

std::filesystem::path assetPath(const std::string& relative);

// The bytes of the data file at `relative` (a regular file of at most 64 MB); false and
// `error` set when it is missing or cannot be read.
bool readAssetFile(const std::string& relative, std::string& bytes, std::string& error);

}  // namespace engine
