// The level mode's vehicle store. It shows one vehicle at a time, pages through them,
// sells those not yet owned for "cash" (the level mode's money) and, on play, stores
// the shown vehicle under "currentVehicle" for the level scenes. Ownership is
// "purchasedVehicle" + index holding exactly 1; vehicle 0 is owned from the start.
// It is the one screen that writes the store to disk itself: after a purchase and on
// play.
#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

class Store_Manager : public engine::BehaviourOf<Store_Manager> {
 public:
  static constexpr const char* kClassName = "Store_Manager";
  static inline engine::Ref<Store_Manager> instance;  // set on the first frame
  static engine::Behaviour* published() { return instance.get(); }

  static constexpr int kOwned = 1;                   // "purchasedVehicle" + i of an owned vehicle
  static constexpr float kShowDelay = 0.1f;          // start to the first vehicle and balance shown
  static constexpr float kNotEnoughCashSeconds = 2;  // how long the not-enough-cash sign stays

  std::vector<engine::Ref<engine::SceneObject>> vehicle;  // display objects, by vehicle index
  std::vector<engine::Ref<engine::SceneObject>> transformPoints;
  std::vector<int> vPrice;  // cash, by vehicle index
  engine::Ref<engine::SceneObject> playButton, buyButton, previousButton, nextButton;
  int currentVehicle = 0;  // the vehicle shown
  int totalVehicles = 0;
  engine::Ref<engine::Text> total_Coins;   // optional
  engine::Ref<engine::Text> vehiclePrice;  // optional
  engine::Ref<engine::SceneObject> PriceImage;
  engine::Ref<engine::SceneObject> notEnoughCash;
  engine::Ref<engine::SceneObject> buy_button, play_btn;
  engine::Ref<engine::Text> text_1, text_2;

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<Store_Manager>& o);

  void onFirstFrame() override;

  void NextVehicle();
  void PreviousVehicle();
  void BuyVehicle();
  void PlayLevel();
  void ShowTotalCoins();
  void setFalseNoCashimg();
  void SwitchVehicle();
  void ShowPriceCoins(int status);

 private:
  bool shows(long long index) const { return index >= 0 && index < totalVehicles; }
  // The price of the shown vehicle, if there is one.
  const int* shownPrice() const;
};
