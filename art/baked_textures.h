// Textures painted in code, baked once while the game is built (tools/bake_textures
// writes them into the build's baked folder) and read back when shown: reading a file
// takes a fraction of the painting. The game's copy is a source texture (its file is
// checked when the texture is first asked for, its pixels read by the window's upload).
// A texture whose file is missing is painted; one whose file is damaged or of another
// size says so in the error log and is painted.
//
// A baked file is an 8-byte mark, the width and the height (4 bytes each, little
// endian), then the RGBA pixels, rows from the top.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render.h"

namespace engine {

class BakedTextures {
 public:
  // Where the game reads baked textures; empty where the build baked none.
  static const char* const kFolder;

  // Registers `name` (width x height) to be read from its baked file in `folder` when
  // first shown, or painted by `paint`. `repeat` is set on what is read.
  static void registerPainter(const std::string& name, int width, int height, bool repeat,
                              std::function<TextureRef()> paint, const std::string& folder = kFolder);
  // The file of `name` in `folder` ("town/grain" -> FOLDER/town/grain.rgba).
  static std::string file(const std::string& folder, const std::string& name);
  // The baked texture from `path`, which must be width x height; nullptr with the
  // reason in `error` (empty when the file is simply not there).
  static std::shared_ptr<Texture> read(const std::string& path, const std::string& name, int width, int height,
                                       std::string& error);
  // The same checks on the file, which becomes the source of the texture returned.
  static std::shared_ptr<Texture> open(const std::string& path, const std::string& name, int width, int height,
                                       std::string& error);
  // Writes `texture` to `path`, making its folder; false with the reason in `error`.
  static bool write(const Texture& texture, const std::string& path, std::string& error);
};

}  // namespace engine
