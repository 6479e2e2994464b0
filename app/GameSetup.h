// Builds the engine the way the game runs it, headless or windowed: the store opened
// in the data folder, every scene registered, the subsystems added.
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/ScriptSession.h"
#include "platform/engine.h"

namespace curbside {

std::unique_ptr<engine::Engine> createEngine(const Options& options);

// Adds the script commands that belong to subsystems (the simulated SDKs, the window).
void addSubsystemCommands(engine::Engine& engine, ScriptSession& session);

}  // namespace curbside
