// Bakes the town's textures and the on-screen icons while the game is built, so the game
// reads them instead of painting them at its first load:
//   bake_textures FOLDER
// writes FOLDER/town/grain.rgba and the others, then FOLDER/contents.txt listing them
// (the build's mark that the bake is done). It runs again whenever the painters change.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/baked_textures.h"
#include "art/town_textures.h"
#include "art/ui_icons.h"

namespace {

int bake(const std::string& folder) {
  std::vector<std::pair<std::string, engine::TextureRef>> all;
  for (const std::string& name : engine::TownTextures::names())
    all.emplace_back(name, engine::TownTextures::paint(name));
  for (const std::string& name : engine::UiIcons::names()) all.emplace_back(name, engine::UiIcons::paint(name));
  std::string contents, error;
  for (const auto& [name, texture] : all) {
    if (!texture || !engine::BakedTextures::write(*texture, engine::BakedTextures::file(folder, name), error)) {
      std::fprintf(stderr, "bake_textures: %s: %s\n", name.c_str(), texture ? error.c_str() : "not painted");
      return 1;
    }
    contents += name + "\n";
  }
  std::ofstream list(std::filesystem::path(folder) / "contents.txt", std::ios::trunc);
  list << contents;
  list.close();
  if (!list) {
    std::fprintf(stderr, "bake_textures: cannot write %s/contents.txt\n", folder.c_str());
    return 1;
  }
  std::printf("bake_textures: %zu textures in %s\n", all.size(), folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake_textures FOLDER\n");
    return 2;
  }
  try {
    return bake(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake_textures: %s\n", e.what());
    return 1;
  }
}
