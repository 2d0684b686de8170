// How frames reach the window, chosen from what the system says of itself:
// drawn in parts where that pays and the back buffer's picture is known,
// swapped whole (in step with the display) on a GPU that offers no more than
// a copy past the swap; and on the copy road, the size the driver's buffers
// took after the window's changed.
#include "engine/platform/gl_presenter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ORB::platform {
namespace {

using System = PresentingFacts::System;
using Way = GlPresenter::Way;

constexpr char kLlvmpipe[] = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr char kHardware[] = "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)";
constexpr char kGlxMesa[] = "GLX_ARB_create_context GLX_MESA_copy_sub_buffer GLX_EXT_swap_control";

TEST(GlPresenterTest, TheWayFollowsTheSystemTheRendererAndTheExtensions) {
  struct Case {
    const char* what;
    PresentingFacts facts;
    Way way;
  };
  const Case cases[] = {
      {"GLX, llvmpipe with the copy", {System::Glx, kLlvmpipe, kGlxMesa, true}, Way::CopySubBuffer},
      {"GLX, softpipe", {System::Glx, "softpipe", kGlxMesa, true}, Way::CopySubBuffer},
      {"GLX, swrast", {System::Glx, "Software Rasterizer", kGlxMesa, true}, Way::CopySubBuffer},
      {"GLX, a GPU with the copy swaps", {System::Glx, kHardware, kGlxMesa, true}, Way::Swap},
      {"GLX, llvmpipe without the copy",
       {System::Glx, kLlvmpipe, "GLX_EXT_swap_control", true},
       Way::Swap},
      {"GLX, a longer name is not the copy",
       {System::Glx, kLlvmpipe, "GLX_MESA_copy_sub_buffer_x", true},
       Way::Swap},
      {"EGL, a GPU with buffer age",
       {System::Egl, kHardware, "EGL_EXT_buffer_age", true},
       Way::EglBufferAge},
      {"EGL, a GPU with partial update",
       {System::Egl, kHardware, "EGL_KHR_partial_update", true},
       Way::EglBufferAge},
      {"EGL, a GPU's window without age swaps",
       {System::Egl, kHardware, "EGL_KHR_swap_buffers_with_damage", true},
       Way::Swap},
      {"EGL, a GPU's pbuffer", {System::Egl, kHardware, "", false}, Way::EglKept},
      {"EGL, llvmpipe's window", {System::Egl, kLlvmpipe, "", true}, Way::EglKept},
      {"EGL, llvmpipe's pbuffer", {System::Egl, kLlvmpipe, "", false}, Way::EglKept},
      {"another system", {System::Other, kLlvmpipe, kGlxMesa, true}, Way::Swap},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChoosePresentingWay(c.facts), c.way) << c.what;
  }
}

// A driver that reads the window's size at its first draw after a swap,
// under a window resized at the steps a case names (the steps are the swaps,
// the readings and the draws, counted from 0 in the order they come).
TEST(GlPresenterTest, TheBuffersFollowTheWindowToTheSizeTheyTook) {
  const ScreenSize small{800, 600};
  const ScreenSize large{900, 675};
  struct Case {
    const char* what;
    std::vector<std::pair<int, ScreenSize>> resizes;
  };
  const Case cases[] = {
      {"a window at rest", {}},
      {"resized before the first reading", {{1, large}}},
      {"resized between the first reading and the draw", {{2, large}}},
      {"resized between the draw and the second reading", {{3, large}}},
      {"resized twice, the second time at the second try", {{3, large}, {6, small}}},
  };
  for (const Case& c : cases) {
    ScreenSize window = small;
    ScreenSize buffers{1024, 768};
    bool swapped = false;
    int step = 0;
    const auto tick = [&] {
      for (const auto& [at, size] : c.resizes) {
        if (at == step) window = size;
      }
      ++step;
    };
    const ScreenSize answer = FollowBuffersToWindow({[&] {
                                                       tick();
                                                       swapped = true;
                                                     },
                                                     [&] {
                                                       tick();
                                                       return window;
                                                     },
                                                     [&] {
                                                       tick();
                                                       if (swapped) buffers = window;
                                                       swapped = false;
                                                     }});
    EXPECT_EQ(answer.width, buffers.width) << c.what;
    EXPECT_EQ(answer.height, buffers.height) << c.what;
    EXPECT_EQ(answer.width, window.width) << c.what;
  }
}

}  // namespace
}  // namespace ORB::platform
