// Paints the menus' pictures once and writes them as PNG files, so the game reads them
// instead of painting them at every start (tests/scenes/menu_art_test.cpp holds the
// files equal to what painting gives). Run it again after changing a picture:
//   bake_menu_art assets/textures
// writes assets/textures/menu/background.png and the others.
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "scenes/menus/MenuArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake_menu_art TEXTURE_FOLDER (the game's is assets/textures)\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  for (const std::string& name : scenes::MenuArt::names()) {
    engine::TextureRef t = scenes::MenuArt::paint(name);
    std::filesystem::path file = folder / name;
    file += ".png";
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!t || !stbi_write_png(file.string().c_str(), t->width, t->height, 4, t->pixels.data(), t->width * 4)) {
      std::fprintf(stderr, "bake_menu_art: cannot write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  return 0;
}
