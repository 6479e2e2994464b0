// Paging wraps round at both ends. Ownership is stored under each taxi object's name
// (non-zero: owned); the first taxi is owned by definition. Slot keys carry no taxi
// index, so a bought slot is bought for every taxi; the texture chosen is per taxi.
#include "menus/Garage.h"

#include <string>

#include "ads/MyAdmobAds_Manager.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "state/AdKinds.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"

namespace {

// Bounds-checked lookup that gives null instead of reading outside the list. The pointer leads
// into the list itself, so it holds only until the list is resized.
template <class T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* object = o.get()) object->setActive(on);
}

}  // namespace

void Garage::fields(engine::FieldVisitor& v) {
  v("TaxiArray", TaxiArray);
  v("ColorChangePannel", ColorChangePannel);
  v("WheelChangePannel", WheelChangePannel);
  v("BuyBtn", BuyBtn);
  v("TaxiPrice", TaxiPrice);
  v("SelectBtn", SelectBtn);
  v("WatchVideoBtn", WatchVideoBtn);
  v("TaxiPriceText", TaxiPriceText);
  v("TaxibodyMaterial", TaxibodyMaterial);
  v("TaxiWheelMaterial", TaxiWheelMaterial);
  v("TaxiOnebodyTexture", TaxiOnebodyTexture);
  v("TaxiTwobodyTexture", TaxiTwobodyTexture);
  v("TaxiThreebodyTexture", TaxiThreebodyTexture);
  v("TaxiFourbodyTexture", TaxiFourbodyTexture);
  v("TaxiWheelTexture", TaxiWheelTexture);
  v("MyColorLock", MyColorLock);
  v("MyWheelLock", MyWheelLock);
  v("TotalCoins", TotalCoins);
  v("GetFreeCoinsPannel", GetFreeCoinsPannel);
}

void Garage::operations(engine::Operations<Garage>& o) {
  using G = Garage;
  o("LeftBtnFuntion", &G::LeftBtnFuntion)("RightBtnFunction", &G::RightBtnFunction)(
      "BuyBtnFunction", &G::BuyBtnFunction)("SelectTaxiBtnFuntion", &G::SelectTaxiBtnFuntion)(
      "BackBtnFunction", &G::BackBtnFunction)("ChangeColorMainBtnFunction", &G::ChangeColorMainBtnFunction)(
      "ChangeWheelMainBtnFunction", &G::ChangeWheelMainBtnFunction)("BuyColorBtnFunction", &G::BuyColorBtnFunction)(
      "BuyWheelBtnFunction", &G::BuyWheelBtnFunction)("ChangeColorBtnFunction", &G::ChangeColorBtnFunction)(
      "ChangeWheelBtnFunction", &G::ChangeWheelBtnFunction)("GetFreeCoinsShowPannel", &G::GetFreeCoinsShowPannel)(
      "GetFreeCoinsBtn", &G::GetFreeCoinsBtn)("GetFreeCoinsHidePannel", &G::GetFreeCoinsHidePannel);
}

// Null means either an index outside the array or an entry that resolves to nothing; callers treat
// both as no taxi.
engine::SceneObject* Garage::taxi(int index) const {
  const auto* ref = at(TaxiArray, index);
  return ref ? ref->get() : nullptr;
}

// Each of the first four taxis has a body texture list of its own. Any other index gives null,
// which makes ChangeColorBtnFunction stop before it changes anything.
const std::vector<engine::TextureRef>* Garage::bodyTextures(int k) const {
  switch (k) {
    case 0: return &TaxiOnebodyTexture;
    case 1: return &TaxiTwobodyTexture;
    case 2: return &TaxiThreebodyTexture;
    case 3: return &TaxiFourbodyTexture;
    default: return nullptr;
  }
}

// ---- Showing and owning taxis ----

void Garage::onFirstFrame() {
  instances::replaceOlder(G_Instance, *this);
  auto& prefs = engine::prefs();
  // TaxiValue is the taxi on show and TaxiNumber the one selected. Copying one to the other makes
  // the garage open on the selected taxi, wherever paging ended last time.
  prefs.setInt(keys::TaxiValue, prefs.getInt(keys::TaxiNumber));
  if (auto* shown = taxi(prefs.getInt(keys::TaxiValue))) shown->setActive(true);
  LockSystem();
}

