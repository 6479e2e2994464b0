// Every handler first checks that the shown index names a vehicle (and a price): paging
// past either end, or an index from an old or hand-edited store, changes nothing. The
// paging buttons are hidden at the ends, so a player never meets that case.
#include "menus/Store_Manager.h"

#include <string>

#include "platform/engine.h"
#include "state/StoreKeys.h"
#include "state/Wallet.h"

namespace {
// Runs the vehicle store from one index, currentVehicle, which selects both the vehicle on display
// and its entry in vPrice. The first frame seeds missing store keys, loads the saved index and
// queues SwitchVehicle and ShowTotalCoins by name. Paging moves the index and calls SwitchVehicle,
// which reads ownership afresh and sets the buttons, price and display to match. A purchase ends
// in the same redraw, so the screen follows what the preferences hold.
void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}
}  // namespace

void Store_Manager::fields(engine::FieldVisitor& v) {
  v("vehicle", vehicle);
  v("transformPoints", transformPoints);
  v("vPrice", vPrice);
  v("playButton", playButton);
  v("buyButton", buyButton);
  v("previousButton", previousButton);
  v("nextButton", nextButton);
  v("currentVehicle", currentVehicle);
  v("totalVehicles", totalVehicles);
  v("total_Coins", total_Coins);
  v("vehiclePrice", vehiclePrice);
  v("PriceImage", PriceImage);
  v("notEnoughCash", notEnoughCash);
  v("buy_button", buy_button);
  v("play_btn", play_btn);
  v("text_1", text_1);
  v("text_2", text_2);
}

void Store_Manager::operations(engine::Operations<Store_Manager>& o) {
  using S = Store_Manager;
  o("NextVehicle", &S::NextVehicle)("PreviousVehicle", &S::PreviousVehicle)("BuyVehicle", &S::BuyVehicle)(
      "PlayLevel", &S::PlayLevel)("ShowTotalCoins", &S::ShowTotalCoins)("setFalseNoCashimg", &S::setFalseNoCashimg)(
      "SwitchVehicle", &S::SwitchVehicle)("ShowPriceCoins", &S::ShowPriceCoins);
}

void Store_Manager::onFirstFrame() {
  instance = *this;
  engine::engine().clock().timeScale = 1;
  // The count comes from the list itself, replacing whatever the field held. Until this runs it is
  // normally 0, so shows() refuses every index.
  totalVehicles = static_cast<int>(vehicle.size());
  auto& prefs = engine::prefs();
  // Only missing keys are seeded, so an earlier choice survives. The loaded index isn't
  // range-checked here; SwitchVehicle does that before using it.
  if (!prefs.hasKey(keys::currentVehicle)) prefs.setInt(keys::currentVehicle, 0);
  if (!prefs.hasKey(keys::purchasedVehicle(0))) prefs.setInt(keys::purchasedVehicle(0), kOwned);
  currentVehicle = prefs.getInt(keys::currentVehicle);
  invoke("SwitchVehicle", kShowDelay);
  invoke("ShowTotalCoins", kShowDelay);
}

const int* Store_Manager::shownPrice() const {
  // vPrice may be shorter than vehicle: with three vehicles and two prices, index 2 yields null
  // and BuyVehicle does nothing.
  if (currentVehicle < 0 || static_cast<std::size_t>(currentVehicle) >= vPrice.size()) return nullptr;
  return &vPrice[static_cast<std::size_t>(currentVehicle)];
}

void Store_Manager::NextVehicle() {
  // Widening before the addition keeps it from overflowing an int. With five vehicles, index 4
  // stops here because 5 isn't shown.
  if (!shows(currentVehicle) || !shows(static_cast<long long>(currentVehicle) + 1)) return;
  ++currentVehicle;
  SwitchVehicle();
}

void Store_Manager::PreviousVehicle() {
  if (!shows(currentVehicle) || !shows(static_cast<long long>(currentVehicle) - 1)) return;
  setActive(vehicle[static_cast<std::size_t>(currentVehicle)], false);
  --currentVehicle;
  SwitchVehicle();
}

void Store_Manager::SwitchVehicle() {
  if (totalVehicles <= 0 || !shows(currentVehicle)) return;
  for (int i = 0; i < totalVehicles; ++i) {
    const auto& display = vehicle[static_cast<std::size_t>(i)];
    if (i != currentVehicle) {
      setActive(display, false);
      continue;
    }
    setActive(previousButton, i > 0);
    setActive(nextButton, i < totalVehicles - 1);
    // Any stored value other than kOwned counts as not owned, so exactly one of the play and buy
    // buttons is requested active.
    bool owned = engine::prefs().getInt(keys::purchasedVehicle(i)) == kOwned;
    ShowPriceCoins(owned ? 0 : 1);
    setActive(playButton, owned);
    setActive(buyButton, !owned);
    setActive(display, true);
  }
}

void Store_Manager::ShowPriceCoins(int status) {
  engine::Text* text = vehiclePrice.get();
  if (!text) return;
  // Zero means owned and clears the price; any other status shows it.
  if (status == 0) {
    setActive(PriceImage, false);
    text->text.clear();
    return;
  }
  const int* price = shownPrice();
  if (!price) return;
  text->text = "Price :" + std::to_string(*price);
  setActive(PriceImage, true);
}

void Store_Manager::ShowTotalCoins() {
  if (engine::Text* text = total_Coins.get()) text->text = std::to_string(Wallet().cash());
}

void Store_Manager::BuyVehicle() {
  const int* price = shownPrice();
  if (!price || !shows(currentVehicle)) return;
  auto& prefs = engine::prefs();
  // Ownership is recorded only after spendCash succeeds; a refusal just raises the sign and
  // schedules its removal.
  if (!Wallet(prefs).spendCash(*price)) {
    setActive(notEnoughCash, true);
    invoke("setFalseNoCashimg", kNotEnoughCashSeconds);
    return;
  }
  prefs.setInt(keys::purchasedVehicle(currentVehicle), kOwned);
  prefs.flush();
  // Must follow setInt, since it reads ownership back to swap buy for play.
  SwitchVehicle();
  ShowTotalCoins();
}

void Store_Manager::PlayLevel() {
  if (!shows(currentVehicle)) return;
  auto& prefs = engine::prefs();
  // Paging changes only the member; the choice reaches the preferences here.
  prefs.setInt(keys::currentVehicle, currentVehicle);
  prefs.flush();
}

void Store_Manager::setFalseNoCashimg() { setActive(notEnoughCash, false); }
