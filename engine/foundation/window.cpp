#include "engine/foundation/window.h"

#include "engine/foundation/hooks.h"
#include "engine/foundation/input_state.h"
#include "engine/foundation/utf8.h"
#include "engine/platform/message_box.h"
#include "engine/platform/sdl_display.h"

namespace ORB {

namespace {

Point g_screen_size;

// The characters a key-down typed go to the input state one by one: the
// first with the key, any further ones (a dead key's accent that could not
// combine, say) each on its own, so each reaches the press pass once.
void DeliverKeyDown(InputState& input, const platform::PlatformEvent& event) {
  if (!event.typed) {
    input.OnKeyDown(event.code);
    return;
  }
  const std::wstring typed = Utf8ToWide(event.text);
  input.OnKeyDownTyped(event.code, typed.empty() ? L'\0' : typed[0]);
  for (size_t i = 1; i < typed.size(); ++i) input.OnTypedText(typed[i]);
}

}  // namespace

Point GetScreenSize() { return g_screen_size; }

Window::Window(std::unique_ptr<platform::Display> display) : display_(std::move(display)) {
  if (!display_) display_ = std::make_unique<platform::SdlDisplay>();
  const platform::ScreenSize desktop = display_->GetDesktopSize();
  desktop_size_ = Point(desktop.width, desktop.height);
  g_screen_size = desktop_size_;
}

Window::~Window() = default;

bool Window::Create(const std::string& title) {
  if (!display_->Open(title, width_, height_)) return false;
  return SetMode(width_, height_, fullscreen_, desktop_resolution_);
}

void Window::Show() { display_->Show(); }

void Window::Hide() { display_->Hide(); }

void Window::MessageBox(const std::string& caption, const std::string& text) {
  platform::ShowMessageBox(caption, text);
}

void Window::SetTitle(const std::string& title_utf8) { display_->SetTitle(title_utf8); }

void Window::ShowCursor(bool shown) {
  cursor_shown_ = shown;
  display_->ShowCursor(shown);
}

bool Window::SetMode(int32_t width, int32_t height, bool fullscreen, bool desktop_resolution) {
  width_ = width;
  height_ = height;
  fullscreen_ = fullscreen;
  desktop_resolution_ = desktop_resolution;
  // The pointer stays over the point of the picture it was over, wherever
  // the new mode puts that point (a box just ticked stays under it).
  kept_pointer_.reset();
  if (focus_input_ != nullptr && focus_input_->PointerInWindow() && IsShown()) {
    const Point game = focus_input_->MousePosition();
    kept_pointer_ = KeptPointer{game, GameToScreenPoint(letterbox_, game),
                                display_->GetDrawableSize(), false};
  }
  if (!display_->SetMode(width, height, fullscreen)) return false;
  FollowDrawableSize();
  return true;
}

void Window::FollowDrawableSize() {
  platform::ScreenSize drawable = display_->GetDrawableSize();
  if (drawable.width <= 0 || drawable.height <= 0) {
    // Not known yet: what the mode asked for.
    drawable = fullscreen_ ? platform::ScreenSize{desktop_size_.x, desktop_size_.y}
                           : platform::ScreenSize{width_, height_};
  }
  letterbox_ = ComputeLetterbox(Point(drawable.width, drawable.height), Point(width_, height_));
  // A clipped pointer cannot be moved: the clip goes first, and comes back
  // after.
  display_->ReleaseClip();
  // The window system granted a mode change (at once or later): the pointer
  // goes where its point of the picture is now.
  if (kept_pointer_ && !kept_pointer_->placed &&
      (drawable.width != kept_pointer_->drawable.width ||
       drawable.height != kept_pointer_->drawable.height)) {
    kept_pointer_->window = GameToScreenPoint(letterbox_, kept_pointer_->game);
    kept_pointer_->placed = true;
    display_->WarpPointer(kept_pointer_->window.x, kept_pointer_->window.y);
  }
  // Fullscreen keeps the pointer inside the game's area once the window
  // really covers the desktop; a window that was not granted the desktop
  // (or not yet) is an ordinary window the pointer may leave.
  const bool covers =
      fullscreen_ && drawable.width == desktop_size_.x && drawable.height == desktop_size_.y;
  const auto left = static_cast<int32_t>(letterbox_.offset.x);
  const auto top = static_cast<int32_t>(letterbox_.offset.y);
  if (covers && (left != 0 || top != 0)) {
    display_->ClipCursor({left, top, drawable.width - left, drawable.height - top});
  }
}

Point Window::ScreenToGame(Point window_point) const {
  return ScreenToGamePoint(letterbox_, window_point);
}

bool Window::TakeRedrawRequest() {
  const bool requested = redraw_requested_;
  redraw_requested_ = false;
  return requested;
}

void Window::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (!active && focus_input_ != nullptr) focus_input_->DropAll();
  FireHook(active ? Hook::Activate : Hook::Deactivate);
}

int32_t Window::PumpMessages(InputState& input) {
  using Kind = platform::PlatformEvent::Kind;
  focus_input_ = &input;
  platform::PlatformEvent event;
  int32_t count = 0;
  while (display_->PollEvent(event)) {
    ++count;
    switch (event.kind) {
      case Kind::KeyDown: DeliverKeyDown(input, event); break;
      case Kind::Text:
        for (const wchar_t typed : Utf8ToWide(event.text)) input.OnTypedText(typed);
        break;
      case Kind::KeyUp: input.OnKeyUp(event.code); break;
      case Kind::MouseMove: {
        // The player moved it: the pointer is theirs again.
        if (kept_pointer_ && kept_pointer_->window != Point(event.x, event.y)) {
          kept_pointer_.reset();
        }
        const Point at = ScreenToGame(Point(event.x, event.y));
        input.OnMouseMove(at.x, at.y);
        break;
      }
      case Kind::PointerLeft:
        kept_pointer_.reset();
        input.OnPointerLeft();
        break;
      case Kind::Moved:
        // The window system moved the window after its change of mode (a
        // window manager centres a window after it sized it): the pointer
        // goes with it.
        if (kept_pointer_ && kept_pointer_->placed) {
          display_->WarpPointer(kept_pointer_->window.x, kept_pointer_->window.y);
        }
        break;
      case Kind::ButtonDown:
      case Kind::ButtonUp: {
        // A click may come without a move before it (a synthetic one, or the
        // first after the window appeared): bring the position up to date.
        kept_pointer_.reset();
        const Point at = ScreenToGame(Point(event.x, event.y));
        if (at != input.MousePosition()) input.OnMouseMove(at.x, at.y);
        if (event.kind == Kind::ButtonDown) {
          input.OnKeyDown(event.code);
        } else {
          input.OnKeyUp(event.code);
        }
        break;
      }
      case Kind::FocusGained:
        SetActive(true);
        redraw_requested_ = true;
        break;
      case Kind::FocusLost:
        SetActive(false);
        redraw_requested_ = true;
        break;
      case Kind::Resized:
        FollowDrawableSize();
        redraw_requested_ = true;
        break;
      case Kind::Exposed:
      case Kind::Restored: redraw_requested_ = true; break;
      case Kind::Minimized: break;
      case Kind::CloseRequested: FireHook(Hook::Close); break;
    }
  }
  return count;
}

}  // namespace ORB