// The balance is read again every frame, so the purchase handlers need not update the text
// themselves.
void Garage::onFrame() {
  if (auto* t = TotalCoins.get()) t->text = std::to_string(Wallet().coins());
}

// Brings the select button, buy button and price into line with the taxi on show. The first taxi
// is marked owned before ownership is read, so even an empty store offers it for selection. The
// price grows with the index: taxi 2 costs 2 * kTaxiPriceStep.
void Garage::LockSystem() {
  auto& prefs = engine::prefs();
  if (auto* first = taxi(0)) prefs.setInt(first->name(), 1);
  int v = prefs.getInt(keys::TaxiValue);
  engine::SceneObject* shown = taxi(v);
  if (!shown) return;
  bool owned = prefs.getInt(shown->name()) != 0;
  setActive(SelectBtn, owned);
  setActive(BuyBtn, !owned);
  setActive(TaxiPrice, !owned);
  if (!owned)
    if (auto* price = TaxiPriceText.get()) price->text = std::to_string(v * kTaxiPriceStep);
}

// Hides the taxis but leaves TaxiValue alone, so paging has to call page afterwards to bring one
// back.
void Garage::disable_all() {
  for (auto& t : TaxiArray)
    if (auto* o = t.get()) o->setActive(false);
}

// The new index has to be stored before LockSystem runs, since that reads TaxiValue from the store
// and not from an argument. Both panels close, so neither stays open over a different taxi.
void Garage::page(int next) {
  engine::prefs().setInt(keys::TaxiValue, next);
  if (auto* shown = taxi(next)) shown->setActive(true);
  LockSystem();
  setActive(ColorChangePannel, false);
  setActive(WheelChangePannel, false);
}

void Garage::RightBtnFunction() {
  int n = static_cast<int>(TaxiArray.size());
  int v = engine::prefs().getInt(keys::TaxiValue);
  disable_all();
  // With four taxis, 2 goes to 3 and 3 goes to 0.
  page(v < n - 1 ? v + 1 : 0);
}

void Garage::LeftBtnFuntion() {
  int n = static_cast<int>(TaxiArray.size());
  int v = engine::prefs().getInt(keys::TaxiValue);
  disable_all();
  // With four taxis, 0 goes to 3. An empty array stores -1, for which taxi() gives null, so
  // nothing is shown.
  page(v >= 1 ? v - 1 : n - 1);
}

void Garage::BuyBtnFunction() {
  auto& prefs = engine::prefs();
  int v = prefs.getInt(keys::TaxiValue);
  engine::SceneObject* shown = taxi(v);
  if (!shown) return;
  // Payment comes first and ownership is written only when it succeeds, so a refused purchase
  // leaves the taxi locked and the buttons as they were.
  if (!Wallet(prefs).spendCoins(v * kTaxiPriceStep)) {
    notEnoughMoney();
    return;
  }
  prefs.setInt(shown->name(), 1);
  // The same state LockSystem gives an owned taxi, set directly because the taxi on show has not
  // changed.
  setActive(SelectBtn, true);
  setActive(TaxiPrice, false);
  setActive(BuyBtn, false);
}

// Makes the taxi on show the selected one and leaves the garage. Ownership is not tested here: it
// rests on LockSystem showing SelectBtn only for an owned taxi.
void Garage::SelectTaxiBtnFuntion() {
  auto& prefs = engine::prefs();
  int v = prefs.getInt(keys::TaxiValue);
  if (!taxi(v)) return;
  prefs.setInt(keys::TaxiNumber, v);
  disable_all();
  LockSystem();
  object().engine().loadScene("LevelModes");
}

void Garage::BackBtnFunction() { object().engine().loadScene("MainMenu"); }

// ---- Colours and wheels ----

void Garage::refreshMarkers(SlotKey key, const std::vector<engine::Ref<engine::SceneObject>>& markers) {
  // Marker i stands for slot i, so buying slot 2 hides markers[2]. Markers are only ever hidden
  // here, never shown again.
  auto& prefs = engine::prefs();
  for (std::size_t i = 0; i < markers.size(); ++i)
    if (prefs.getInt(key(static_cast<int>(i))) == kSlotBought) setActive(markers[i], false);
}

void Garage::ColorLockSystemFunction() { refreshMarkers(keys::ColorLock, MyColorLock); }
void Garage::WheelLockSystemFunction() { refreshMarkers(keys::WheelLock, MyWheelLock); }

