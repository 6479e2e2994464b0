/*
 * Reads the stored quality before each frame, takes a value outside 0 to 2 as 0, and passes on its
 * pace only after a change.
 */
#include "app/QualityPacing.h"

#include "state/StoreKeys.h"

namespace curbside {

Pace paceOf(int quality) {
  switch (quality) {
    case 1: return {60, 0.75f};
    case 2: return {30, 0.5f};
    default: return {60, 1};
  }
}

void QualityPacing::beforeFrame(engine::Engine& engine) {
  int q = engine.prefs().getInt(keys::Quality);
  if (q < 0 || q > 2) q = 0;
  if (q == applied_) return;
  applied_ = q;
  apply_(paceOf(q));
}

}  // namespace curbside
