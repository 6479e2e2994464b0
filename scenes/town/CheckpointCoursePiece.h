// The course of free driving: the plan's checkpoints in order ("CheckPoint<i>", each a
// trigger volume over a junction with CheckPoints and a glowing gate as its children),
// chained by NextPoint, the last one leading to the finish ("FinishPoint", FinsihPoint,
// a chequered arch). Only the first point is shown when the course is running; the
// others appear as the one before is passed.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "scenes/town/TownPlan.h"

namespace scenes {

struct CheckpointCourse {
  std::vector<engine::SceneObject*> checkpoints;
  engine::SceneObject* finish = nullptr;
};

// `running`: the first checkpoint starts active (free driving); otherwise the whole
// course waits inactive.
CheckpointCourse addCheckpointCourse(engine::Engine& e, const town::Town& plan, bool running);

}  // namespace scenes
