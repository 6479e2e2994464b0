// The menus' pictures, painted in code and registered by name for Image sprites. Painting
// them all takes a good part of a second, so tools/bake_menu_art paints them once into
// assets/textures/menu/ and the game reads those files (a few milliseconds); it paints
// a picture itself only where its file is missing.
//   "menu/background"   dusk over the town's skyline, lit windows, the road in front
//   "menu/taxi"         a taxi seen from the side (the game's emblem)
//   "menu/lock"         a padlock (white; an Image's colour tints it)
//   "menu/close"        a cross (white)
//   "menu/gear"         a cog wheel (white)
//   "menu/video"        a film frame with a play mark (white)
//   "menu/road"         a road running away to the horizon
//   "menu/flag"         a chequered finish flag
//   "menu/sponsor_one", "menu/sponsor_two"   the two promoted games' pictures
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace scenes {

class MenuArt {
 public:
  // Registers every picture once (later calls do nothing); each is read or painted when
  // first shown.
  static void registerAll();
  // The pictures' texture names ("menu/background", ...).
  static std::vector<std::string> names();
  // The picture of that name painted in code; nullptr for a name that is not one of them.
  static engine::TextureRef paint(const std::string& name);
};

}  // namespace scenes
