// The guide line is the game-play controller's: the finish point only moves its end.
#include "taxi/FinsihPoint.h"

#include "taxi/CanavasMannager.h"

void FinsihPoint::onFirstFrame() {
  if (CanavasMannager* screen = CanavasMannager::MyGPMannager_Instance.get()) screen->LineTransformTwo = object();
}
