/*
 * Checks InputState, where key-downs and key-ups set a state for each key and Update moves every
 * state on once a frame. A down makes a key pressed, Update makes it held from 2 up to
 * kStateHeldMax, a key-up makes it released, and the next Update makes it kStateUp. Shift also
 * marks the kKeyCapsLock slot, and key-downs fill the typed text, which Update clears. Hooks are
 * set through free functions and outlive any one InputState, so TearDown clears them.
 */
#include "engine/foundation/input_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/hooks.h"
#include "engine/foundation/key_text.h"
#include "engine/platform/key_codes.h"

namespace ORB {
namespace {

using namespace platform;

class InputStateTest : public ::testing::Test {
 protected:
  void TearDown() override { ClearAllHooks(); }
  InputState input;
};

TEST_F(InputStateTest, PressHoldReleaseLifecycle) {
  input.OnKeyDown(kKeyA);
  EXPECT_TRUE(input.IsPressed(kKeyA));
  EXPECT_EQ(input.LastKey(), kKeyA);
  // The first Update turns pressed into 2, the first held value, and resets LastKey to 0.
  input.Update();
  EXPECT_EQ(input.GetKey(kKeyA), 2);
  EXPECT_EQ(input.LastKey(), 0);
  EXPECT_TRUE(input.IsDown(kKeyA));
  input.OnKeyUp(kKeyA);
  EXPECT_TRUE(input.IsReleased(kKeyA));
  input.Update();
  EXPECT_EQ(input.GetKey(kKeyA), kStateUp);
}

TEST_F(InputStateTest, PressAndReleaseInOneFrameIsNeverPressedAfterwards) {
  input.OnKeyDown(kMouseLeft);
  input.OnKeyUp(kMouseLeft);
  EXPECT_EQ(input.GetKey(kMouseLeft), kStateReleased);
  input.Update();
  EXPECT_EQ(input.GetKey(kMouseLeft), kStateUp);
  EXPECT_FALSE(input.IsPressed(kMouseLeft));
}

TEST_F(InputStateTest, KeyDownWhileReleasedThisFrameGoesIdle) {
  input.OnKeyDown(kKeySpace);
  input.OnKeyUp(kKeySpace);
  // A down that comes while the key is released in the same frame sends it to kStateUp, not to
  // pressed.
  input.OnKeyDown(kKeySpace);
  EXPECT_EQ(input.GetKey(kKeySpace), kStateUp);
}

TEST_F(InputStateTest, HoldingStaysInTheHeldRange) {
  input.OnKeyDown(kKeyRight);
  for (int frame = 0; frame < 200; ++frame) {
    input.Update();
    // Auto-repeat downs must not send a held key back to pressed, and 200 frames of counting must
    // stop at kStateHeldMax.
    if (frame % 7 == 0) input.OnKeyDown(kKeyRight);  // auto-repeat messages
    const uint8_t state = input.GetKey(kKeyRight);
    ASSERT_GE(state, 2) << "frame " << frame;
    ASSERT_LE(state, kStateHeldMax) << "frame " << frame;
  }
}

TEST_F(InputStateTest, ShiftGivesCapitalsAndMarksState20) {
  input.OnKeyDown(kKeyShift);
  // Shift's down marks the caps-lock slot pressed, and unlike other keys that slot is never
  // counted up by Update.
  EXPECT_EQ(input.GetKey(kKeyCapsLock), kStatePressed);
  input.Update();
  input.Update();
  EXPECT_EQ(input.GetKey(kKeyCapsLock), kStatePressed) << "state 20 never counts up";
  input.OnKeyDown(kKeyA);
  EXPECT_EQ(std::wstring(input.Text()), L"A");
  // The text holds only the latest key's character: "A" is replaced, giving "!" rather than "A!".
  input.OnKeyDown(kKey0 + 1);
  EXPECT_EQ(std::wstring(input.Text()), L"!");
  input.OnKeyUp(kKeyShift);
  EXPECT_EQ(input.GetKey(kKeyCapsLock), kStateReleased);
  input.Update();
  EXPECT_EQ(input.GetKey(kKeyCapsLock), kStateUp);
  EXPECT_EQ(input.Text()[0], 0) << "text is cleared each frame";
  // Letter codes follow one another from kKeyA, so +25 is the last letter, and without shift it is
  // lower case.
  input.OnKeyDown(kKeyA + 25);
  EXPECT_EQ(std::wstring(input.Text()), L"z");
}

TEST_F(InputStateTest, ControlKeysTypeNothing) {
  input.OnKeyDown(kKeyA);
  // A control key neither types nor clears what was typed before it in the frame.
  input.OnKeyDown(kKeyBackspace);
  EXPECT_EQ(std::wstring(input.Text()), L"a") << "backspace leaves the text alone";
  EXPECT_TRUE(InputState::IsControlKey(kKeyEscape));
  EXPECT_FALSE(InputState::IsControlKey(kKeySpace));
}

TEST_F(InputStateTest, TypedTextIsWhatTheLayoutTypedEachCharacterOnce) {
  std::vector<std::pair<intptr_t, std::wstring>> passes;
  // Each KeyDown hook records the code with the text as it stands when it fires, which shows the
  // order of the passes.
  SetHook(Hook::KeyDown, [&](intptr_t code) {
    passes.emplace_back(code, input.Text());
    return 1;
  });
  input.OnKeyDown(kKeyShift);
  input.OnKeyDownTyped(kKey0 + 7, L'/');  // Shift+7 on a German keyboard
  EXPECT_EQ(input.GetKey(kKey0 + 7), kStatePressed) << "key states as for any key-down";
  input.OnKeyDownTyped(kKeyF1, 0);
  input.OnKeyDownTyped(kKeyBackspace, 0);
  input.OnTypedText(L'\u00E9');  // from a key without a code
  // A zero character fires no hook at all.
  input.OnTypedText(0);
  // Delete fires its own pass with empty text, then 'x' goes out in a second pass with code 0, so
  // each character is seen once.
  input.OnKeyDownTyped(kKeyDelete, L'x');  // a control key types nothing itself
  // An out-of-range code presses nothing, but its character is still passed with code 0.
  input.OnKeyDownTyped(500, L'y');
  const std::vector<std::pair<intptr_t, std::wstring>> expected = {
      {kKeyShift, L""}, {kKey0 + 7, L"/"}, {kKeyF1, L""}, {kKeyBackspace, L""},
      {0, L"\u00E9"},   {kKeyDelete, L""}, {0, L"x"},     {0, L"y"}};
  EXPECT_EQ(passes, expected);
  EXPECT_EQ(input.LastKey(), 0);
  EXPECT_TRUE(input.IsPressed(kKeyDelete));
  // Code-0 passes leave the state of slot 0 alone.
  EXPECT_EQ(input.GetKey(0), kStateUp) << "a character alone presses no key";
  input.Update();
  EXPECT_EQ(input.Text()[0], 0);
}

TEST_F(InputStateTest, OutOfRangeCodesAreIgnored) {
  int fired = 0;
  SetHook(Hook::KeyDown, [&](intptr_t) { return ++fired; });
  // Codes 0, 256 and above, and negatives fire no hook and always read as up.
  input.OnKeyDown(0);
  input.OnKeyDown(256);
  input.OnKeyDown(-5);
  input.OnKeyUp(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(input.GetKey(256), kStateUp);
  EXPECT_EQ(input.GetKey(-1), kStateUp);
}

TEST_F(InputStateTest, HooksCarryKeyCodesAndMouseMoves) {
  std::vector<std::string> events;
  SetHook(Hook::KeyDown, [&](intptr_t code) {
    events.push_back("down " + std::to_string(code));
    return 1;
  });
  SetHook(Hook::KeyUp, [&](intptr_t code) {
    events.push_back("up " + std::to_string(code));
    return 1;
  });
  SetHook(Hook::MouseMove, [&](intptr_t) {
    // The hook reads MousePosition inside itself, so the new position is stored before the hook
    // fires.
    events.push_back("move " + std::to_string(input.MousePosition().x));
    return 1;
  });
  input.OnMouseMove(10, 20);
  input.OnMouseMove(30, 40);
  input.OnKeyDown(kMouseRight);
  input.OnKeyUp(kMouseRight);
  EXPECT_EQ(events, (std::vector<std::string>{"move 10", "move 30", "down 2", "up 2"}));
  EXPECT_EQ(input.PreviousMousePosition(), Point(10, 20));
  float x = 0, y = 0;
  EXPECT_EQ(input.GetMousePos(&x, &y, 0), kResultOk);
  EXPECT_EQ(x, 30.0f);
  EXPECT_EQ(y, 40.0f);
  // Only pointer 0 is answered; index 1 gives kResultNotFound.
  EXPECT_EQ(input.GetMousePos(&x, &y, 1), kResultNotFound);
}

TEST_F(InputStateTest, DropAllLetsGoOfEverythingDownWithoutARelease) {
  int ups = 0;
  SetHook(Hook::KeyUp, [&](intptr_t) { return ++ups; });
  input.OnKeyDown(kKeyShift);
  input.OnKeyDown(kMouseLeft);
  input.Update();
  // DropAll puts every key up, including the caps-lock slot that shift marked, and fires no KeyUp
  // hook.
  input.DropAll();
  for (const int32_t code : {kKeyShift, kKeyCapsLock, kMouseLeft, kKeyA}) {
    EXPECT_EQ(input.GetKey(code), kStateUp) << code;
  }
  EXPECT_EQ(ups, 0);
}

TEST(InputStateCurrent, PublishedWhileAlive) {
  {
    InputState input;
    // Current() points at the live instance, and destroying it sets Current() back to nullptr.
    EXPECT_EQ(InputState::Current(), &input);
  }
  EXPECT_EQ(InputState::Current(), nullptr);
}

TEST(KeyToTextTest, LayoutTable) {
  uint8_t states[256] = {};
  wchar_t text[6];
  struct Case {
    int32_t code;
    bool shift;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {kKeyA, false, L"a"},        {kKeyA, true, L"A"},           {kKey0 + 2, true, L"@"},
      {kKey0 + 9, false, L"9"},    {kKeyNumpad0 + 5, true, L"5"}, {kKeyOemMinus, true, L"_"},
      {kKeyOemQuote, true, L"\""}, {kKeySpace, false, L" "},      {kKeyOemSlash, false, L"/"},
  };
  for (const Case& c : cases) {
    // With a zeroed table, only shift decides the case; 3 stands for held and 0 for up.
    states[kKeyShift] = c.shift ? 3 : 0;
    EXPECT_EQ(KeyToText(c.code, states, text, 6), kResultOk) << c.code;
    EXPECT_EQ(std::wstring(text), c.expected) << c.code;
  }
  // F1 has no text, so the call fails and text is left empty.
  EXPECT_EQ(KeyToText(kKeyF1, states, text, 6), kResultFailed);
  EXPECT_EQ(text[0], 0);
  // A size of 1 leaves no room for both the character and its terminating zero.
  EXPECT_EQ(KeyToText(kKeyA, states, text, 1), kResultBadArgument)
      << "no room for a character and its end";
  // Code 300 lies beyond the 256 entries of the state table.
  EXPECT_EQ(KeyToText(300, states, text, 6), kResultBadArgument);
}

}  // namespace
}  // namespace ORB
