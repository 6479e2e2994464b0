// Logs, the portable random generator, local time and the device services.
#include "platform/system.h"

#include <cmath>
#include <ctime>

#include "platform/web_address.h"

// Buffers log lines, opened addresses and vibration pulses until a take call hands over the batch
// and leaves an empty one, while an optional callback gets each item at once. Time comes from the
// platform's clock or, once fixed, from a stored date plus the seconds setClock has moved on since
// the fix. Random draws all step one 64-bit state, so the order of calls decides the numbers.
__extension__ typedef unsigned __int128 Wide;

namespace engine {

// ---- Log ----

void Log::info(std::string line) {
  if (sink) sink(false, line);
  info_.push_back(std::move(line));
}

void Log::error(std::string line) {
  if (sink) sink(true, line);
  // Copied before the next line moves the text away. takeErrors does not empty this list, so
  // allErrors() still holds lines already taken.
  allErrors_.push_back(line);
  errors_.push_back(std::move(line));
}

std::vector<std::string> Log::takeInfo() { return std::exchange(info_, {}); }
std::vector<std::string> Log::takeErrors() { return std::exchange(errors_, {}); }

// ---- Random: splitmix64, so a seed gives the same game on every platform ----

void Random::reseed(std::uint64_t seed) { state_ = seed; }

std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::range(int min, int maxExclusive) {
  // An empty range draws nothing, so the sequence does not advance.
  if (maxExclusive <= min) return min;
  // Widened before subtracting: the span from -2147483648 to 2147483647 is 4294967295, too large
  // for an int.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Multiply-shift maps 64 random bits onto the span without modulo bias worth noticing.
  auto r = static_cast<std::uint64_t>((static_cast<Wide>(next()) * span) >> 64);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float Random::range(float min, float max) {
  // The top 53 bits, as many as a double holds exactly, over 2^53 give 0 <= u < 1; rounding to
  // float can still yield max.
  double u = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return static_cast<float>(min + (max - min) * u);
}

// ---- System ----

std::int64_t secondsSince1970(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  return static_cast<std::int64_t>(timegm(&tm));
}

LocalDateTime dateAt(std::int64_t secondsSince1970) {
  const auto s = static_cast<std::time_t>(secondsSince1970);
  std::tm out{};
  gmtime_r(&s, &out);
  return {out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec, static_cast<double>(s)};
}

LocalDateTime System::now() const {
  if (fixed_) {
    // The clock's seconds are added to the date in 64 bits: no field can overflow.
    const double elapsed = clock_ - fixedAt_;
    // Floor also suits a clock behind the fix: 2.75 adds 2 seconds and 0.75 to the stamp, -0.25
    // adds -1 and 0.75.
    LocalDateTime t = dateAt(secondsSince1970(*fixed_) + static_cast<std::int64_t>(std::floor(elapsed)));
    t.stamp += elapsed - std::floor(elapsed);
    return t;
  }
  std::time_t s = std::time(nullptr);
  std::tm tm{};
  localtime_r(&s, &tm);
  // The fields are local time but the stamp is true seconds since 1970, whereas a fixed date's
  // stamp reads its fields as UTC.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<double>(s)};
}

void System::fixTime(std::optional<LocalDateTime> t, double clockAtFix) {
  fixed_ = t;
  fixedAt_ = clockAtFix;
}

bool System::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
  opened_.push_back(url);
  // Without an opener a kept address counts as opened; an opener's false is passed on, yet the
  // address stays kept.
  return !urlOpener || urlOpener(url);
}

std::vector<std::string> System::takeOpenedUrls() { return std::exchange(opened_, {}); }

void System::vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  pulses_.push_back(milliseconds);
  if (motor) motor(milliseconds);
}

std::vector<int> System::takePulses() { return std::exchange(pulses_, {}); }

}  // namespace engine
