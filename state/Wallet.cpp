// The sums are taken in 64 bits, where two ints cannot overflow, and clamped back.
#include "state/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/StoreKeys.h"

namespace {

// Does the arithmetic of both balances on top of the preference store. Each change reads the
// stored value, computes in 64 bits and writes back, so no balance is cached in the Wallet.
int clamped(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void add(engine::PreferenceStore& store, const char* key, int amount) {
  store.setInt(key, saturatingAdd(store.getInt(key), amount));
}

bool spend(engine::PreferenceStore& store, const char* key, int price) {
  int balance = store.getInt(key);
  // An equal balance is enough: 500 coins buy a price of 500 and leave 0.
  if (balance < price) return false;
  store.setInt(key, saturatingSubtract(balance, price));
  return true;
}

}  // namespace

// Widening a first makes the whole sum 64-bit: 2147483647 + 1 gives 2147483648, which is clamped
// to 2147483647.
int saturatingAdd(int a, int b) { return clamped(std::int64_t{a} + b); }
int saturatingSubtract(int a, int b) { return clamped(std::int64_t{a} - b); }

int Wallet::coins() const { return store_.getInt(keys::TotalCoins); }
void Wallet::addCoins(int amount) { add(store_, keys::TotalCoins, amount); }
// Unlike spendCoins this has no balance check: 30 coins charged 50 become -20.
void Wallet::chargeCoins(int amount) { store_.setInt(keys::TotalCoins, saturatingSubtract(coins(), amount)); }
bool Wallet::spendCoins(int price) { return spend(store_, keys::TotalCoins, price); }

int Wallet::cash() const { return store_.getInt(keys::cash); }
void Wallet::addCash(int amount) { add(store_, keys::cash, amount); }
bool Wallet::spendCash(int price) { return spend(store_, keys::cash, price); }
