// Records where and when a window's picture changes, from the X server's
// DAMAGE events, for bench/desktop_bench.sh's figures on the pace of
// animations. Where frames reach the window by copying the changed
// rectangles (Mesa's software OpenGL on X11), every presented frame shows as
// a burst of events, each a rectangle that was drawn.
//
//   damage_watch [--seconds S] --window ID   an existing window
//   damage_watch [--seconds S] --next-window the next window mapped on the
//                                            root (started before the program)
//
// Prints "ready MS" once it listens (for --next-window: a program started
// after it is seen), "watching WINDOW MS" once the window is watched, then a
// line an event, "MS X Y WIDTH HEIGHT": the milliseconds it was read at and
// the rectangle, in the window's coordinates; "ended MS" last. Times are the
// monotonic clock's (window_watch's exec_at, the game's startup trace). Ends
// after S seconds (default 60), on SIGTERM or SIGINT, or when the window
// goes.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

volatile sig_atomic_t stopping = 0;

void Stop(int) { stopping = 1; }

double NowMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Waits for the server's next event, a tenth of a second at most, so a
// signal or the deadline is seen soon.
void AwaitEvent(Display* display) {
  if (XPending(display) > 0) return;
  pollfd wait{ConnectionNumber(display), POLLIN, 0};
  poll(&wait, 1, 100);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60.0;
  Window window = None;
  bool next_window = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
      window = std::strtoul(argv[++i], nullptr, 0);
    } else if (std::strcmp(argv[i], "--next-window") == 0) {
      next_window = true;
    } else {
      window = None;
      next_window = false;
      break;
    }
  }
  if ((window == None) == !next_window) {
    std::fprintf(stderr, "usage: damage_watch [--seconds S] --window ID | --next-window\n");
    return 2;
  }
  struct sigaction action {};
  action.sa_handler = Stop;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "damage_watch: cannot open the display\n");
    return 2;
  }
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "damage_watch: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);  // the window may go while it is watched
  const double deadline = NowMs() + seconds * 1000.0;
  if (next_window) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready %.1f\n", NowMs());
    std::fflush(stdout);
    while (window == None && !stopping && NowMs() < deadline) {
      AwaitEvent(display);
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
          window = event.xmap.window;
          break;
        }
      }
    }
    if (window == None) {
      std::fprintf(stderr, "damage_watch: no window was mapped\n");
      return 1;
    }
    XSelectInput(display, root, NoEventMask);
  }
  // Every drawing is reported as it happens, rectangle by rectangle.
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XSelectInput(display, window, StructureNotifyMask);
  XSync(display, False);
  if (!next_window) std::printf("ready %.1f\n", NowMs());
  std::printf("watching 0x%lx %.1f\n", window, NowMs());
  std::fflush(stdout);

  bool gone = false;
  while (!gone && !stopping && NowMs() < deadline) {
    AwaitEvent(display);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damage_event + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        std::printf("%.1f %d %d %d %d\n", NowMs(), damage.area.x, damage.area.y, damage.area.width,
                    damage.area.height);
      } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
        gone = true;
      }
    }
    std::fflush(stdout);  // the script may read the events while they come
  }
  std::printf("ended %.1f\n", NowMs());
  std::fflush(stdout);
  XCloseDisplay(display);
  return 0;
}
