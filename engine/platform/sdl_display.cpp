#include "engine/platform/sdl_display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/display_loss.h"
#include "engine/platform/environment_names.h"
#include "engine/platform/key_codes.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_key_map.h"
#include "engine/platform/x11_window.h"
#include "engine/platform/x11_window_loss.h"

namespace ORB::platform {

namespace {

std::atomic<bool> g_open_gl_requested{false};

int32_t ButtonCode(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return kMouseLeft;
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    default: return kKeyNone;
  }
}

// Translates one SDL event; false for events the engine does not take.
bool Translate(const SDL_Event& in, PlatformEvent& out) {
  using Kind = PlatformEvent::Kind;
  out = PlatformEvent{};
  switch (in.type) {
    case SDL_QUIT: out.kind = Kind::CloseRequested; return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.kind = in.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
      out.code = VirtualKeyFromSdl(in.key.keysym.sym);
      out.repeat = in.key.repeat != 0;
      return out.code != kKeyNone;
    case SDL_TEXTINPUT:
      out.kind = Kind::Text;
      out.text = in.text.text;
      return !out.text.empty();
    case SDL_MOUSEMOTION:
      out.kind = Kind::MouseMove;
      out.x = in.motion.x;
      out.y = in.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.kind = in.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp;
      out.code = ButtonCode(in.button.button);
      out.x = in.button.x;
      out.y = in.button.y;
      return out.code != kKeyNone;
    case SDL_WINDOWEVENT:
      switch (in.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = Kind::FocusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = Kind::FocusLost; return true;
        case SDL_WINDOWEVENT_MINIMIZED: out.kind = Kind::Minimized; return true;
        case SDL_WINDOWEVENT_RESTORED: out.kind = Kind::Restored; return true;
        case SDL_WINDOWEVENT_CLOSE: out.kind = Kind::CloseRequested; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.kind = Kind::Resized; return true;
        case SDL_WINDOWEVENT_LEAVE: out.kind = Kind::PointerLeft; return true;
        case SDL_WINDOWEVENT_MOVED: out.kind = Kind::Moved; return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN: out.kind = Kind::Exposed; return true;
        default: return false;
      }
    default: return false;
  }
}

// A point of an area of size `from` to the same point of one of size `to`.
void Rescale(int32_t& x, int32_t& y, ScreenSize from, ScreenSize to) {
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
  if (from.width == to.width && from.height == to.height) return;
  x = static_cast<int32_t>(static_cast<int64_t>(x) * to.width / from.width);
  y = static_cast<int32_t>(static_cast<int64_t>(y) * to.height / from.height);
}

// SDL's drivers that draw nowhere a person can see.
bool IsHeadlessVideoDriver(const char* driver) {
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

// Whether SDL_VIDEODRIVER names this driver (it may list several, by commas).
bool VideoDriverRequested(const char* driver) {
  const char* asked = std::getenv(kEnvVideoDriver);
  if (asked == nullptr) return false;
  const std::string list = std::string(",") + asked + ",";
  return list.find(std::string(",") + driver + ",") != std::string::npos;
}

}  // namespace

bool OpenGlWindowRequested() { return g_open_gl_requested.load(); }

std::string CurrentVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr ? driver : "";
}

SdlDisplay::SdlDisplay() = default;

bool SdlDisplay::EnsureVideo() const {
  if (video_ready_) return true;
  if (video_failed_) return false;  // said once; trying again would say it again
  video_failed_ = true;
  InstallWindowLossHandler();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log(LogLevel::kError, "sdl", std::string("No display could be opened: ") + SDL_GetError());
    return false;
  }
  // Where no display answers, SDL falls back to a driver that shows nothing,
  // and the game would run unseen for ever: such a driver is taken only when
  // asked for by name (tests and scripted runs do).
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && IsHeadlessVideoDriver(driver) && !VideoDriverRequested(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* display = std::getenv(kEnvDisplay);
    const char* wayland = std::getenv(kEnvWaylandDisplay);
    Log(LogLevel::kError, "sdl",
        std::string("No display could be opened (DISPLAY=") +
            (display != nullptr ? display : "(not set)") +
            ", WAYLAND_DISPLAY=" + (wayland != nullptr ? wayland : "(not set)") +
            "): the game needs a desktop session. Set SDL_VIDEODRIVER=offscreen to run it without "
            "one.");
    return false;
  }
  video_failed_ = false;
  video_ready_ = true;
  return true;
}

