// The town's textures, painted in code and registered by name (loadTexture finds them):
//   "town/grain"            fine light noise; surfaces take their colour from vertices
//   "town/asphalt"          road surface grain, stones and cracks (also under grass and paint)
//   "town/paving"           square paving slabs for pavements
//   "town/facade"           four by four storeys of windows, tiling; "town/facade_glow" lights some at night
//   "town/shopfront"        one storey of shop windows and doors; "town/shopfront_glow"
//   "town/body/<name>"      car body colours (carBodies()), a few with a taxi's checker band
//   "town/wheel/<name>"     wheel rims (wheels())
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace engine {

class TownTextures {
 public:
  // Registers every texture once (later calls do nothing); each is read from its baked
  // file, or painted, when first shown.
  static void registerAll();
  // Every texture's name, and the texture of that name painted (nullptr for another name).
  static std::vector<std::string> names();
  static TextureRef paint(const std::string& name);
  // The names of the body and wheel textures, in a stable order (garage choices index them).
  static const std::vector<std::string>& carBodies();
  static const std::vector<std::string>& wheels();
};

}  // namespace engine
