/*
 * Moves a transform between poses a and b: SwitchTo records the present transform as the start and
 * enables the bot, which waits the delay, then interpolates toward the chosen pose and disables
 * itself on arrival.
 */
#include "engine/scene/bot_switch.h"

#include "engine/foundation/next_change.h"
#include "engine/foundation/timer.h"

namespace ORB {

OC_BOT_SWITCH::OC_BOT_SWITCH(OS_TRANSFORM3* target, float time, const OS_TRANSFORM3& a,
                             const OS_TRANSFORM3& b, float delay)
    : target_(target), time_(time), a_(a), b_(b), delay_setting_(delay), delay_(delay) {
  name = "bot_switch";
  order = kBotOrder;
  flag = 0;
  enabled = 0;
}

void OC_BOT_SWITCH::SwitchTo(bool to_b) {
  if (target_ != nullptr) start_ = *target_;
  // A switch made while one runs takes as long as that one has run, so it retraces in the same
  // time: reversing 0.3 s into a 1 s switch takes 0.3 s.
  duration_ = Running() ? elapsed_ : time_;
  to_b_ = to_b;
  elapsed_ = 0.0f;
  delay_ = delay_setting_;
  enabled = 1;
}

void OC_BOT_SWITCH::Toggle() { SwitchTo(!to_b_); }

int32_t OC_BOT_SWITCH::Handle(int32_t msg, float, float, float, void*) {
  if (msg != kBotTick || !Running()) return kResultNone;
  const float delta = GetFrameDelta();
  if (delay_ > 0.0f) {
    delay_ -= delta;
    ChangeDueIn(delay_);
    return kResultNone;
  }
  elapsed_ += delta;
  // A switch without time (a reversal at its very start) lands at once.
  const float f = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
  // Each step lerps from start_, so f is the share of the whole way.
  if (target_ != nullptr) OS_TRANSFORM3::Lerp(*target_, start_, to_b_ ? b_ : a_, f);
  if (f >= 1.0f) enabled = 0;
  return kResultNone;
}

}  // namespace ORB
