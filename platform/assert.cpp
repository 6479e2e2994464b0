// The handler of a failed engine invariant (see assert.h).
#include "platform/assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Routes a failed check to whichever handler is installed, with a null pointer standing for the
// aborting default.
void abortWithMessage(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "Engine invariant broken at %s:%d: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}

std::atomic<AssertHandler> gHandler{nullptr};

}  // namespace

AssertHandler setAssertHandler(AssertHandler handler) { return gHandler.exchange(handler); }

void assertFailed(const char* condition, const char* message, const char* file, int line) {
  // Loaded once, so the null test and the call use the same pointer even if another thread swaps
  // handlers in between.
  AssertHandler handler = gHandler.load();
  (handler ? handler : abortWithMessage)(condition, message, file, line);
}

}  // namespace engine
