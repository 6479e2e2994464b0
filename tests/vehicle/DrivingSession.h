// A DriveSession with a physics world, so the taxi really drives on its wheels.
#pragma once

#include <memory>

#include "platform/bullet/physics_world.h"
#include "tests/vehicle/DriveSession.h"

namespace vehicle_testing {

struct DrivingSession : DriveSession {
  DrivingSession() { e.addSubsystem(std::make_unique<engine::PhysicsWorld>()); }
};

}  // namespace vehicle_testing
