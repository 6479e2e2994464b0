// The menus' pictures, painted in code and registered by name for Image sprites:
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

namespace scenes {

class MenuArt {
 public:
  // Paints and registers every picture once (later calls do nothing).
  static void registerAll();
};

}  // namespace scenes
