/*
 * Chooses how frames reach an OpenGL window and carries out that choice. Open must run while the
 * window's context is current: it reads the renderer name and, on X11 with a current GLX context
 * or else with a current EGL context and surface, that system's extension list, then lets
 * ChoosePresentingWay pick a plain swap, copying drawn rectangles with the MESA copy-sub-buffer
 * call, an EGL buffer whose age is asked, or an EGL buffer set to be kept. For each frame,
 * BackBufferAge says how old the back buffer's picture is, WillDraw names the rectangles about to
 * be drawn, and Present shows them. Rectangles come counted from the top and are turned bottom-up
 * for GL, GLX and EGL.
 */
#include "engine/platform/gl_presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/x11_window.h"

namespace ORB::platform {

namespace {

// Whether a list of names separated by spaces holds `name` whole.
bool ListHas(std::string_view list, std::string_view name) {
  // Every occurrence is tried, so a match inside a longer name does not hide a later whole one.
  // For example, "EGL_EXT_buffer_age_x EGL_EXT_buffer_age" fails at the first match, which is
  // followed by '_', and succeeds at the second.
  for (size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
    const size_t after = at + name.size();
    if ((at == 0 || list[at - 1] == ' ') && (after == list.size() || list[after] == ' ')) {
      return true;
    }
  }
  return false;
}

// A null answer from a GL, GLX or EGL query becomes empty, which holds no name.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

bool IsSoftwareRenderer(std::string_view renderer) {
  // Lowered first, so the names match whatever the case.
  std::string lowered(renderer);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // swrast's DRI driver calls itself "Software Rasterizer".
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (lowered.find(name) != std::string::npos) return true;
  }
  return false;
}

GlPresenter::Way ChoosePresentingWay(const PresentingFacts& facts) {
  using Way = GlPresenter::Way;
  const bool software = IsSoftwareRenderer(facts.renderer);
  switch (facts.system) {
    case PresentingFacts::System::Glx:
      // Sub-buffer copying is chosen only for a software renderer that offers the MESA extension,
      // so a hardware GLX driver always swaps.
      return software && ListHas(facts.extensions, "GLX_MESA_copy_sub_buffer") ? Way::CopySubBuffer
                                                                               : Way::Swap;
    case PresentingFacts::System::Egl:
      // With either extension the way is EglBufferAge. Its BackBufferAge takes 0 when the age
      // query fails.
      if (ListHas(facts.extensions, "EGL_KHR_partial_update") ||
          ListHas(facts.extensions, "EGL_EXT_buffer_age")) {
        return Way::EglBufferAge;
      }
      // Without an age, a surface that is not a window's, or any surface under a software
      // renderer, keeps its picture (EglKept). A hardware window swaps.
      return !facts.window_surface || software ? Way::EglKept : Way::Swap;
    case PresentingFacts::System::Other: break;
  }
  return Way::Swap;
}

void GlPresenter::Open(void* sdl_window) {
  *this = GlPresenter();
  // The line above resets every field, so nothing from an earlier Open carries over.
  window_ = sdl_window;
  renderer_ = Text(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  PresentingFacts facts;
  facts.renderer = renderer_;
  auto* window = static_cast<SDL_Window*>(sdl_window);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  const bool known = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
  if (known && info.subsystem == SDL_SYSWM_X11 && epoxy_has_glx(info.info.x11.display) &&
      glXGetCurrentContext() != nullptr) {
    ::Display* display = info.info.x11.display;
    facts.system = PresentingFacts::System::Glx;
    facts.extensions = Text(glXQueryExtensionsString(display, DefaultScreen(display)));
    way_ = ChoosePresentingWay(facts);
    // The X display and window are kept only for copying; the other ways present through SDL or
    // EGL.
    if (way_ == Way::CopySubBuffer) {
      x_display_ = display;
      x_drawable_ = info.info.x11.window;
    }
    return;
  }
  // Neither a GLX nor an EGL context is current, so the way stays as reset.
  if (!epoxy_has_egl() || eglGetCurrentContext() == EGL_NO_CONTEXT) return;
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return;
  egl_display_ = display;
  egl_surface_ = surface;
  facts.system = PresentingFacts::System::Egl;
  facts.extensions = Text(eglQueryString(display, EGL_EXTENSIONS));
  egl_damage_khr_ = ListHas(facts.extensions, "EGL_KHR_swap_buffers_with_damage");
  egl_damage_ = egl_damage_khr_ || ListHas(facts.extensions, "EGL_EXT_swap_buffers_with_damage");
  egl_partial_update_ = ListHas(facts.extensions, "EGL_KHR_partial_update");
  // Whether the surface is a window's.
  EGLint config_id = 0;
  EGLint surface_types = 0;
  EGLConfig config = nullptr;
  EGLint found = 0;
  // The surface's config is found through its id. If any step fails, found is not 1 and the
  // surface counts as a window's.
  if (eglQuerySurface(display, surface, EGL_CONFIG_ID, &config_id) == EGL_TRUE) {
    const EGLint query[] = {EGL_CONFIG_ID, config_id, EGL_NONE};
    if (eglChooseConfig(display, query, &config, 1, &found) == EGL_TRUE && found == 1) {
      eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &surface_types);
    }
  }
  facts.window_surface = found != 1 || (surface_types & EGL_WINDOW_BIT) != 0;
  way_ = ChoosePresentingWay(facts);
  // A window surface that refuses to preserve its buffer falls back to swapping.
  if (way_ == Way::EglKept && facts.window_surface &&
      eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) != EGL_TRUE) {
    way_ = Way::Swap;
  }
}

