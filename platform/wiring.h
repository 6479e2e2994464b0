// Checks of what the project built itself: a scene's references and lists, its widgets'
// handlers, the game's own tables. A broken one is a mistake in the project, never the
// player's doing, so it must not pass quietly as a button that does nothing:
//  - in debug builds and in the tests it stops the program at once with the message and
//    the place, so the mistake is found where it was made;
//  - in a release build it writes one error line and answers false, and the caller skips
//    its step, as for any missing precondition.
// What comes from outside (the store, a data file, a script line) is not wiring: it is
// checked in the ordinary way, and a bad value does nothing and says so in one error line.
//
//   if (!CURBSIDE_WIRED(stops.size() == standingPoints.size(), "one standing point per stop")) return;
#pragma once

namespace engine {

// `holds`, after reporting a failure as described above.
bool wiringHolds(bool holds, const char* what, const char* file, int line);

// Whether a failure stops the program: by default in builds without NDEBUG; the test
// programs switch it on for every build.
void setWiringFailuresFatal(bool fatal);
bool wiringFailuresFatal();

}  // namespace engine

#define CURBSIDE_WIRED(condition, what) \
  (::engine::wiringHolds(static_cast<bool>(condition), (what), __FILE__, __LINE__))
