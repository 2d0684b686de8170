// The heart panel on the shipped resources, on the test clock: the count and
// the countdown to the next heart, written afresh as each second of the
// countdown passes, the idle text once the last heart is back, and its note,
// which a click opens and which closes again by itself.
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

  // The countdown runs every frame (an eighth of a second, exact in binary);
  // the panel writes it as each of its seconds passes: in 20 frames (2.5 s)
  // from 20:00 it changes three times.
  ORB::FrameDelta().store(0.125f);
  int changes = 0;
  std::wstring shown = Label(GG_WINDOW_HEALTH::kCountdownId);
  for (int i = 0; i < 20; ++i) {
    Frame();
    if (Label(GG_WINDOW_HEALTH::kCountdownId) != shown) {
      ++changes;
      shown = Label(GG_WINDOW_HEALTH::kCountdownId);
    }
  }
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(shown, L"19:57");

  // Frames of any length, the countdown's seconds falling between them (a
  // still screen's waits end when the panel says its next second is due):
  // each frame shows the second the countdown is in, none skipped or late.
  for (const float seconds : {0.35f, 0.4f, 0.25f, 0.65f, 0.3f, 0.35f, 1.0f, 0.05f}) {
    ORB::FrameDelta().store(seconds);
    Frame();
    const auto second = static_cast<int64_t>(player_->GetHealth().GetCountdown());
    EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), ORB_GF::FormatTime(static_cast<float>(second)))
        << "after a frame of " << seconds << " s";
  }
  ORB::FrameDelta().store(kFrameSeconds);

  // The clock moves on to a second before the heart is due; within a second
  // of its coming the panel shows five hearts and its idle text.
  sound_.clock().SetCalendarSeconds(1'700'000'000 + 1199);
  Hub().SetCurrentPlayer(player_);
  EXPECT_EQ(Label(GG_WINDOW_HEALTH::kCountdownId), L"00:01");
  Frames(12);
  EXPECT_EQ(player_->GetHealth().GetCount(), 5);
  Frames(10);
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
