/*
 * Keeps the soonest due time said since the last take.
 */
#include "engine/foundation/next_change.h"

namespace ORB {

namespace {

constexpr float kNothingDue = -1.0f;
float g_soonest = kNothingDue;

}  // namespace

void ChangeDueIn(float seconds) {
  if (!(seconds == seconds)) return;  // NaN
  if (seconds < 0.0f) seconds = 0.0f;
  // Below 0 means nothing said; 0.5 then 0.2 keeps 0.2.
  if (g_soonest < 0.0f || seconds < g_soonest) g_soonest = seconds;
}

float TakeChangeDue() {
  const float soonest = g_soonest;
  g_soonest = kNothingDue;
  return soonest;
}

}  // namespace ORB
