// The wallet's arithmetic at the edges of the int range, on a store of its own: earnings
// and charges stop at the ends instead of wrapping; a purchase needs a balance that
// covers the price (a negative balance never does) and takes exactly the price.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/preferences.h"
#include "state/Wallet.h"

namespace {

struct MoneyCase {
  const char* what;
  int start;
  enum Op { Add, Charge, Spend } op;
  int amount;
  int after;
  bool bought;  // Spend only
};

const MoneyCase kCases[] = {
    {"an earning inside the range", 250, MoneyCase::Add, 300, 550, false},
    {"an earning that would pass the top", INT_MAX - 100, MoneyCase::Add, 500, INT_MAX, false},
    {"an earning at the top", INT_MAX, MoneyCase::Add, 10, INT_MAX, false},
    {"a negative amount added past the bottom", INT_MIN + 5, MoneyCase::Add, -10, INT_MIN, false},
    {"a charge below zero", 50, MoneyCase::Charge, 100, -50, false},
    {"a charge that would pass the bottom", INT_MIN + 40, MoneyCase::Charge, 100, INT_MIN, false},
    {"a charge of the smallest int", 0, MoneyCase::Charge, INT_MIN, INT_MAX, false},
    {"a purchase the balance covers exactly", 5000, MoneyCase::Spend, 5000, 0, true},
    {"a purchase one coin short", 4999, MoneyCase::Spend, 5000, 4999, false},
    {"a purchase with a negative balance", -50, MoneyCase::Spend, 0, -50, false},
    {"a negative price from the top", INT_MAX, MoneyCase::Spend, -10, INT_MAX, true},
};

TEST(Wallet, ArithmeticStaysInsideTheIntRangeAndKeepsTheRules) {
  for (const MoneyCase& c : kCases) {
    for (bool coins : {true, false}) {
      engine::PreferenceStore store;
      Wallet wallet(store);
      store.setInt(coins ? "TotalCoins" : "cash", c.start);
      bool bought = false;
      switch (c.op) {
        case MoneyCase::Add: coins ? wallet.addCoins(c.amount) : wallet.addCash(c.amount); break;
        case MoneyCase::Charge:
          if (!coins) continue;  // only coins are charged whatever the balance
          wallet.chargeCoins(c.amount);
          break;
        case MoneyCase::Spend: bought = coins ? wallet.spendCoins(c.amount) : wallet.spendCash(c.amount); break;
      }
      std::string where = std::string(c.what) + (coins ? " (coins)" : " (cash)");
      EXPECT_EQ(coins ? wallet.coins() : wallet.cash(), c.after) << where;
      EXPECT_EQ(store.getInt(coins ? "cash" : "TotalCoins"), 0) << where << ": the other currency";
      if (c.op == MoneyCase::Spend) {
        EXPECT_EQ(bought, c.bought) << where;
      }
    }
  }
}

}  // namespace
