/*
 * Checks a heart supply that spends hearts, queues a refill start time for each spent heart and
 * gives back one heart per refill period as the calendar clock passes. Each test installs a manual
 * clock so that calendar seconds and frame milliseconds are both set by hand. Refresh catches up
 * against the calendar, while Update, called once per frame, runs the countdown. The fixture's
 * owner holds a "health" item of 5, which acts as the maximum, and every supply starts full at 5
 * with a 600-second refill.
 */
#include "game/records/hearts.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/platform/clock.h"
#include "framework/player.h"

namespace {

using game::gHearts;

class HeartsTest : public ::testing::Test {
 protected:
  // The supply is built with the owner's address, so owner_ must stay declared before hearts_ for
  // it to exist first.
  HeartsTest() : hearts_(&owner_) {
    owner_.SetItemCount("health", 5);
    hearts_.SetRefillTime(600);
    hearts_.SetCount(5);
  }
  // The clock is installed for each test and removed in TearDown, so nothing reads it after this
  // fixture is destroyed.
  void SetUp() override { ORB::platform::SetClock(&clock_); }
  void TearDown() override { ORB::platform::SetClock(nullptr); }

  // Spend and Refresh take their times from these calendar seconds.
  void At(int64_t seconds) { clock_.SetCalendarSeconds(seconds); }
  // A frame `ms` after the last.
  void Frame(uint32_t ms) {
    clock_.AdvanceMs(ms);
    hearts_.Update();
  }

