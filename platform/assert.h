// Invariants of the engine's own bookkeeping: what holds whenever the engine's code is
// right, whatever a scene or a player does (a reference's slot and serial, the behaviour
// lists, the physics and navigation records). A failure is a bug in the engine.
//
//   CURBSIDE_ASSERT(r.slots[slot_].object == this, "an object's slot holds it");
//
// On in debug builds and in the tests (every build type but Release): a failure goes to
// the handler, which by default writes the message, the condition and the place to
// standard error and aborts. Off in a Release build: the condition is not evaluated.
// What the project's scenes wired is checked with CURBSIDE_WIRED (platform/wiring.h);
// what comes from outside is checked in the ordinary way and never asserted.
#pragma once

namespace engine {

using AssertHandler = void (*)(const char* condition, const char* message, const char* file, int line);

// Installs `handler` (nullptr: the default, which aborts) and returns the one it replaces.
AssertHandler setAssertHandler(AssertHandler handler);
void assertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine

#ifdef CURBSIDE_RELEASE
#define CURBSIDE_ASSERT(condition, message) ((void)sizeof(!(condition)))
#else
#define CURBSIDE_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::engine::assertFailed(#condition, (message), __FILE__, __LINE__))
#endif