SdlDisplay::~SdlDisplay() {
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    EndWindowLossWatch();
  }
  if (video_ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlDisplay::Open(const std::string& title_utf8, int32_t width, int32_t height) {
  if (window_ != nullptr) return true;
  if (width <= 0 || height <= 0) return false;
  if (!EnsureVideo()) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const Uint32 flags = SDL_WINDOW_HIDDEN;
  g_open_gl_requested.store(true);
  window_ = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, flags | SDL_WINDOW_OPENGL);
  has_gl_ = window_ != nullptr;
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
  }
  if (window_ == nullptr) {
    Log(LogLevel::kError, "sdl", std::string("window: ") + SDL_GetError());
    return false;
  }
  WatchWindowLoss(window_);
  WatchDisplayLoss();
  // The server's own reports of the window's size, which SDL does not pass
  // on when they agree with the size it believes in.
  ScreenSize size;
  on_x11_ = X11WindowSize(window_, size);
  if (on_x11_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  MeasureWindow();
  return true;
}

bool SdlDisplay::SetMode(int32_t width, int32_t height, bool fullscreen) {
  if (window_ == nullptr || width <= 0 || height <= 0) return false;
  const bool was_fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (fullscreen) {
    // Back in a window, the window takes the size it has now again (one a
    // window manager or the player gave it).
    if (!was_fullscreen) {
      MeasureWindow();
      windowed_w_ = units_.width;
      windowed_h_ = units_.height;
    }
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    CoverSmallDesktop(width, height);
  } else {
    if (SDL_SetWindowFullscreen(window_, 0) != 0) return false;
    const bool restore = was_fullscreen && windowed_w_ > 0 && windowed_h_ > 0;
    SDL_SetWindowSize(window_, restore ? windowed_w_ : width, restore ? windowed_h_ : height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  MeasureWindow();
  if (shown_) Show();
  return true;
}

void SdlDisplay::CoverSmallDesktop(int32_t width, int32_t height) {
  SDL_Rect desktop;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &desktop) != 0) return;
  if (desktop.w >= width && desktop.h >= height) return;
  if (!on_x11_ || X11WindowManagerTakesFullscreen(window_)) return;
  X11MoveResize(window_, desktop.x, desktop.y, desktop.w, desktop.h);
}

void SdlDisplay::FitUsableArea() {
  if (window_ == nullptr || !shown_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    return;
  }
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) {
    top = left = bottom = right = 0;
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) {
    return;
  }
  const int room_w = usable.w - left - right;
  const int room_h = usable.h - top - bottom;
  const int w = units_.width;
  const int h = units_.height;
  if (room_w <= 0 || room_h <= 0 || w <= 0 || h <= 0 || (w <= room_w && h <= room_h)) return;
  // The largest window of the same shape that fits with its frame, in the
  // middle of the usable area; the game's picture is letterboxed into it.
  const double scale = std::min(static_cast<double>(room_w) / w, static_cast<double>(room_h) / h);
  const int fit_w = std::max(1, static_cast<int>(w * scale));
  const int fit_h = std::max(1, static_cast<int>(h * scale));
  SDL_SetWindowSize(window_, fit_w, fit_h);
  // The size is the window system's to give: its report (a Resized event)
  // says what it gave.
  SDL_SetWindowPosition(window_, usable.x + left + (room_w - fit_w) / 2,
                        usable.y + top + (room_h - fit_h) / 2);
}

void SdlDisplay::Show() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  shown_ = true;
  FitUsableArea();
}

void SdlDisplay::MeasureWindow() {
  if (window_ == nullptr) return;
  ScreenSize server;
  if (on_x11_ && X11WindowSize(window_, server)) {
    // X11 has no scaled desktops here: pointer units are pixels.
    units_ = pixels_ = server;
    return;
  }
  SDL_GetWindowSize(window_, &units_.width, &units_.height);
  SDL_GetWindowSizeInPixels(window_, &pixels_.width, &pixels_.height);
}

void SdlDisplay::SetTitle(const std::string& title_utf8) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title_utf8.c_str());
}

void SdlDisplay::Hide() {
  if (window_ != nullptr) SDL_HideWindow(window_);
  shown_ = false;
}

