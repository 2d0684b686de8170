/*
 * Gives the engine direct X11 access to an SDL window: the server connection and window id, the
 * server's own size for the window, the pointer position, and a direct move and resize. XWindowOf
 * reads the connection and id from SDL_GetWindowWMInfo, and every public function starts from it,
 * answering false or doing nothing off X11. XEventOf keeps only those SDL system events that carry
 * an X event for this window, so X11ConfiguredSize and X11FrameChanged see nothing unless
 * SDL_SYSWMEVENT delivery is on. X11WindowManagerTakesFullscreen asks whether a running window
 * manager advertises fullscreen.
 */
#include "engine/platform/x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

namespace ORB::platform {

namespace {

// The window's server connection and id; false off X11.
bool XWindowOf(SDL_Window* window, ::Display*& display, ::Window& id) {
  if (window == nullptr) return false;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the caller's SDL version from info.version, so it must be filled
  // before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  display = info.info.x11.display;
  id = info.info.x11.window;
  return display != nullptr && id != 0;
}

// The X event SDL's system event carries, when it is one about the window.
const XEvent* XEventOf(SDL_Event& event, SDL_Window* window, ::Display*& display) {
  ::Window id = 0;
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11 || !XWindowOf(window, display, id)) {
    return nullptr;
  }
  const XEvent& x_event = event.syswm.msg->msg.x11.event;
  // Events for any other window on the same connection yield nullptr.
  return x_event.xany.window == id ? &x_event : nullptr;
}

// Whether the root window's list of atoms `list` holds `name`.
bool RootListHas(::Display* display, int screen, const char* list, const char* name) {
  // With only_if_exists True, an atom the server has never interned comes back None, and the
  // lookup ends without creating atoms.
  const Atom list_atom = XInternAtom(display, list, True);
  const Atom wanted = XInternAtom(display, name, True);
  if (list_atom == None || wanted == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // The length is counted in 32-bit units, so at most 4096 atoms are read.
  if (XGetWindowProperty(display, RootWindow(display, screen), list_atom, 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success) {
    return false;
  }
  bool found = false;
  if (type == XA_ATOM && format == 32 && data != nullptr) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
  }
  // Xlib allocates data even when its type or format is not the one wanted, so it is freed on
  // every path that got it.
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

bool X11WindowSize(SDL_Window* window, ScreenSize& size) {
  ::Display* display = nullptr;
  ::Window id = 0;
  if (!XWindowOf(window, display, id)) return false;
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int w = 0;
  unsigned int h = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  // XGetGeometry returns 0 on failure; w and h are the inside size, without the border.
  if (XGetGeometry(display, id, &root, &x, &y, &w, &h, &border, &depth) == 0) return false;
  size = {static_cast<int32_t>(w), static_cast<int32_t>(h)};
  return true;
}

bool X11ConfiguredSize(SDL_Event& event, SDL_Window* window, ScreenSize& size) {
  ::Display* display = nullptr;
  const XEvent* x_event = XEventOf(event, window, display);
  if (x_event == nullptr || x_event->type != ConfigureNotify) return false;
  // The size the server actually gave, which may differ from the one SDL asked for.
  size = {x_event->xconfigure.width, x_event->xconfigure.height};
  return true;
}

bool X11FrameChanged(SDL_Event& event, SDL_Window* window) {
  ::Display* display = nullptr;
  const XEvent* x_event = XEventOf(event, window, display);
  return x_event != nullptr && x_event->type == PropertyNotify &&
         x_event->xproperty.atom == XInternAtom(display, "_NET_FRAME_EXTENTS", True);
}

bool X11PointerInWindow(SDL_Window* window, int32_t& x, int32_t& y) {
  ::Display* display = nullptr;
  ::Window id = 0;
  if (!XWindowOf(window, display, id)) return false;
  ::Window root = 0;
  ::Window child = 0;
  int root_x = 0;
  int root_y = 0;
  int window_x = 0;
  int window_y = 0;
  unsigned int buttons = 0;
  // XQueryPointer returns False when the pointer is on another screen than the window.
  if (XQueryPointer(display, id, &root, &child, &root_x, &root_y, &window_x, &window_y, &buttons) !=
      True) {
    return false;
  }
  // The coordinates are relative to the window's origin and may be negative or beyond its size.
  x = window_x;
  y = window_y;
  return true;
}

bool X11WindowManagerTakesFullscreen(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window id = 0;
  if (!XWindowOf(window, display, id)) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, id, &attributes) == 0) return false;
  const int screen = XScreenNumberOfScreen(attributes.screen);
  // A window manager holds the screen's manager selection while it runs,
  // and the server lets it go when it ends (a property it set may stay).
  const std::string selection = "WM_S" + std::to_string(screen);
  // False here creates the atom if needed; for screen 0 the selection is "WM_S0", and a None owner
  // means no window manager runs.
  const Atom manager = XInternAtom(display, selection.c_str(), False);
  if (XGetSelectionOwner(display, manager) == None) return false;
  return RootListHas(display, screen, "_NET_SUPPORTED", "_NET_WM_STATE_FULLSCREEN");
}

void X11MoveResize(SDL_Window* window, int32_t x, int32_t y, int32_t width, int32_t height) {
  ::Display* display = nullptr;
  ::Window id = 0;
  // Sizes of zero or less are refused before they are cast to unsigned.
  if (width <= 0 || height <= 0 || !XWindowOf(window, display, id)) return;
  XMoveResizeWindow(display, id, x, y, static_cast<unsigned int>(width),
                    static_cast<unsigned int>(height));
  // Sends the request to the server at once rather than leaving it in Xlib's output buffer.
  XFlush(display);
}

}  // namespace ORB::platform
