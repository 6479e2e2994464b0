// The taxis' names are saved-game keys: they never change between versions.
#include "scenes/vehicles/TaxiLiveries.h"

#include "art/town_textures.h"
#include "vehicle/ChangeTextures.h"

namespace scenes {

// Holds the table of the four taxis and wires its rows into the objects that wear them. A row's
// position is the taxi's index, and that index is the link between everything here: it picks the
// key from which the shared material names are built, and the list of ChangeTextures that takes
// the row's body colours. The table is built on the first call and the same one is handed out
// afterwards, so references to it stay valid.
const std::vector<TaxiLivery>& taxiLiveries() {
  static const std::vector<TaxiLivery> l = {
      {"TaxiClassic",
       "Classic",
       {"town/body/yellow_checker", "town/body/yellow", "town/body/orange_checker", "town/body/white",
        "town/body/black", "town/body/red"},
       engine::CarKit::Style::Saloon},
      {"TaxiCity",
       "City",
       {"town/body/lime_checker", "town/body/green", "town/body/yellow_checker", "town/body/silver", "town/body/blue",
        "town/body/white"},
       engine::CarKit::Style::Hatchback},
      {"TaxiVan",
       "Van",
       {"town/body/white", "town/body/yellow_checker", "town/body/blue", "town/body/silver", "town/body/red",
        "town/body/black"},
       engine::CarKit::Style::Van},
      {"TaxiSport",
       "Sport",
       {"town/body/orange_checker", "town/body/red", "town/body/black", "town/body/yellow", "town/body/blue",
        "town/body/lime_checker"},
       engine::CarKit::Style::Coupe},
  };
  return l;
}

const std::vector<std::string>& wheelTextures() { return engine::TownTextures::wheels(); }

namespace {
// The range check comes before the table is indexed, so a bad index gives nullptr. Index 1 with
// "/Body" asks for "TaxiCity/Body", the name addTaxi uses for a taxi named "TaxiCity"; a changed
// suffix would break that sharing.
engine::MaterialRef material(int index, const char* part) {
  if (index < 0 || index >= kTaxiCount) return nullptr;
  engine::TownTextures::registerAll();
  return engine::sharedMaterial(std::string(taxiLiveries()[static_cast<std::size_t>(index)].key) + part);
}
}  // namespace

// The same names TaxiPiece gives a taxi's materials ("<name>/Body", "<name>/Wheel").
engine::MaterialRef taxiBodyMaterial(int index) { return material(index, "/Body"); }
engine::MaterialRef taxiWheelMaterial(int index) { return material(index, "/Wheel"); }

engine::SceneObject& addGarageLooks(engine::Engine& e, const std::string& name) {
  auto& holder = e.create(name);
  auto& looks = holder.add<ChangeTextures>();
  // Row n of the table fills entry n here, so a larger kTaxiCount needs another list in this array
  // as well as another row.
  std::vector<engine::TextureRef>* bodies[] = {&looks.TaxiOnebodyTexture, &looks.TaxiTwobodyTexture,
                                               &looks.TaxiThreebodyTexture, &looks.TaxiFourbodyTexture};
  for (int n = 0; n < kTaxiCount; ++n) {
    looks.TaxibodyMaterial.push_back(taxiBodyMaterial(n));
    looks.TaxiWheelMaterial.push_back(taxiWheelMaterial(n));
    for (const auto& texture : taxiLiveries()[static_cast<std::size_t>(n)].bodyTextures)
      bodies[n]->push_back(engine::loadTexture(texture));
  }
  // Loaded once, outside the loop, because all taxis choose from the same wheels.
  for (const auto& texture : wheelTextures()) looks.TaxiWheelTexture.push_back(engine::loadTexture(texture));
  return holder;
}

}  // namespace scenes
