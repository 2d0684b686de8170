/*
 * Drives Window through a FakeDisplay that records each call it receives and replays queued
 * platform events, checking the letterbox math, mode changes, pointer mapping, focus, redraw
 * requests and hooks. The fixture hands the display to the Window, which then owns it, and keeps
 * only a raw pointer to script the fake and read its recorded calls. Queued events become
 * InputState changes and hook calls only when PumpMessages runs, so each check follows a pump.
 * Hooks are set through free functions rather than on the window, so TearDown clears them after
 * every test.
 */
#include "engine/foundation/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/hooks.h"
#include "engine/foundation/input_state.h"
#include "engine/foundation/letterbox.h"
#include "engine/platform/fake_display.h"
#include "engine/platform/key_codes.h"

namespace ORB {
namespace {

using platform::FakeDisplay;
using platform::PlatformEvent;
using Kind = PlatformEvent::Kind;

// When both sizes are equal the scale is 1 and nothing is centred, so a screen point is already a
// game point.
TEST(LetterboxTest, ExactDesktopSizeNeedsNoBars) {
  const Letterbox box = ComputeLetterbox(Point(1024, 768), Point(1024, 768));
  EXPECT_EQ(box.scale, 1.0f);
  EXPECT_EQ(box.offset, Vector2(0, 0));
  EXPECT_EQ(ScreenToGamePoint(box, Point(500, 300)), Point(500, 300));
}

// Worked: 1080 / 768 = 1.40625 is the smaller ratio (1920 / 1024 = 1.875), so the picture is 1440
// x 1080 and each side bar is (1920 - 1440) / 2 = 240 wide. The last picture pixel 1679 maps to
// (1679 - 240) / 1.40625 ≈ 1023.3, kept as 1023.
TEST(LetterboxTest, WideDesktopGetsSideBars) {
  const Letterbox box = ComputeLetterbox(Point(1920, 1080), Point(1024, 768));
  EXPECT_FLOAT_EQ(box.scale, 1.40625f);
  EXPECT_FLOAT_EQ(box.offset.x, 240.0f);
  EXPECT_FLOAT_EQ(box.offset.y, 0.0f);
  EXPECT_EQ(ScreenToGamePoint(box, Point(240, 0)), Point(0, 0));
  EXPECT_EQ(ScreenToGamePoint(box, Point(1679, 1079)), Point(1023, 767));
}

// Here 1024 / 1024 = 1 is the smaller ratio, so the 768-high picture leaves (1024 - 768) / 2 = 128
// above and below.
TEST(LetterboxTest, TallDesktopGetsTopAndBottomBars) {
  const Letterbox box = ComputeLetterbox(Point(1024, 1024), Point(1024, 768));
  EXPECT_FLOAT_EQ(box.scale, 1.0f);
  EXPECT_FLOAT_EQ(box.offset.y, 128.0f);
  EXPECT_EQ(ScreenToGamePoint(box, Point(0, 128)), Point(0, 0));
}

// A zero game size falls back to scale 1 instead of dividing by zero.
TEST(LetterboxTest, EmptySizesDoNotDivideByZero) {
  const Letterbox box = ComputeLetterbox(Point(1920, 1080), Point(0, 0));
  EXPECT_EQ(box.scale, 1.0f);
}

class WindowTest : public ::testing::Test {
 protected:
  // The fake reports a 1920 x 1080 screen; after the move the Window owns it, so fake stays valid
  // only while window holds it.
  WindowTest() {
    auto display = std::make_unique<FakeDisplay>(platform::ScreenSize{1920, 1080});
    fake = display.get();
    window = std::make_unique<Window>(std::move(display));
  }
  // The hook lambdas capture the finished test's locals by reference, so leaving them set would
  // call into dead objects.
  void TearDown() override { ClearAllHooks(); }

