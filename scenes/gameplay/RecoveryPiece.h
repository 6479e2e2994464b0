// The way out for a stuck or overturned taxi on the game-play screen: the recover
// button on the HUD ("RecoverBtn", hidden until the taxi needs it) and the TaxiRecovery
// behaviour that shows it and puts the taxi back on the town's lanes.
#pragma once

#include "platform/engine.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

// Under `hudPanel` (the HUD, so it goes away with it at stops and in panels), with the
// driving lanes of `roads`.
void addTaxiRecovery(engine::Engine& e, engine::SceneObject& hudPanel, const town::Roads& roads);

}  // namespace scenes