// A second press closes the panel again. The wheel panel is closed either way, so the two are not
// left open together.
void Garage::ChangeColorMainBtnFunction() {
  if (auto* panel = ColorChangePannel.get()) panel->setActive(!panel->activeSelf());
  ColorLockSystemFunction();
  setActive(WheelChangePannel, false);
}

void Garage::ChangeWheelMainBtnFunction() {
  if (auto* panel = WheelChangePannel.get()) panel->setActive(!panel->activeSelf());
  WheelLockSystemFunction();
  setActive(ColorChangePannel, false);
}

// The slot is checked before any coins are spent, so a button with a wrong number costs nothing.
// The test is on the list's length: a slot whose marker is unset can still be bought.
void Garage::buySlot(SlotKey key, int slot, const std::vector<engine::Ref<engine::SceneObject>>& markers) {
  if (!at(markers, slot)) return;  // no such slot in this garage
  auto& prefs = engine::prefs();
  if (Wallet(prefs).spendCoins(kSlotPrice)) prefs.setInt(key(slot), kSlotBought);
  else notEnoughMoney();
  refreshMarkers(key, markers);
}

void Garage::BuyColorBtnFunction(int ColorNumber) { buySlot(keys::ColorLock, ColorNumber, MyColorLock); }
void Garage::BuyWheelBtnFunction(int Wheelnumber) { buySlot(keys::WheelLock, Wheelnumber, MyWheelLock); }

// The taxi on show picks both the material and the list that TextureNumber indexes, so the same
// number can mean different textures on different taxis. Everything is looked up before the first
// change, and a failed lookup leaves the material, panel and stored choice alone.
void Garage::ChangeColorBtnFunction(int TextureNumber) {
  auto& prefs = engine::prefs();
  int k = prefs.getInt(keys::TaxiValue);
  const auto* list = bodyTextures(k);
  const auto* material = at(TaxibodyMaterial, k);
  const auto* texture = list ? at(*list, TextureNumber) : nullptr;
  // Two tests on the material: the first for an index outside the list, the second for an entry
  // that is empty.
  if (!material || !*material || !texture) return;
  (*material)->mainTexture = *texture;
  setActive(ColorChangePannel, false);
  prefs.setInt(keys::TaxiNumberForBody(k), TextureNumber);
}

void Garage::ChangeWheelBtnFunction(int TextureNum) {
  auto& prefs = engine::prefs();
  int k = prefs.getInt(keys::TaxiValue);
  if (k < 0 || k >= keys::kTaxisWithLooks) return;  // only the first four taxis have wheel choices
  const auto* material = at(TaxiWheelMaterial, k);
  // Unlike the body textures, the wheel textures are one list shared by the taxis; only the
  // material and the stored choice belong to the taxi.
  const auto* texture = at(TaxiWheelTexture, TextureNum);
  if (!material || !*material || !texture) return;
  (*material)->mainTexture = *texture;
  setActive(WheelChangePannel, false);
  prefs.setInt(keys::TaxiNumberForWheel(k), TextureNum);
}

// ---- Free coins ----

void Garage::GetFreeCoinsShowPannel() { setActive(GetFreeCoinsPannel, true); }

// The button's animator is switched along with it, so it runs only while the button takes taps. A
// button without an animator is fine.
void Garage::setWatchButton(bool available) {
  auto* button = WatchVideoBtn.get();
  if (!button) return;
  button->interactable = available;
  if (auto* animator = button->object().get<engine::Animator>()) animator->setEnabled(available);
}

// The button goes off first, so a second tap cannot ask for another video while this one is
// pending. The reward kind is stored before the request, so it is in place however soon the ad
// answers.
void Garage::GetFreeCoinsBtn() {
  setWatchButton(false);
  storeKind(RewardKind::GarageFreeCoins);
  if (auto* ads = MyAdmobAds_Manager::Instance.get()) ads->RequestRewardedVideo();
}

void Garage::notEnoughMoney() { engine::log().info("Not Enough Money"); }

// Closing the panel is what turns the watch button back on after GetFreeCoinsBtn switched it off.
void Garage::GetFreeCoinsHidePannel() {
  setWatchButton(true);
  setActive(GetFreeCoinsPannel, false);
}