  ORB::platform::ManualClock clock_;
  ORB_GF::gPlayer owner_;
  gHearts hearts_;
};

TEST_F(HeartsTest, HeartsComeBackOneAfterAnother) {
  // At 1000 the first spend queues 1000, and the second queues 1600, where the first refill ends
  // (1000 + 600); the countdown is the first refill's full 600.
  At(1000);
  ASSERT_TRUE(hearts_.Spend());
  ASSERT_TRUE(hearts_.Spend());
  EXPECT_EQ(hearts_.GetCount(), 3);
  EXPECT_EQ(hearts_.GetQueue(), (std::deque<uint32_t>{1000, 1600}));
  EXPECT_TRUE(hearts_.IsRefilling());
  EXPECT_EQ(hearts_.GetCountdown(), 600.0);

  // At 1700 the first refill (due at 1600) has arrived, so its time is popped; the second, due at
  // 2200, has 2200 − 1700 = 500 left.
  At(1700);
  EXPECT_TRUE(hearts_.Refresh());
  EXPECT_EQ(hearts_.GetCount(), 4);
  EXPECT_EQ(hearts_.GetCountdown(), 500.0);
  EXPECT_EQ(hearts_.GetQueue(), (std::deque<uint32_t>{1600}));

  // At 2200 the last heart is back, and Refresh answers false once nothing is refilling.
  At(2200);
  EXPECT_FALSE(hearts_.Refresh());
  EXPECT_EQ(hearts_.GetCount(), 5);
  EXPECT_FALSE(hearts_.IsRefilling());
  EXPECT_EQ(hearts_.GetCountdown(), 0.0);
  EXPECT_TRUE(hearts_.GetQueue().empty());
}

TEST_F(HeartsTest, TheCountdownOnTheClockBringsTheHeart) {
  // At 1300, 300 seconds of the refill due at 1600 remain.
  At(1000);
  ASSERT_TRUE(hearts_.Spend());
  At(1300);
  hearts_.Refresh();
  ASSERT_EQ(hearts_.GetCountdown(), 300.0);
  // 1196 frames of 250 ms make 299 s, which leaves one second, so the heart has not come yet.
  for (int frame = 0; frame < 299 * 4; ++frame) Frame(250);
  EXPECT_EQ(hearts_.GetCount(), 4);
  // With the calendar at the due time, two more seconds of frames bring the fifth heart.
  At(1600);
  for (int frame = 0; frame < 8; ++frame) Frame(250);
  EXPECT_EQ(hearts_.GetCount(), 5);
  EXPECT_FALSE(hearts_.IsRefilling());
}

TEST_F(HeartsTest, SpendingWithNoneLeftFails) {
  At(50);
  // With no hearts left, Spend fails and queues no time.
  hearts_.SetCount(0);
  EXPECT_FALSE(hearts_.Spend());
  EXPECT_TRUE(hearts_.GetQueue().empty());
  EXPECT_EQ(hearts_.GetCount(), 0);
}

TEST_F(HeartsTest, AtTheMaximumNothingCountsDown) {
  At(1000);
  ASSERT_TRUE(hearts_.Spend());
  hearts_.SetCount(5);  // filled by other means, the time still queued
  // A full supply drops out of refilling even with a time still queued, and Add will not go past
  // the maximum.
  EXPECT_FALSE(hearts_.Refresh());
  EXPECT_FALSE(hearts_.IsRefilling());
  EXPECT_EQ(hearts_.GetCountdown(), 0.0);
  EXPECT_FALSE(hearts_.Add());
}

TEST_F(HeartsTest, AddingWithAnEmptyQueueIsSafe) {
  At(1000);
  hearts_.SetCount(2);
  ASSERT_TRUE(hearts_.GetQueue().empty());
  // Add needs no queued time; Fill answers how many hearts it added: from 3 to 5 is 2.
  EXPECT_TRUE(hearts_.Add());
  EXPECT_EQ(hearts_.GetCount(), 3);
  EXPECT_EQ(hearts_.Fill(), 2);
  EXPECT_EQ(hearts_.GetCount(), 5);
}

TEST_F(HeartsTest, AnnouncedHeartWithoutQueueArrivesOnce) {
  // A template may start a countdown without any queued time.
  pugi::xml_document document;
  // The fractional refill time 600.9 is read as 600.
  ASSERT_TRUE(document.load_string(
      "<health increment='true' count='2' countdown='1.5' time_refill_heart='600.9'/>"));
  hearts_.Load(document.child("health"));
  EXPECT_EQ(hearts_.GetRefillTime(), 600u);
  At(0);
  clock_.AdvanceMs(1000);  // a new player is made from it a second later
  gHearts copy(hearts_);
  // The copy was made one second after the load, yet its countdown is still the full 1.5.
  copy.Update();
  EXPECT_EQ(copy.GetCountdown(), 1.5) << "a copy counts down from when it was made";
  // 100 frames of 500 ms are 50 s, far past 1.5 s, yet only the announced heart arrives (2 to 3),
  // because no queued time follows it.
  for (int frame = 0; frame < 100; ++frame) Frame(500);
  EXPECT_EQ(hearts_.GetCount(), 3);
  EXPECT_FALSE(hearts_.IsRefilling());
}

TEST_F(HeartsTest, HeartsCatchUpForTimeSpentClosed) {
  At(1000);
  // Five spends at 1000 queue 1000, 1600, 2200, 2800 and 3400.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(hearts_.Spend());
  EXPECT_EQ(hearts_.GetCount(), 0);
  // At 2810 the first three refills (due at 1600, 2200 and 2800) are owed, which gives 3; the
  // fourth, due at 3400, leaves 590.
  At(1000 + 3 * 600 + 10);  // three refills and a bit later
  EXPECT_TRUE(hearts_.Refresh());
  EXPECT_EQ(hearts_.GetCount(), 3);
  EXPECT_EQ(hearts_.GetCountdown(), 590.0);
  // Long after, all five are back and the count stops at the maximum.
  At(100000);
  EXPECT_FALSE(hearts_.Refresh());
  EXPECT_EQ(hearts_.GetCount(), 5);
}

TEST_F(HeartsTest, AClockSetBackNeitherFillsNorUnderflows) {
  At(100000);
  // Two spends at 100000 queue 100000 and 100600.
  ASSERT_TRUE(hearts_.Spend());
  ASSERT_TRUE(hearts_.Spend());
  At(40000);  // the clock goes back
  // The clock is now before the first queued time, so the queue is moved to start at now with its
  // 600 spacing kept: no heart is given and the countdown is 600 again.
  EXPECT_TRUE(hearts_.Refresh());
  EXPECT_EQ(hearts_.GetCount(), 3);
  EXPECT_EQ(hearts_.GetCountdown(), 600.0);
  EXPECT_EQ(hearts_.GetQueue(), (std::deque<uint32_t>{40000, 40600}));
  // The rebased first refill is due at 40600: 4 hearts, and the next, due at 41200, has 600 left.
  At(40600);
  hearts_.Refresh();
  EXPECT_EQ(hearts_.GetCount(), 4);
  EXPECT_EQ(hearts_.GetCountdown(), 600.0);

  At(-5);  // before 1970: nothing below zero
  // A negative calendar time gives no heart and no countdown beyond the refill time.
  hearts_.Refresh();
  EXPECT_EQ(hearts_.GetCount(), 4);
  EXPECT_LE(hearts_.GetCountdown(), 600.0);
}

TEST_F(HeartsTest, SpendingCountsFromTheLastQueuedRefill) {
  At(1000);
  ASSERT_TRUE(hearts_.Spend());
  At(1200);
  // The second spend is queued where the first refill ends (1600), not at 1200, so the countdown
  // is 1600 − 1200 = 400.
  ASSERT_TRUE(hearts_.Spend());
  EXPECT_EQ(hearts_.GetQueue(), (std::deque<uint32_t>{1000, 1600}));
  EXPECT_EQ(hearts_.GetCountdown(), 400.0);
}

TEST_F(HeartsTest, StaleTimesAtTheMaximumAreNotOwed) {
  At(1000);
  ASSERT_TRUE(hearts_.Spend());
  hearts_.SetCount(5);
  At(9000);
  // The time left over from the earlier spend, after the supply was filled by other means, is
  // dropped: the queue starts fresh at 9000 rather than owing a refill counted from 1000.
  ASSERT_TRUE(hearts_.Spend());
  EXPECT_EQ(hearts_.GetCount(), 4);
  EXPECT_EQ(hearts_.GetQueue(), (std::deque<uint32_t>{9000}));
}

TEST_F(HeartsTest, AQueueFarAheadOfTheClockIsWorkedOffInOnePass) {
  // The maximum is raised so that 1000 hearts can be spent; the last queued time, 5000 + 999 ×
  // 100000 = 99,905,000, still fits in uint32_t.
  owner_.SetItemCount("health", 1000000);
  hearts_.SetCount(1000);
  hearts_.SetRefillTime(100000);
  At(5000);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(hearts_.Spend());
  ASSERT_EQ(hearts_.GetQueue().back(), 5000u + 999u * 100000u);
  // With a refill time of 0 and the clock set back to 1, every entry is due once the queue is
  // rebased, and a single Refresh works off all 1000.
  hearts_.SetRefillTime(0);
  At(1);
  hearts_.Refresh();
  EXPECT_EQ(hearts_.GetCount(), 1000);
  EXPECT_TRUE(hearts_.GetQueue().empty());
}

}  // namespace
