// The indices come from the store: one outside its list (an old or hand-edited save)
// leaves that material as it is.
#include "vehicle/ChangeTextures.h"

#include <string>

#include "platform/engine.h"
#include "state/StoreKeys.h"

namespace {

// Gives a pointer into the list itself, or null when the index is outside it: with three entries,
// 2 gives the last, while 3 and -1 give null. The sign is tested first because a negative number
// cast to size_t would turn into a huge one.
template <class T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// An empty slot becomes an empty name, so the names keep the positions of their textures.
std::vector<std::string> names(const std::vector<engine::TextureRef>& list) {
  std::vector<std::string> out;
  for (auto& t : list) out.push_back(t ? t->name : "");
  return out;
}

}  // namespace

// The visitor gets temporary lists of names, so nothing it writes to them reaches the materials or
// textures.
void ChangeTextures::fields(engine::FieldVisitor& v) {
  std::vector<std::string> body, wheel;
  for (auto& m : TaxibodyMaterial) body.push_back(m ? m->name : "");
  for (auto& m : TaxiWheelMaterial) wheel.push_back(m ? m->name : "");
  auto one = names(TaxiOnebodyTexture), two = names(TaxiTwobodyTexture), three = names(TaxiThreebodyTexture),
       four = names(TaxiFourbodyTexture), wheels = names(TaxiWheelTexture);
  v("TaxibodyMaterial", body);
  v("TaxiWheelMaterial", wheel);
  v("TaxiOnebodyTexture", one);
  v("TaxiTwobodyTexture", two);
  v("TaxiThreebodyTexture", three);
  v("TaxiFourbodyTexture", four);
  v("TaxiWheelTexture", wheels);
}

void ChangeTextures::onFirstFrame() {
  auto& prefs = engine::prefs();
  int n = prefs.getInt(keys::TaxiNumber);
  const std::vector<engine::TextureRef>* bodies[] = {&TaxiOnebodyTexture, &TaxiTwobodyTexture, &TaxiThreebodyTexture,
                                                     &TaxiFourbodyTexture};
  // This must come before bodies[n], a plain array of four without a bounds check.
  if (n < 0 || n >= keys::kTaxisWithLooks) return;
  const auto* bodyMat = at(TaxibodyMaterial, n);
  const auto* bodyTex = at(*bodies[n], prefs.getInt(keys::TaxiNumberForBody(n)));
  if (bodyMat && *bodyMat && bodyTex) (*bodyMat)->mainTexture = *bodyTex;
  // Independent of the body: a bad body index still lets the wheels change. One wheel list serves
  // every taxi.
  const auto* wheelMat = at(TaxiWheelMaterial, n);
  const auto* wheelTex = at(TaxiWheelTexture, prefs.getInt(keys::TaxiNumberForWheel(n)));
  if (wheelMat && *wheelMat && wheelTex) (*wheelMat)->mainTexture = *wheelTex;
}
