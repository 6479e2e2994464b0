// A table from an ad kind (the number a screen writes into the store before it asks for
// an ad) to the step that follows the ad: a reward and a screen's continuation. The
// interstitial and reward kinds are each listed once, in AdDispatchTables.cpp.
//
// A row whose step is empty names a kind whose screen is not wired yet; like a kind
// without a row, it continues nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>

#include "platform/engine.h"
#include "state/Wallet.h"

class AdKindTable {
 public:
  using Step = std::function<void()>;
  struct Row {
    int kind;
    Step step;  // empty: the kind's screen is not wired yet
  };

  AdKindTable(std::initializer_list<Row> rows);

  // Runs the step of `kind`; unknown kinds and unwired rows do nothing.
  void run(int kind) const;
  bool hasRow(int kind) const { return steps_.count(kind) != 0; }
  bool wired(int kind) const;

  // Puts `step` in the row of `kind` for as long as the returned object lives, then
  // restores what the row held (a test's stand-in screen).
  class Override {
   public:
    Override(AdKindTable& table, int kind, Step step);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    AdKindTable& table_;
    int kind_;
    bool hadRow_;
    Step previous_;
  };

 private:
  std::map<int, Step> steps_;
};

// A screen's continuation through its instance field: called only while the screen's
// object is live (after its scene has gone, the field reads empty and nothing happens).
template <auto* Field, auto Method>
void continueOn() {
  if (auto* screen = Field->get(); screen && !screen->object().beingDestroyed()) (screen->*Method)();
}

// A coin reward: the coins are written first (through the wallet), then the screen continues.
template <int Coins, auto* Field, auto Method>
void coinsThen() {
  Wallet().addCoins(Coins);
  continueOn<Field, Method>();
}