void SdlDisplay::ShowCursor(bool shown) {
  if (video_ready_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDisplay::WarpPointer(int32_t x, int32_t y) {
  if (window_ == nullptr) return;
  ToWindowUnits(x, y);
  SDL_WarpMouseInWindow(window_, x, y);
}

void SdlDisplay::ClipCursor(const ClipRect& rect) {
  if (window_ == nullptr) return;
  // SDL takes the rectangle in window units.
  int32_t left = rect.left;
  int32_t top = rect.top;
  int32_t right = rect.right;
  int32_t bottom = rect.bottom;
  ToWindowUnits(left, top);
  ToWindowUnits(right, bottom);
  const SDL_Rect area{left, top, right - left, bottom - top};
  if (area.w > 0 && area.h > 0) SDL_SetWindowMouseRect(window_, &area);
}

void SdlDisplay::ReleaseClip() {
  if (window_ != nullptr) SDL_SetWindowMouseRect(window_, nullptr);
}

void SdlDisplay::SetTextInput(bool on) {
  if (!EnsureVideo()) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool SdlDisplay::IsTextInputOn() const {
  return video_ready_ && SDL_IsTextInputActive() == SDL_TRUE;
}

bool SdlDisplay::TakeTypedText(PlatformEvent& key_down) {
  // SDL queues the text a key typed right behind its key-down (both come
  // from the one system event, pumped together).
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      next.type != SDL_TEXTINPUT) {
    return false;
  }
  if (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1) return false;
  key_down.text = next.text.text;
  return true;
}

bool SdlDisplay::PointerMovedInWindow(PlatformEvent& event) {
  if (!check_pointer_ || window_ == nullptr) return false;
  check_pointer_ = false;
  if (SDL_GetMouseFocus() != window_) return false;
  int32_t x = 0;
  int32_t y = 0;
  if (!X11PointerInWindow(window_, x, y)) {
    int window_x = 0;
    int window_y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window_, &window_x, &window_y);
    x -= window_x;
    y -= window_y;
  }
  // A pointer the window moved away from, or shrank from under, is no
  // longer over it: no move reports it there.
  const bool inside = x >= 0 && y >= 0 && x < units_.width && y < units_.height;
  event = PlatformEvent{inside ? PlatformEvent::Kind::MouseMove : PlatformEvent::Kind::PointerLeft};
  if (inside) {
    ToDrawablePixels(x, y);
    event.x = x;
    event.y = y;
  }
  return true;
}

bool SdlDisplay::PollEvent(PlatformEvent& event) {
  if (!video_ready_) return false;
  if (window_ != nullptr && TakeWindowLoss()) {
    event = PlatformEvent{PlatformEvent::Kind::CloseRequested};
    return true;
  }
  SDL_Event sdl_event;
  while (SDL_PollEvent(&sdl_event) != 0) {
    using Kind = PlatformEvent::Kind;
    if (sdl_event.type == SDL_SYSWMEVENT) {
      ScreenSize configured;
      if (X11ConfiguredSize(sdl_event, window_, configured)) {
        // Moved or sized: the pointer may stand over another point now.
        check_pointer_ = true;
        if (configured.width != pixels_.width || configured.height != pixels_.height) {
          units_ = pixels_ = configured;
          // A size of its own may not fit; a move changes nothing there.
          FitUsableArea();
          event = PlatformEvent{Kind::Resized};
          event.x = configured.width;
          event.y = configured.height;
          return true;
        }
      } else if (X11FrameChanged(sdl_event, window_)) {
        FitUsableArea();
      }
      continue;
    }
    if (sdl_event.type == SDL_WINDOWEVENT &&
        (sdl_event.window.event == SDL_WINDOWEVENT_MOVED ||
         sdl_event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      check_pointer_ = true;
    }
    const bool text_input = SDL_IsTextInputActive() == SDL_TRUE;
    if (sdl_event.type == SDL_WINDOWEVENT && sdl_event.window.event == SDL_WINDOWEVENT_HIDDEN) {
      ProbeWindowLoss();
      if (TakeWindowLoss()) {
        event = PlatformEvent{PlatformEvent::Kind::CloseRequested};
        return true;
      }
    }
    if (!Translate(sdl_event, event)) continue;
    if (event.kind == Kind::Text && !text_input) continue;  // typed twice otherwise
    if (event.kind == Kind::KeyDown && text_input) {
      event.typed = true;
      TakeTypedText(event);
    }
    if (event.kind == Kind::Resized) {
      // On X11 the server's own report above says it: SDL's may be of a
      // size it asked for and never got (fullscreen that nothing granted).
      if (on_x11_) continue;
      const ScreenSize before = pixels_;
      MeasureWindow();
      if (pixels_.width == before.width && pixels_.height == before.height) continue;
      event.x = pixels_.width;
      event.y = pixels_.height;
    } else if (event.kind == Kind::MouseMove || event.kind == Kind::ButtonDown ||
               event.kind == Kind::ButtonUp) {
      ToDrawablePixels(event.x, event.y);
    }
    return true;
  }
  return PointerMovedInWindow(event);
}

bool SdlDisplay::WaitEvent(uint32_t timeout_ms) {
  if (video_ready_) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (UsesSystemClock() && driver != nullptr && !IsHeadlessVideoDriver(driver)) {
      return SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout_ms)) == 1;
    }
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
  }
  SleepMs(timeout_ms);
  return false;
}

void SdlDisplay::ToDrawablePixels(int32_t& x, int32_t& y) const {
  // SDL reports the pointer in window units; on a scaled desktop the
  // drawable area has more pixels than the window has units.
  Rescale(x, y, units_, pixels_);
}

void SdlDisplay::ToWindowUnits(int32_t& x, int32_t& y) const { Rescale(x, y, pixels_, units_); }

ScreenSize SdlDisplay::GetDesktopSize() const {
  SDL_DisplayMode mode;
  if (EnsureVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {0, 0};
}

ScreenSize SdlDisplay::GetDrawableSize() const {
  return window_ != nullptr ? pixels_ : ScreenSize{};
}

}  // namespace ORB::platform
