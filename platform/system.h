// Services of the device: logs, random numbers, local date and time, quitting, web
// addresses, internet reachability, the screen's sleep time-out and safe area, and the
// vibration motor.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The information and the error log. Lines are kept until taken (the script protocol's
// `log`) and also go to the sink (standard error in the game) if one is set.
class Log {
 public:
  void info(std::string line);
  void error(std::string line);
  // Lines written since the previous take.
  std::vector<std::string> takeInfo();
  std::vector<std::string> takeErrors();
  const std::vector<std::string>& allErrors() const { return allErrors_; }
  std::function<void(bool isError, const std::string&)> sink;

 private:
  std::vector<std::string> info_, errors_, allErrors_;
};

// Random integers in [min, maxExclusive), seedable, the same sequence on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed) { reseed(seed); }
  void reseed(std::uint64_t seed);
  // min when the range is empty.
  int range(int min, int maxExclusive);
  float range(float min, float max);

 private:
  std::uint64_t next();
  std::uint64_t state_ = 0;
};

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Seconds since an arbitrary epoch, for comparing and adding.
  double stamp = 0;
};

// A date's fields as seconds since 1970 and back, in 64 bits (the fields are read as UTC, as
// the fixed test clock keeps them; fields out of their range carry over).
std::int64_t secondsSince1970(const LocalDateTime& t);
LocalDateTime dateAt(std::int64_t secondsSince1970);

enum class Reachability { None, Carrier, Lan };

// How far in from each edge of the window the screen can be seen and touched in full (a
// notch, rounded corners, a home bar), in the window's pixels.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

class System {
 public:
  // Local date and time; tests and scripts may fix it (then it advances with the clock).
  LocalDateTime now() const;
  void fixTime(std::optional<LocalDateTime> t, double clockAtFix = 0);
  void setClock(double unscaledClock) { clock_ = unscaledClock; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Opens a web address in the user's browser through `urlOpener` (the device's, see
  // platform/device.h: never through a shell). Refuses anything but http(s) addresses;
  // every address taken is kept for takeOpenedUrls().
  bool openUrl(const std::string& url);
  std::vector<std::string> takeOpenedUrls();
  // Unset: addresses are only kept (only the windowed game really starts a browser).
  std::function<bool(const std::string&)> urlOpener;

  Reachability reachability = Reachability::Lan;
  bool online() const { return reachability != Reachability::None; }

  // Screen sleep time-out in seconds; -1 means never sleep.
  int sleepTimeout = -2;  // -2: the system setting
  bool mobilePlatform = false;
  int screenWidth = 1280, screenHeight = 720;
  // Widgets are laid out inside it.
  ScreenInsets safeArea;

  // A short pulse of the vibration motor (a hit, a completed bay, a fare). Pulses are kept
  // until taken (the script protocol's `pulses`) and go to the motor if the device has one.
  void vibrate(int milliseconds);
  std::vector<int> takePulses();
  std::function<void(int milliseconds)> motor;

 private:
  std::optional<LocalDateTime> fixed_;
  double fixedAt_ = 0, clock_ = 0;
  bool quitRequested_ = false;
  std::vector<std::string> opened_;
  std::vector<int> pulses_;
};

}  // namespace engine
