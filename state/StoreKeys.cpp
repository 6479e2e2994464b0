// A built key appends the decimal digits of its index, no sign and no leading zeros; a
// negative index is a caller that skipped its range check.
#include "state/StoreKeys.h"

#include "platform/wiring.h"

namespace keys {
namespace {

std::string indexed(const char* prefix, int i, const char* suffix = "") {
  CURBSIDE_WIRED(i >= 0, "a store key built from a negative index");
  return prefix + std::to_string(i) + suffix;
}

}  // namespace

std::string ColorLock(int slot) { return indexed("ColorLock", slot); }
std::string WheelLock(int slot) { return indexed("WheelLock", slot); }
std::string purchasedVehicle(int i) { return indexed("purchasedVehicle", i); }

std::string TaxiNumberForBody(int taxi) {
  CURBSIDE_WIRED(taxi >= 0 && taxi < kTaxisWithLooks, "a body-texture key for a taxi without one");
  return indexed(TaxiNumber, taxi + 1, "ForBody");
}

std::string TaxiNumberForWheel(int taxi) {
  CURBSIDE_WIRED(taxi >= 0 && taxi < kTaxisWithLooks, "a wheel-texture key for a taxi without one");
  return indexed(TaxiNumber, taxi + 1, "ForWheel");
}

}  // namespace keys
