// The indices come from the store: one outside its list (an old or hand-edited save)
// leaves that material as it is.
#include "vehicle/ChangeTextures.h"

#include <string>

#include "platform/engine.h"
#include "state/StoreKeys.h"

namespace {

// Gives a pointer into the list, or null for an index outside it. The sign is tested first, since
// a negative index cast to size_t would become a huge one.
template <class T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void ChangeTextures::fields(engine::FieldVisitor& v) {
  v("TaxibodyMaterial", TaxibodyMaterial);
  v("TaxiWheelMaterial", TaxiWheelMaterial);
  v("TaxiOnebodyTexture", TaxiOnebodyTexture);
  v("TaxiTwobodyTexture", TaxiTwobodyTexture);
  v("TaxiThreebodyTexture", TaxiThreebodyTexture);
  v("TaxiFourbodyTexture", TaxiFourbodyTexture);
  v("TaxiWheelTexture", TaxiWheelTexture);
}

void ChangeTextures::onFirstFrame() {
  auto& prefs = engine::prefs();
  int n = prefs.getInt(keys::TaxiNumber);
  const std::vector<engine::TextureRef>* bodies[] = {&TaxiOnebodyTexture, &TaxiTwobodyTexture, &TaxiThreebodyTexture,
                                                     &TaxiFourbodyTexture};
  // Must come before bodies[n]: that array has four entries, so kTaxisWithLooks may not go above
  // four.
  if (n < 0 || n >= keys::kTaxisWithLooks) return;
  const auto* bodyMat = at(TaxibodyMaterial, n);
  const auto* bodyTex = at(*bodies[n], prefs.getInt(keys::TaxiNumberForBody(n)));
  // A missing body material or texture skips this step alone; the wheels below are still done.
  if (bodyMat && *bodyMat && bodyTex) (*bodyMat)->mainTexture = *bodyTex;
  const auto* wheelMat = at(TaxiWheelMaterial, n);
  // Wheel textures are one list for all taxis, unlike the bodies: n = 2 picks from
  // TaxiThreebodyTexture, but its wheels from this shared list.
  const auto* wheelTex = at(TaxiWheelTexture, prefs.getInt(keys::TaxiNumberForWheel(n)));
  if (wheelMat && *wheelMat && wheelTex) (*wheelMat)->mainTexture = *wheelTex;
}
