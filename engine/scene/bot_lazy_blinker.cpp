/*
 * Fades a mesh's alpha to 0 or to 1 over fade_time, holds it for hold_time, then flips the
 * direction and fades again, for a set number of switches or without limit. Nothing runs until
 * Start or StartOnce is called; after their delay, Capture takes the mesh's present colour as the
 * fade's start.
 */
#include "engine/scene/bot_lazy_blinker.h"

#include "engine/foundation/next_change.h"
#include "engine/foundation/timer.h"
#include "engine/scene/bot_timing.h"
#include "engine/scene/mesh.h"

namespace ORB {

OC_BOT_LAZY_BLINKER::OC_BOT_LAZY_BLINKER(OC_MESH* target, int32_t direction, float fade_time,
                                         float hold_time, float reload)
    : target_(target),
      direction_(direction),
      fade_time_(fade_time),
      hold_time_(hold_time),
      reload_(reload) {
  name = "bot_lazy_blinker";
  order = kBotOrder;
  flag = 0;
}

void OC_BOT_LAZY_BLINKER::Start(int32_t switches, float delay) {
  started_ = true;
  // A switch count of 0 means no limit.
  unlimited_ = switches == 0;
  switches_left_ = switches;
  delay_ = delay;
  if (!(delay_ > 0.0f)) Capture();
}

void OC_BOT_LAZY_BLINKER::StartOnce(int32_t direction, float delay) {
  direction_ = direction;
  Start(1, delay);
}

void OC_BOT_LAZY_BLINKER::Capture() {
  // Without a mesh the fade starts from opaque white.
  from_ = ColourF(target_ != nullptr ? target_->GetVertexColor(0) : 0xFFFFFFFFu);
  to_ = from_;
  to_.a = direction_ != 0 ? 0.0f : 1.0f;
  difference_ = to_ - from_;
  fade_left_ = fade_time_;
  hold_left_ = hold_time_;
  // No time to fade in: the end colour at once.
  if (NoTimeToRun(fade_time_)) {
    fade_left_ = 0.0f;
    Write(to_);
  }
}

void OC_BOT_LAZY_BLINKER::Write(const ColourF& colour) {
  if (target_ != nullptr) target_->SetVertexColor(colour.ToColour());
}

int32_t OC_BOT_LAZY_BLINKER::Handle(int32_t msg, float, float, float, void*) {
  if (msg != kBotTick || !started_) return kResultNone;
  const float delta = GetFrameDelta();
  if (delay_ > 0.0f) {
    delay_ -= delta;
    if (!(delay_ > 0.0f)) Capture();
    ChangeDueIn(delay_);
    return kResultNone;
  }
  if (!unlimited_ && switches_left_ <= 0) return kResultNone;
  if (fade_left_ > 0.0f) {
    // Linear share of the way: with a fade time of 2 and 0.5 left, three quarters of the
    // difference is added.
    Write(from_ + difference_ * ((fade_time_ - fade_left_) / fade_time_));
    fade_left_ -= delta;
    // The fade's last frame shows its end colour, not one a step short.
    if (!(fade_left_ > 0.0f)) Write(to_);
    return kResultNone;
  }
  if (hold_left_ > 0.0f) {
    hold_left_ -= delta;
    ChangeDueIn(hold_left_);  // the next fade
    return kResultNone;
  }
  direction_ = direction_ != 0 ? 0 : 1;
  // Each fade and hold uses one switch; with one switch the bot fades, holds and then does nothing
  // more.
  if (!unlimited_ && --switches_left_ <= 0) return kResultNone;  // done for good
  Capture();
  return kResultNone;
}

}  // namespace ORB