  FakeDisplay* fake = nullptr;
  std::unique_ptr<Window> window;
  InputState input;
};

// GetScreenSize already reports the fake's screen before Create, and Create opens at the size
// given to SetSize. The recorded calls show the open, a windowed mode (the trailing 0) and a
// released pointer clip, in that order.
TEST_F(WindowTest, CreateOpensCentredWindowAtTheStoredSize) {
  EXPECT_EQ(GetScreenSize(), Point(1920, 1080));
  window->SetSize(800, 600);
  ASSERT_TRUE(window->Create("Title"));
  EXPECT_EQ(fake->Calls(), (std::vector<std::string>{"Open Title 800 600", "SetMode 800 600 0",
                                                     "ReleaseClip"}));
  EXPECT_FALSE(window->Fullscreen());
}

// FailOpen makes the fake's open fail, and Create passes that on as false.
TEST_F(WindowTest, FailedCreationIsReported) {
  fake->FailOpen(true);
  EXPECT_FALSE(window->Create("Title"));
}

TEST_F(WindowTest, FullscreenLetterboxesClipsAndMapsThePointer) {
  ASSERT_TRUE(window->Create("T"));
  ASSERT_TRUE(window->SetMode(1024, 768, true, true));
  EXPECT_FLOAT_EQ(window->Scale(), 1.40625f);
  EXPECT_TRUE(fake->Clipped());
  EXPECT_EQ(fake->Clip().left, 240);
  EXPECT_EQ(fake->Clip().right, 1680);
  fake->Queue({Kind::MouseMove, 0, 240, 0});
  fake->Queue({Kind::MouseMove, 0, 960, 540});
  window->PumpMessages(input);
  EXPECT_EQ(input.MousePosition(), Point(512, 384));
  EXPECT_EQ(input.PreviousMousePosition(), Point(0, 0));

  // Back in a window of the game's own size, with the clip released, a pointer position passes
  // through unscaled.
  ASSERT_TRUE(window->SetMode(1024, 768, false, false));
  EXPECT_FALSE(fake->Clipped());
  fake->Queue({Kind::MouseMove, 0, 960, 540});
  window->PumpMessages(input);
  EXPECT_EQ(input.MousePosition(), Point(960, 540));
}

// HoldModes stops the fake from granting the requested mode, so the window keeps its size, its
// scale stays 1 and no clip is set.
TEST_F(WindowTest, FullscreenNotGrantedLeavesAWindowThePointerMapsToAndLeaves) {
  ASSERT_TRUE(window->Create("T"));
  fake->HoldModes(true);
  ASSERT_TRUE(window->SetMode(1024, 768, true, false));
  EXPECT_FLOAT_EQ(window->Scale(), 1.0f) << "the window as it is";
  EXPECT_FALSE(fake->Clipped()) << "an ordinary window the pointer may leave";
  fake->Queue({Kind::ButtonDown, platform::kMouseLeft, 402, 567});
  window->PumpMessages(input);
  EXPECT_EQ(input.MousePosition(), Point(402, 567));

  // Granted late: the letterbox follows, and the pointer is kept in it.
  fake->Resize({1920, 1080});
  // Once the fake reports the 1920 x 1080 size, the same letterbox as above applies: the centre
  // maps to (512, 384) and the clip is set.
  fake->Queue({Kind::MouseMove, 0, 960, 540});
  window->PumpMessages(input);
  EXPECT_EQ(input.MousePosition(), Point(512, 384));
  EXPECT_TRUE(fake->Clipped());
}

// The pointer over a point of the picture (the fullscreen box just ticked)
// stays over it when the window changes mode, once the window system has
// granted the change, unless the player moved on first.
TEST_F(WindowTest, AModeChangeKeepsThePointerOverItsPointOfThePicture) {
  // In game coordinates. At 1280 x 1024 the scale is 1.25 (1024 / 768 ≈ 1.333 is larger) and the
  // bars are (1024 - 960) / 2 = 32 high. The box therefore lies at 731 * 1.25 ≈ 914 and 366 * 1.25
  // + 32 ≈ 490 on screen, which is the warp the test looks for.
  const Point box(731, 366);
  const struct {
    const char* what;
    bool later;        // the window system grants the mode after the call
    bool moved_first;  // the player moves the pointer before that
    bool never;        // nothing grants it
    Point after;       // the pointer's game position at the end
  } cases[] = {
      {"granted at once", false, false, false, box},
      {"granted later", true, false, false, box},
      {"moved before the grant", true, true, false, Point(89, 121)},
      {"never granted", true, false, true, box},
  };
  // Each case builds its own display and window, so no mode or clip carries over. The fixture's
  // input is shared, and each case's first move puts the pointer back on the box.
  for (const auto& c : cases) {
    auto display = std::make_unique<FakeDisplay>(platform::ScreenSize{1280, 1024});
    // A reference into the display the window now owns, valid for this iteration only.
    FakeDisplay& system = *display;
    Window w(std::move(display));
    ASSERT_TRUE(w.Create("T"));
    w.Show();
    system.Queue({Kind::MouseMove, 0, box.x, box.y});
    w.PumpMessages(input);
    system.HoldModes(c.later);
    ASSERT_TRUE(w.SetMode(1024, 768, true, false));
    w.PumpMessages(input);
    // The player's move is queued ahead of the grant, so it is handled at the old scale and no
    // warp follows.
    if (c.moved_first) system.Queue({Kind::MouseMove, 0, 89, 121});
    // In the never case no new size arrives, so the pointer stays where it was and no warp is
    // recorded.
    if (!c.never) system.Resize({1280, 1024});
    w.PumpMessages(input);
    EXPECT_EQ(input.MousePosition(), c.after) << c.what;
    const bool warped = std::find(system.Calls().begin(), system.Calls().end(),
                                  "WarpPointer 914 490") != system.Calls().end();
    EXPECT_EQ(warped, !c.moved_first && !c.never) << c.what;

    // And back in a window, over the same point.
    if (c.moved_first || c.never) continue;
    // Modes are granted at once again, so the return to a window does not wait for a resize.
    system.HoldModes(false);
    ASSERT_TRUE(w.SetMode(1024, 768, false, false));
    w.PumpMessages(input);
    EXPECT_EQ(input.MousePosition(), box) << c.what << ", back";
  }
}

TEST_F(WindowTest, AWindowManagersResizeMovesThePointerMappingWithThePicture) {
  ASSERT_TRUE(window->Create("T"));
  // A tiling desktop makes the 1024 x 768 window 1280 x 720: the picture is
  // drawn at scale 0.9375 with bars of 160 pixels left and right.
  fake->Resize({1280, 720});
  fake->Queue({Kind::ButtonDown, platform::kMouseLeft, 640, 360});  // where game (512, 384) is drawn
  window->PumpMessages(input);
  // Worked: (640 - 160) / 0.9375 = 512 and 360 / 0.9375 = 384, so the drawable's centre lands on
  // the game's centre.
  EXPECT_EQ(input.MousePosition(), Point(512, 384));

  const struct {
    Point drawable;
    bool inside;
  } cases[] = {
      {{160, 0}, true},    // the picture's top-left pixel
      {{1119, 719}, true}, // its bottom-right pixel
      {{159, 360}, false}, // the left bar, one pixel off the picture
      {{1120, 360}, false},
      {{20, 700}, false},
      {{1270, 5}, false},
  };
  // Each release is mapped through the letterbox. 1119 gives (1119 - 160) / 0.9375 ≈ 1022.9, which
  // is inside. 1120 gives exactly 1024 and 159 gives a negative x, both outside the game's 0..1023
  // columns.
  for (const auto& c : cases) {
    fake->Queue({Kind::ButtonUp, platform::kMouseLeft, c.drawable.x, c.drawable.y});
    window->PumpMessages(input);
    const Point at = input.MousePosition();
    const bool inside = at.x >= 0 && at.x <= 1023 && at.y >= 0 && at.y <= 767;
    EXPECT_EQ(inside, c.inside) << c.drawable.x << "," << c.drawable.y << " -> " << at.x << ","
                                << at.y;
  }

  // Back at the game's own size, pixels are game coordinates again.
  fake->Resize({1024, 768});
  fake->Queue({Kind::MouseMove, 0, 3, 4});
  window->PumpMessages(input);
  EXPECT_EQ(input.MousePosition(), Point(3, 4));
}

TEST_F(WindowTest, AScaledDesktopsLargerDrawableIsLetterboxedToo) {
  // Twice the pixels of the window: the picture fills it at scale 2.
  fake->SetPixelScale(2);
  ASSERT_TRUE(window->Create("T"));
  // The drawable point (1024, 768) is the picture's centre: 1024 / 2 = 512 and 768 / 2 = 384.
  fake->Queue({Kind::MouseMove, 0, 1024, 768});
  window->PumpMessages(input);
  EXPECT_FLOAT_EQ(window->Scale(), 2.0f);
  EXPECT_EQ(input.MousePosition(), Point(512, 384));
}

// A repeated gain or loss fires its hook only once, and Minimized fires neither hook. Focus loss
// sets the held A key back to up without calling KeyUp, so "up" never appears.
TEST_F(WindowTest, FocusChangesFireOncePerTransitionAndDropKeysUnreleased) {
  std::vector<std::string> fired;
  SetHook(Hook::KeyUp, [&](intptr_t) {
    fired.push_back("up");
    return 1;
  });
  SetHook(Hook::Activate, [&](intptr_t) {
    fired.push_back("activate");
    return 1;
  });
  SetHook(Hook::Deactivate, [&](intptr_t) {
    fired.push_back("deactivate");
    return 1;
  });
  fake->Queue({Kind::FocusGained});
  fake->Queue({Kind::FocusGained});
  fake->Queue({Kind::KeyDown, platform::kKeyA});
  fake->Queue({Kind::FocusLost});
  fake->Queue({Kind::FocusLost});
  fake->Queue({Kind::Minimized});
  fake->Queue({Kind::FocusGained});
  window->PumpMessages(input);
  EXPECT_EQ(fired, (std::vector<std::string>{"activate", "deactivate", "activate"}));
  EXPECT_EQ(input.GetKey(platform::kKeyA), kStateUp);
}

// Each of these kinds sets a request that TakeRedrawRequest reports as true once and then clears.
TEST_F(WindowTest, WhatLosesOrChangesThePictureAsksForARedrawOnce) {
  EXPECT_FALSE(window->TakeRedrawRequest());
  const Kind asking[] = {Kind::Exposed, Kind::Resized, Kind::Restored, Kind::FocusGained,
                         Kind::FocusLost};
  for (Kind kind : asking) {
    fake->Queue({kind, 0, 1024, 768});
    window->PumpMessages(input);
    EXPECT_TRUE(window->TakeRedrawRequest()) << static_cast<int>(kind);
    EXPECT_FALSE(window->TakeRedrawRequest()) << "taken once";
  }
  fake->Queue({Kind::MouseMove, 0, 5, 5});
  fake->Queue({Kind::KeyDown, platform::kKeyA});
  fake->Queue({Kind::Minimized});
  window->PumpMessages(input);
  EXPECT_FALSE(window->TakeRedrawRequest()) << "input and minimizing change no picture";
}

// The hook's return is just the running count; the check is that one close request calls it
// exactly once.
TEST_F(WindowTest, CloseRequestOnlyFiresTheCloseHook) {
  int closes = 0;
  SetHook(Hook::Close, [&](intptr_t) { return ++closes; });
  fake->Queue({Kind::CloseRequested});
  window->PumpMessages(input);
  EXPECT_EQ(closes, 1);
}

// Mouse buttons reach the KeyDown hook as codes 1, 2 and 4 for left, right and middle, and each
// press also moves the pointer to its event's position.
TEST_F(WindowTest, ButtonsBecomeKeyCodesAtTheirPosition) {
  std::vector<intptr_t> downs;
  SetHook(Hook::KeyDown, [&](intptr_t code) {
    downs.push_back(code);
    return 1;
  });
  fake->Queue({Kind::ButtonDown, platform::kMouseLeft, 10, 20});
  fake->Queue({Kind::ButtonDown, platform::kMouseRight, 10, 20});
  fake->Queue({Kind::ButtonDown, platform::kMouseMiddle, 10, 20});
  window->PumpMessages(input);
  EXPECT_EQ(downs, (std::vector<intptr_t>{1, 2, 4}));
  EXPECT_EQ(input.MousePosition(), Point(10, 20));
  EXPECT_TRUE(input.IsPressed(platform::kMouseMiddle));
}

// Hides do not stack: after two hides, one show makes the cursor visible. The title, UTF-8
// included, reaches the display byte for byte.
TEST_F(WindowTest, CursorAndTitlePassThrough) {
  ASSERT_TRUE(window->Create("T"));
  window->ShowCursor(false);
  window->ShowCursor(false);
  EXPECT_FALSE(window->IsCursorShown());
  window->ShowCursor(true);
  EXPECT_TRUE(fake->CursorShown()) << "one show undoes any number of hides";
  window->SetTitle("Nonogram \xc3\xa9");
  EXPECT_EQ(fake->Title(), "Nonogram \xc3\xa9");
}

}  // namespace
}  // namespace ORB
