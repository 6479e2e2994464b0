// SIGTERM, SIGINT and SIGHUP end the game the way its own quit does: the handler only
// notes the signal (and wakes a blocked read through a pipe); the runner's loops see the
// note and quit normally, so every script hears the quit and the store is written once.
#pragma once

namespace engine {

// Installs the handlers. Call it before the window opens, so SDL keeps them.
void catchQuitSignals();
// The quit signal caught so far, or 0.
int quitSignal();
// A descriptor that becomes readable once a quit signal has arrived (-1 before catchQuitSignals).
int quitSignalDescriptor();
// The signal's name for a log line ("SIGTERM").
const char* quitSignalName(int signal);

}  // namespace engine
