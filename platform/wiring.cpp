// A fatal failure goes to standard error before the abort, so a test run shows it even
// when the engine's log is redirected; a soft one goes to the running engine's error log.
#include "platform/wiring.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine.h"

namespace engine {
namespace {

#ifdef NDEBUG
std::atomic<bool> gFatal{false};
#else
std::atomic<bool> gFatal{true};
#endif

}  // namespace

bool wiringHolds(bool holds, const char* what, const char* file, int line) {
  if (holds) return true;
  std::string message = std::string("Wiring broken at ") + file + ":" + std::to_string(line) + ": " + what;
  if (gFatal) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
  }
  if (Engine::exists()) Engine::current().log().error(message);
  else std::fprintf(stderr, "%s\n", message.c_str());
  return false;
}

void setWiringFailuresFatal(bool fatal) { gFatal = fatal; }
bool wiringFailuresFatal() { return gFatal; }

}  // namespace engine
