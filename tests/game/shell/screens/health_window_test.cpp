// The heart panel on the shipped resources, on the test clock: the count and
// the countdown to the next heart, written afresh as each second of the
// countdown passes by the clock, the idle text once the last heart is back,
// and its note, which a click opens and which closes again by itself.
#include "game/shell/screens/health_window.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/timer.h"
#include "engine/gui/gui_wide_label.h"
#include "framework/time_format.h"
#include "game/shell/shipped_hub_fixture.h"

namespace game {
namespace {

class HeartPanelTest : public ShippedHubTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShippedHubTest::SetUp());
    sound_.clock().SetCalendarSeconds(1'700'000'000);
    ASSERT_TRUE(Start());
    player_ = &AddPlayer(L"Anna");
    panel_ = Show<GG_WINDOW_HEALTH>("Heart");
    ASSERT_NE(panel_, nullptr);
  }
  // A frame `ms` of the clock after the last.
  void ClockFrame(uint32_t ms) {
    sound_.clock().AdvanceMs(ms);
    Frame();
  }
  std::wstring Label(int32_t id) {
    const auto* label = dynamic_cast<const ORB::OC_GUI_WLABEL*>(panel_->GetGuiRoot().FindById(id));
    return label != nullptr ? label->GetText() : L"(none)";
  }

  GG_PLAYER* player_ = nullptr;
  GG_WINDOW_HEALTH* panel_ = nullptr;
};

TEST_F(HeartPanelTest, TheCountAndTheCountdownGoOnToTheIdleTextSecondBySecond) {
  EXPECT_EQ(panel_->GetIdleText(), L"Full");
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountId), L"5");
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"Full");

  // A heart spent: the panel shows it with the next window refresh.
  ASSERT_TRUE(player_->GetHealth().Spend());
  Windows().RefreshAll();
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountId), L"4");
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"20:00");

  // The countdown runs by the clock (here an eighth of a second a frame);
  // the panel writes it as each of its seconds passes: in 20 frames (2.5 s)
  // from 20:00 it changes three times.
  int changes = 0;
  std::wstring shown = Label(GG_WINDOW_HEALTH::kCountdownId);
  for (int i = 0; i < 20; ++i) {
    ClockFrame(125);
    if (Label(GG_WINDOW_HEALTH::kCountdownId) != shown) {
      ++changes;
      shown = Label(GG_WINDOW_HEALTH::kCountdownId);
    }
  }
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(shown, L"19:57");

  // Frames of any length, the countdown's seconds falling between them (a
  // still screen's waits end when the panel says its next second is due),
  // their frame times cut to a thirtieth of a second as the engine cuts a
  // slow frame's: each frame shows the second the clock is in.
  ORB::FrameDelta().store(1.0f / 30.0f);
  int64_t left_ms = 1200 * 1000 - 2500;
  for (const uint32_t ms : {350u, 400u, 250u, 650u, 300u, 350u, 1000u, 50u}) {
    ClockFrame(ms);
    left_ms -= ms;
    EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId),
              ORB_GF::FormatTime(static_cast<float>(left_ms / 1000)))
        << "after a frame of " << ms << " ms";
  }
  ORB::FrameDelta().store(kFrameSeconds);

  // The calendar moves on to a second before the heart is due: the last
  // second shown is the one at whose end the heart comes, and with it the
  // panel shows five hearts and its idle text.
  sound_.clock().SetCalendarSeconds(1'700'000'000 + 1199);
  Hub().SetCurrentPlayer(player_);
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"00:01");
  ClockFrame(1);
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"00:00");
  ClockFrame(998);
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountId), L"4");
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"00:00");
  ClockFrame(1);
  EXPECT_EQ(player_->GetHealth().GetCount(), 5);
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountId), L"5");
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"Full");
}

TEST_F(HeartPanelTest, AClickShowsTheNoteWhichClosesAgainByItself) {
  input_.Click(468, 39);
  EXPECT_TRUE(IsOpen(GG_WINDOW_HEALTH::kFeedback));
  // It slides in, stays its hide delay (2.5 s) and slides out.
  Frames(20);
  EXPECT_TRUE(IsOpen(GG_WINDOW_HEALTH::kFeedback));
  Frames(30);
  EXPECT_FALSE(IsOpen(GG_WINDOW_HEALTH::kFeedback));
  // A second click shows it again.
  input_.Click(420, 39);
  EXPECT_TRUE(IsOpen(GG_WINDOW_HEALTH::kFeedback));
}

TEST_F(HeartPanelTest, WithoutAPlayerThePanelShowsNoCount) {
  Hub().SetCurrentPlayer(nullptr);
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountId), L"");
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"Full");
  Frames(12);
}

}  // namespace
}  // namespace game
