#pragma once
// What the X server itself says of the game's SDL window, where SDL's own
// idea lags or is wrong. SDL keeps the size it last asked for: a fullscreen
// request that no window manager answered leaves SDL believing the window
// covers the desktop, and a size granted later, equal to what SDL believes,
// is never reported. The server has the last word on the window's size, on
// where the pointer is and on whether a window manager runs. Every call
// answers false (or does nothing) where the window does not live on an X
// server.
#include <cstdint>

#include "engine/platform/display.h"

struct SDL_Window;
union SDL_Event;

namespace ORB::platform {

// The window's size as the server has it now (a round trip).
bool X11WindowSize(SDL_Window* window, ScreenSize& size);
// The size an event from SDL's queue gives the window: a ConfigureNotify
// for it, reported as SDL's system event (SdlDisplay asks SDL for those).
bool X11ConfiguredSize(SDL_Event& event, SDL_Window* window, ScreenSize& size);
// Where the pointer is, in the window's pixels from its top-left corner
// (outside the window too); false also where it is on another screen.
bool X11PointerInWindow(SDL_Window* window, int32_t& x, int32_t& y);
// Whether a window manager runs that takes a window's request for
// fullscreen (it holds the screen's manager selection and lists the
// fullscreen state among what it supports). Without one, nothing grants
// the request.
bool X11WindowManagerTakesFullscreen(SDL_Window* window);
// Whether the event, from SDL's queue, says the window manager changed the
// frame it puts around the window (its _NET_FRAME_EXTENTS).
bool X11FrameChanged(SDL_Event& event, SDL_Window* window);
// Places and sizes the window itself, as no window manager will.
void X11MoveResize(SDL_Window* window, int32_t x, int32_t y, int32_t width, int32_t height);

}  // namespace ORB::platform
