// The garage: the player pages through the taxis, buys locked ones with coins and picks
// the one to drive; for the first four taxis a body colour and a wheel style are chosen,
// colour and wheel slots being bought with coins once for every taxi. Choosing a taxi
// stores it and goes on to the mode screen. A free-coins panel pays 500 coins for a
// rewarded ad.
//
// Every index read from the store ("TaxiValue", "TaxiNumber") and every slot or texture
// index a widget passes is checked against its list; out of range, the step that would
// use it does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

class Garage : public engine::BehaviourOf<Garage> {
 public:
  static constexpr const char* kClassName = "Garage";
  static inline engine::Ref<Garage> G_Instance;  // registered on the first frame
  static engine::Behaviour* published() { return G_Instance.get(); }

  // Price of the taxi at index i: i x 5000 coins; of one colour or wheel slot: 200.
  static constexpr int kTaxiPriceStep = 5000;
  static constexpr int kSlotPrice = 200;
  static constexpr int kSlotBought = 2;  // what a bought slot's key holds; any other value is locked

  std::vector<engine::Ref<engine::SceneObject>> TaxiArray;  // names are the ownership keys
  engine::Ref<engine::SceneObject> ColorChangePannel;
  engine::Ref<engine::SceneObject> WheelChangePannel;
  engine::Ref<engine::SceneObject> BuyBtn;
  engine::Ref<engine::SceneObject> TaxiPrice;
  engine::Ref<engine::SceneObject> SelectBtn;
  engine::Ref<engine::Button> WatchVideoBtn;  // its object carries an animator too
  engine::Ref<engine::Text> TaxiPriceText;
  std::vector<engine::MaterialRef> TaxibodyMaterial;   // taxis 0 to 3
  std::vector<engine::MaterialRef> TaxiWheelMaterial;  // taxis 0 to 3
  std::vector<engine::TextureRef> TaxiOnebodyTexture, TaxiTwobodyTexture, TaxiThreebodyTexture, TaxiFourbodyTexture;
  std::vector<engine::TextureRef> TaxiWheelTexture;  // shared by all taxis
  std::vector<engine::Ref<engine::SceneObject>> MyColorLock;
  std::vector<engine::Ref<engine::SceneObject>> MyWheelLock;
  engine::Ref<engine::Text> TotalCoins;
  engine::Ref<engine::SceneObject> GetFreeCoinsPannel;

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<Garage>& o);

  void onFirstFrame() override;
  void onFrame() override;

  void LeftBtnFuntion();
  void RightBtnFunction();
  void BuyBtnFunction();
  void SelectTaxiBtnFuntion();
  void BackBtnFunction();
  void ChangeColorMainBtnFunction();
  void ChangeWheelMainBtnFunction();
  void BuyColorBtnFunction(int ColorNumber);
  void BuyWheelBtnFunction(int Wheelnumber);
  void ChangeColorBtnFunction(int TextureNumber);
  void ChangeWheelBtnFunction(int TextureNum);
  void GetFreeCoinsShowPannel();
  void GetFreeCoinsBtn();
  void GetFreeCoinsHidePannel();

  // Internal steps.
  void LockSystem();
  void disable_all();
  void ColorLockSystemFunction();
  void WheelLockSystemFunction();

  // The body-texture list of taxi k (0 to 3); nullptr for any other k.
  const std::vector<engine::TextureRef>* bodyTextures(int k) const;

 private:
  engine::SceneObject* taxi(int index) const;
  void page(int next);
  using SlotKey = std::string (*)(int slot);  // keys::ColorLock or keys::WheelLock
  void buySlot(SlotKey key, int slot, const std::vector<engine::Ref<engine::SceneObject>>& markers);
  // The purchase the balance cannot cover: the log line only; the screen stays as it was.
  void notEnoughMoney();
  static void refreshMarkers(SlotKey key, const std::vector<engine::Ref<engine::SceneObject>>& markers);
  void setWatchButton(bool available);
};
