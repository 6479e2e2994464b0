// A taxi without a colour list (beyond the first four, or a "TaxiValue" out of range)
// leaves the swatches as they are.
#include "menus/GarageSwatches.h"

#include "platform/engine.h"
#include "state/StoreKeys.h"

void GarageSwatches::paint() {
  const Garage* g = garage.get();
  if (!g) return;
  const auto* list = g->bodyTextures(engine::prefs().getInt(keys::TaxiValue));
  if (!list) return;
  for (std::size_t i = 0; i < Swatches.size() && i < list->size(); ++i)
    if (auto* swatch = Swatches[i].get(); swatch && (*list)[i]) swatch->sprite = (*list)[i]->name;
}
