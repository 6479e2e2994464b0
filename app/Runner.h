// The executable's entry: parses the command line and runs the headless runner or the
// windowed game.
#pragma once

#include <istream>
#include <ostream>

#include "app/ScriptSession.h"

namespace curbside {

int runMain(int argc, char** argv);

// Plays a script from `in`, answering each command on `out` before reading the next.
// Returns the exit code: 1 if any command failed, else 0.
int playScript(ScriptSession& session, std::istream& in, std::ostream& out);

}  // namespace curbside
