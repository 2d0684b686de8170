#pragma once
// When the picture next changes by itself. Once frames repeat, the frame loop
// waits for input instead of drawing the same picture again; whatever will
// change what is drawn after some time with no input (an animation's next
// frame, a countdown's next second, a caret's blink, a delay running out)
// says so while the frame is made, and the wait ends then, so nothing on
// screen falls behind its pace. What says nothing may be seen late: the loop
// still wakes now and then (game_service.h).
//
// Called on the main thread while a frame is drawn: from the service's
// render hook, in which the game updates what it shows and then draws it.
// What is said anywhere else (the service's update hook, the input hooks)
// is dropped as the next frame's drawing begins: it is not about that
// frame's picture, and what counts its time down says it again there.
namespace ORB {

// The picture changes by itself `seconds` from now; 0 or less: at the next
// frame. Of all said in a frame, the soonest counts; a NaN says nothing.
void ChangeDueIn(float seconds);

// The soonest said since the last call, in seconds; below 0 when nothing was
// said. Forgets it.
float TakeChangeDue();

}  // namespace ORB
