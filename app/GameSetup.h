// Builds the engine the way the game runs it, headless or windowed: the store opened
// in the data folder, every scene registered, the subsystems added.
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/ScriptSession.h"
#include "platform/device.h"
#include "platform/engine.h"

namespace curbside {

// nullptr and a reason when the options cannot be honoured (a bad simulation setting, or
// no --data-dir and no save folder on the device). `device`, if given, is registered as the
// engine's device (platform/device.h) and gives the save folder when the options name none.
std::unique_ptr<engine::Engine> createEngine(const Options& options, std::string& error,
                                             std::shared_ptr<engine::Device> device = nullptr);

// Adds the script commands that belong to subsystems (the simulated SDKs, the window).
void addSubsystemCommands(engine::Engine& engine, ScriptSession& session);

}  // namespace curbside