std::string GlPresenter::Describe() const {
  std::string name;
  switch (way_) {
    case Way::Swap: name = "swap"; break;
    case Way::CopySubBuffer: name = "glx-copy-sub-buffer"; break;
    case Way::EglBufferAge: name = "egl-buffer-age"; break;
    case Way::EglKept: name = "egl-kept"; break;
  }
  // "+damage" shows that swaps on the EGL ways pass the drawn rectangles along.
  if ((way_ == Way::EglBufferAge || way_ == Way::EglKept) && egl_damage_) name += "+damage";
  return name;
}

ScreenSize GlPresenter::MeasureWindow() const {
  auto* window = static_cast<SDL_Window*>(window_);
  ScreenSize size;
  // The X11 size is used when available, and SDL's drawable size otherwise.
  if (!X11WindowSize(window, size)) SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

ScreenSize FollowBuffersToWindow(const BufferSteps& steps) {
  ScreenSize after;
  // Each round swaps, measures, draws and measures again. It stops once a draw leaves the size
  // unchanged; otherwise it returns the eighth round's size.
  for (int attempt = 0; attempt < 8; ++attempt) {
    steps.swap();
    const ScreenSize before = steps.window_size();
    steps.draw();
    after = steps.window_size();
    if (before.width == after.width && before.height == after.height) break;
  }
  return after;
}

ScreenSize GlPresenter::SizeBuffersToWindow() {
  const ScreenSize window = MeasureWindow();
  // Only sub-buffer copying needs the buffers to follow the window. For the other ways, or an
  // empty window, the measured size is returned.
  if (way_ != Way::CopySubBuffer || window.width <= 0 || window.height <= 0) return window;
  // Buffers are followed again only when the window's size differs from the size last followed;
  // otherwise the cached size is used.
  if (window.width != followed_.width || window.height != followed_.height) {
    followed_ = window;
    buffers_ =
        FollowBuffersToWindow({[this] { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); },
                               [this] { return MeasureWindow(); },
                               [] {
                                 // A clear is a draw: it makes the driver read the size.
                                 glDisable(GL_SCISSOR_TEST);
                                 glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
                                 glClear(GL_COLOR_BUFFER_BIT);
                               }});
  }
  // When following found no positive size, the window's measured size is used.
  return buffers_.width > 0 && buffers_.height > 0 ? buffers_ : window;
}

int32_t GlPresenter::BackBufferAge() {
  switch (way_) {
    // 0 says the back buffer's contents are unknown, so the whole frame must be drawn.
    case Way::Swap: return 0;
    case Way::CopySubBuffer:
    // 1: copying leaves the back buffer in place and EglKept preserves it, so it holds the last
    // picture.
    case Way::EglKept: return 1;
    case Way::EglBufferAge: {
      EGLint age = 0;
      if (eglQuerySurface(egl_display_, egl_surface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE)
        return 0;
      return age;
    }
  }
  return 0;
}

std::vector<int32_t> GlPresenter::ToBottomUp(const std::vector<PixelRect>& rects,
                                             int32_t drawable_height) {
  std::vector<int32_t> out;
  out.reserve(rects.size() * 4);
  for (const PixelRect& rect : rects) {
    out.push_back(rect.x);
    // For example, with drawable height 600, a rectangle at y 100 of height 50 starts at 600 - 100
    // - 50 = 450 from the bottom.
    out.push_back(drawable_height - rect.y - rect.height);
    out.push_back(rect.width);
    out.push_back(rect.height);
  }
  return out;
}

void GlPresenter::WillDraw(const std::vector<PixelRect>& rects, int32_t drawable_height) {
  // Only EglBufferAge with KHR partial update announces the rectangles; an empty list announces
  // nothing.
  if (way_ != Way::EglBufferAge || !egl_partial_update_ || rects.empty()) return;
  std::vector<int32_t> bottom_up = ToBottomUp(rects, drawable_height);
  eglSetDamageRegionKHR(egl_display_, egl_surface_, bottom_up.data(),
                        static_cast<EGLint>(rects.size()));
}

void GlPresenter::Present(const std::vector<PixelRect>& rects, int32_t drawable_width,
                          int32_t drawable_height) {
  if (way_ == Way::CopySubBuffer) {
    auto* display = static_cast<::Display*>(x_display_);
    // An empty list copies the whole drawable.
    if (rects.empty()) {
      glXCopySubBufferMESA(display, x_drawable_, 0, 0, drawable_width, drawable_height);
    } else {
      for (const PixelRect& rect : rects) {
        glXCopySubBufferMESA(display, x_drawable_, rect.x, drawable_height - rect.y - rect.height,
                             rect.width, rect.height);
      }
    }
    // The copies go out now, not with the next request that flushes.
    XFlush(display);
    return;
  }
  // A damage swap needs rectangles and a damage extension; the KHR call is preferred over EXT.
  if (!rects.empty() && egl_damage_ && (way_ == Way::EglBufferAge || way_ == Way::EglKept)) {
    std::vector<int32_t> bottom_up = ToBottomUp(rects, drawable_height);
    const auto count = static_cast<EGLint>(rects.size());
    if (egl_damage_khr_) {
      eglSwapBuffersWithDamageKHR(egl_display_, egl_surface_, bottom_up.data(), count);
    } else {
      eglSwapBuffersWithDamageEXT(egl_display_, egl_surface_, bottom_up.data(), count);
    }
    return;
  }
  // Every other case swaps the whole window.
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace ORB::platform
