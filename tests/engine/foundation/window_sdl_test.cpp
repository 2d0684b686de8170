// The real window on SDL's headless video driver: events pushed into SDL's
// queue come out of the pump as input-state changes and hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/SERVICE/register_application.h"
#include "engine/foundation/hooks.h"
#include "engine/foundation/input_state.h"
#include "engine/foundation/window.h"
#include "engine/platform/key_codes.h"
#include "engine/platform/sdl_event_injector.h"

namespace ORB {
namespace {

using namespace platform;

TEST(SdlWindowTest, InjectedEventsReachInputAndHooks) {
  InputState input;
  Window window;
  ASSERT_TRUE(window.Create("Headless"));
  window.PumpMessages(input);  // whatever the driver queued on creation

  std::vector<std::string> fired;
  auto record = [&fired](const char* what) {
    return [&fired, what](intptr_t code) {
      fired.push_back(std::string(what) + " " + std::to_string(code));
      return 1;
    };
  };
  SetHook(Hook::KeyDown, record("down"));
  SetHook(Hook::KeyUp, record("up"));
  SetHook(Hook::Close, record("close"));
  SetHook(Hook::Deactivate, record("deactivate"));
  SetHook(Hook::Activate, record("activate"));

  ASSERT_TRUE(InjectKey('a', true));
  ASSERT_TRUE(InjectMouseMove(100, 50));
  ASSERT_TRUE(InjectMouseButton(3, true, 100, 50));  // SDL's right button
  ASSERT_TRUE(InjectKey('a', false));
  window.PumpMessages(input);
  EXPECT_EQ(input.GetKey(kKeyA), kStateReleased);
  EXPECT_TRUE(input.IsPressed(kMouseRight));
  EXPECT_EQ(input.MousePosition(), Point(100, 50));

  ASSERT_TRUE(InjectWindowEvent(window.GetHandle(), InjectedWindowEvent::FocusGained));
  ASSERT_TRUE(InjectWindowEvent(window.GetHandle(), InjectedWindowEvent::FocusLost));
  ASSERT_TRUE(InjectQuit());
  window.PumpMessages(input);
  EXPECT_EQ(input.GetKey(kMouseRight), kStateUp) << "losing the focus drops the button unreleased";

  const std::vector<std::string> expected = {"down 65",    "down 2",       "up 65",
                                             "activate 0", "deactivate 0", "close 0"};
  // The driver may report its own focus change on creation; compare from the
  // first injected event on.
  ASSERT_GE(fired.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(fired.end() - static_cast<long>(expected.size()), fired.end()),
            expected);
  ClearAllHooks();
}

TEST(ExitStatusTest, OnlyANormalRunIsZero) {
  EXPECT_EQ(ToProcessExitStatus(kExitNormal), 0);
  EXPECT_EQ(ToProcessExitStatus(kExitFailed), 1);
  EXPECT_EQ(ToProcessExitStatus(kResultNothingToCall), 1);
}

}  // namespace
}  // namespace ORB
