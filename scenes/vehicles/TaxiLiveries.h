// The four taxis of the game, shared by the garage and the game-play scene so that their
// lists agree in length and order: each taxi's stable name (its ownership key in the
// store, and the name of its objects), its own list of body colours, and the
// wheel styles all taxis share. The body and wheel materials are shared by name, so a
// colour picked in the garage shows on the game-play taxi.
#pragma once

#include <string>
#include <vector>

#include "art/car_kit.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace scenes {

constexpr int kTaxiCount = 4;

struct TaxiLivery {
  const char* key;                        // never change: saved games own taxis by this name
  const char* title;                      // what the garage shows
  std::vector<std::string> bodyTextures;  // at least six
  engine::CarKit::Style style;            // the body's shape
};

const std::vector<TaxiLivery>& taxiLiveries();
// The wheel styles every taxi may wear (at least six).
const std::vector<std::string>& wheelTextures();

// The shared materials of taxi `index` (0-based); nullptr outside the list.
engine::MaterialRef taxiBodyMaterial(int index);
engine::MaterialRef taxiWheelMaterial(int index);

// An object named `name` with ChangeTextures wired to these lists, so the colours and
// wheels picked in the garage show on the scene's taxis.
engine::SceneObject& addGarageLooks(engine::Engine& e, const std::string& name);

}  // namespace scenes
