// The two balances of the game, "TotalCoins" (game-play screen, menus, garage) and "cash"
// (level mode, vehicle store): the one place where their arithmetic lives. Every change
// reads the stored balance and writes the result back at once, as the game always did.
//
// A balance never wraps: earnings stop at the top of the int range, and a charge that
// may leave the balance below 0 (refuelling takes its price whatever the balance) stops
// at the bottom. A purchase takes the price only from a balance that covers it.
#pragma once

#include "platform/engine.h"
#include "platform/preferences.h"

class Wallet {
 public:
  explicit Wallet(engine::PreferenceStore& store = engine::prefs()) : store_(store) {}

  int coins() const;
  void addCoins(int amount);     // an earning: a fare, a checkpoint, a reward
  void chargeCoins(int amount);  // taken whatever the balance (refuelling)
  bool spendCoins(int price);    // a purchase: false, and nothing taken, if coins < price

  int cash() const;
  void addCash(int amount);   // a level's prize
  bool spendCash(int price);  // a purchase in the vehicle store

 private:
  engine::PreferenceStore& store_;
};

// a + b, held inside the int range instead of wrapping (also for the trip counter).
int saturatingAdd(int a, int b);
int saturatingSubtract(int a, int b);
