// A finish point. When it first becomes active it makes itself the far end of the
// game-play screen's guide line; driving into it does nothing by itself.
#pragma once

#include "platform/scene.h"

class FinsihPoint : public engine::BehaviourOf<FinsihPoint> {
 public:
  static constexpr const char* kClassName = "FinsihPoint";

  void onFirstFrame() override;
};
