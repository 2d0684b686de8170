// The frame loop on the recording display and device, under a clock that
// moves only when the loop sleeps or a test advances it.
#include "engine/foundation/SERVICE/game_service.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/SERVICE/engine_slots.h"
#include "engine/foundation/file_system.h"
#include "engine/foundation/hooks.h"
#include "engine/foundation/next_change.h"
#include "engine/foundation/renderer.h"
#include "engine/foundation/replace_file.h"
#include "engine/foundation/result_codes.h"
#include "engine/foundation/timer.h"
#include "engine/platform/clock.h"
#include "engine/platform/fake_display.h"
#include "engine/platform/fake_gpu_device.h"
#include "engine/platform/message_box.h"
#include "support/temp_folder.h"

namespace ORB {
namespace {

using platform::PlatformEvent;

class GameServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClock(&clock);
    platform::SetMessageSink([this](const std::string& caption, const std::string& text) {
      messages.push_back(caption + ": " + text);
    });
    files = std::make_unique<FileSystem>(folder.Path());
    files->CreateResourcesFolder();
    service = std::make_unique<OC_GAME_SERVICE_ONE>();
    service->SetFileSystem(files.get());
    service->SetDisplayMaker([this] {
      auto display = std::make_unique<platform::FakeDisplay>();
      display_ = display.get();
      return display;
    });
    service->SetDeviceMaker([this] {
      auto device = std::make_unique<platform::FakeGpuDevice>();
      device_ = device.get();
      return device;
    });
  }
  void TearDown() override {
    service->Shutdown();
    service.reset();
    ClearAllHooks();
    platform::SetMessageSink(nullptr);
    platform::SetClock(nullptr);
  }

  // Init without an init hook, then the caps and the frame-time clamp the
  // game sets: 60 updates and renders a second, frames of 1/30 s at most.
  void InitAtTheGamesCaps() {
    ASSERT_EQ(service->Init("Game"), kResultNothingToCall);
    service->Settings().update_cap = 60;
    service->Settings().render_cap = 60;
    Engine().timer->SetMaxDelta(1.0f / 30.0f);
  }

  // A square one pixel further on each call: no frame repeats the last, so
  // the loop never idles.
  void DrawMoving() {
    Engine().renderer->DrawSquare(static_cast<float>(moved_++ % 500), 0, Colour(0xFFFFFFFFu), 4);
  }
  // Runs frames until the clock has moved on by `ms`.
  void RunFor(uint32_t ms) {
    for (const uint32_t from = clock.NowMs(); clock.NowMs() - from < ms;) {
      ASSERT_EQ(service->Frame(), kResultOk);
    }
  }

  // Records the hook's name each time it fires; answers 1.
  void Record(Hook hook, const std::string& name) {
    SetHook(hook, [this, name](intptr_t) {
      fired.push_back(name);
      return 1;
    });
  }

  test_support::TempFolder folder;
  platform::ManualClock clock;
  std::unique_ptr<FileSystem> files;
  std::unique_ptr<OC_GAME_SERVICE_ONE> service;
  platform::FakeDisplay* display_ = nullptr;
  platform::FakeGpuDevice* device_ = nullptr;
  std::vector<std::string> fired;
  std::vector<std::string> messages;
  int32_t moved_ = 0;
};

TEST_F(GameServiceTest, WithoutAnInitHookInitAnswersNothingToCall) {
  EXPECT_EQ(service->Init("Game"), kResultNothingToCall);
  EXPECT_EQ(Engine().service, service.get());
  ASSERT_NE(Engine().renderer, nullptr);
  EXPECT_EQ(display_->Title(), "Game");
}

TEST_F(GameServiceTest, AWindowThatCannotOpenFailsInit) {
  service->SetDisplayMaker([] {
    auto display = std::make_unique<platform::FakeDisplay>();
    display->FailOpen(true);
    return display;
  });
  Record(Hook::Init, "init");
  EXPECT_EQ(service->Init("Game"), kInitNoWindow);
  EXPECT_TRUE(fired.empty()) << "the game's init never runs on a half-made engine";
  ASSERT_EQ(messages.size(), 1u);
}

// Under a file-size limit a save that writes past it fails with its reason,
// the old file whole, and the game goes on: the process's default for the
// signal such a write raises is to end, and the service's start-up sets it
// aside.
TEST_F(GameServiceTest, ASavePastTheFileSizeLimitFailsAndTheGameGoesOn) {
  const std::string path = folder / "players.save";
  test_support::WriteText(path, "saved before");
  const auto save_past_the_limit = [&] {
    signal(SIGXFSZ, SIG_DFL);  // as the program starts
    if (service->Init("Game") != kResultNothingToCall) _exit(2);
    struct rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    const SaveResult saved = ReplaceFile(path, path + ".tmp", [](SaveFile& stream) {
      const std::string text(4096, 'x');
      stream.WriteBytes(text.data(), text.size());
      return true;
    });
    _exit(!saved && saved.error == EFBIG ? 0 : 1);
  };
  EXPECT_EXIT(save_past_the_limit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(folder.ReadText("players.save"), "saved before");
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().rfind("players.save.", 0), std::string::npos);
  }
}

TEST_F(GameServiceTest, HookOrderOverARun) {
  Record(Hook::Init, "init");
  Record(Hook::Start, "start");
  Record(Hook::Exit, "exit");
  int renders = 0;
  SetHook(Hook::Render, [&](intptr_t) {
    if (++renders == 3) service->SetRunning(false);
    fired.push_back("render");
    return 1;
  });
  ASSERT_EQ(service->Init("Game"), kResultOk);
  service->Settings().render_cap = 0;
  service->Run();
  EXPECT_EQ(fired,
            (std::vector<std::string>{"init", "start", "render", "render", "render", "exit"}));
  EXPECT_EQ(service->Frame(), kResultNotRunning) << "not running any more";
}

TEST_F(GameServiceTest, SixtyUpdatesASecondWithoutCatchingUp) {
  ASSERT_NO_FATAL_FAILURE(InitAtTheGamesCaps());
  int updates = 0;
  int renders = 0;
  SetHook(Hook::Update, [&](intptr_t) { return ++updates; });
  SetHook(Hook::Render, [&](intptr_t) {
    DrawMoving();
    return ++renders;
  });
  service->SetRunning(true);
  const uint32_t start = clock.NowMs();
  while (clock.NowMs() - start < 1000) ASSERT_EQ(service->Frame(), kResultOk);
  EXPECT_NEAR(updates, 60, 1);
  EXPECT_NEAR(renders, 60, 2);
  EXPECT_GT(clock.SleptMs(), 900u) << "the loop waits in its sleep, not in a spin";

  // A stall of half a second is not made up for: the next turn does one
  // update, never thirty.
  clock.AdvanceMs(500);
  const int before = updates;
  ASSERT_EQ(service->Frame(), kResultOk);
  EXPECT_LE(updates - before, 1);
}

// Update times on the manual clock, with a way to make one update stall.
struct UpdateLog {
  explicit UpdateLog(platform::ManualClock& clock) : clock(clock) {
    SetHook(Hook::Update, [this](intptr_t) { return Update(); });
  }
  int32_t Update() {
    times.push_back(clock.NowMs());
    if (stall_ms > 0) {
      clock.AdvanceMs(stall_ms);
      stall_ms = 0;
    }
    return 1;
  }
  // Updates at or after `from` (clock milliseconds).
  std::vector<uint32_t> Since(uint32_t from) const {
    std::vector<uint32_t> out;
    for (uint32_t at : times) {
      if (at >= from) out.push_back(at);
    }
    return out;
  }
  platform::ManualClock& clock;
  std::vector<uint32_t> times;
  uint32_t stall_ms = 0;
};

// The shortest gap between neighbouring times (from the second on).
uint32_t ShortestGap(const std::vector<uint32_t>& times, size_t from = 1) {
  uint32_t shortest = UINT32_MAX;
  for (size_t i = std::max<size_t>(from, 1); i < times.size(); ++i) {
    shortest = std::min(shortest, times[i] - times[i - 1]);
  }
  return shortest;
}

TEST_F(GameServiceTest, AStallInsideAnUpdateResumesAtTheCapWithoutABurst) {
  ASSERT_NO_FATAL_FAILURE(InitAtTheGamesCaps());
  UpdateLog log(clock);
  SetHook(Hook::Render, [this](intptr_t) {
    DrawMoving();
    return 1;
  });
  service->SetRunning(true);
  for (uint32_t start = clock.NowMs(); clock.NowMs() - start < 500;)
    ASSERT_EQ(service->Frame(), kResultOk);

  log.stall_ms = 300;
  const size_t before = log.times.size();
  while (log.stall_ms > 0) ASSERT_EQ(service->Frame(), kResultOk);
  const uint32_t stalled_until = clock.NowMs();
  while (clock.NowMs() - stalled_until < 1000) ASSERT_EQ(service->Frame(), kResultOk);

  const std::vector<uint32_t> after = log.Since(stalled_until);
  EXPECT_NEAR(static_cast<double>(after.size()), 60.0, 1.0)
      << "the second after the stall runs at the cap; nothing is made up";
  // The turn right after the stall updates at once; every later one keeps a
  // whole step (16 ms on the millisecond clock) from the one before.
  EXPECT_GE(ShortestGap(after), 16u);
  ASSERT_GT(log.times.size(), before + 1);
  EXPECT_GE(log.times[before + 1] - log.times[before], 300u);
}

TEST_F(GameServiceTest, TheFirstSecondAfterASlowInitRunsAtTheCap) {
  SetHook(Hook::Init, [this](intptr_t) {
    service->Settings().update_cap = 60;
    service->Settings().render_cap = 60;
    clock.AdvanceMs(400);  // loading took 400 ms
    return 1;
  });
  ASSERT_EQ(service->Init("Game"), kResultOk);
  UpdateLog log(clock);
  uint32_t started = 0;
  SetHook(Hook::Start, [&](intptr_t) {
    started = clock.NowMs();
    return 1;
  });
  SetHook(Hook::Render, [&](intptr_t) {
    DrawMoving();
    if (clock.NowMs() - started >= 1000) service->SetRunning(false);
    return 1;
  });
  service->Run();
  const std::vector<uint32_t> first_second = log.Since(started);
  EXPECT_NEAR(static_cast<double>(first_second.size()), 60.0, 1.0);
  EXPECT_GE(ShortestGap(first_second), 16u) << "no burst to make up the time start-up took";
}

// A picture that stays as it is: from its third repeated frame the loop
// waits for events, ten turns a second instead of sixty, and four once it
// has been still for two seconds more, each turn with the time it waited as
// its frame time; a picture that changes once (a countdown's second) costs
// four turns at the cap, not half a second of them, and the waits stay
// long; one that moves (two frames) is watched closely again; an event is
// taken at once, and a picture that moves again runs at the cap.
TEST_F(GameServiceTest, AStillPictureWaitsForEventsAndKeepsTheGamesTime) {
  ASSERT_NO_FATAL_FAILURE(InitAtTheGamesCaps());
  UpdateLog log(clock);
  bool moving = false;
  int32_t moves_left = 0;  // frames that move a square, which stays where it went
  float square_at = 0.0f;
  double game_time = 0.0;
  SetHook(Hook::Render, [&](intptr_t) {
    game_time += GetFrameDelta();
    if (moving) DrawMoving();
    if (moves_left > 0) {
      --moves_left;
      square_at += 1.0f;
    }
    Engine().renderer->DrawSquare(square_at, 100, Colour(0xFFFFFFFFu), 4);
    return 1;
  });
  service->SetRunning(true);
  RunFor(100);
  const uint32_t idle_from = clock.NowMs();
  EXPECT_TRUE(service->IsIdle());
  RunFor(1000);
  EXPECT_NEAR(static_cast<double>(log.Since(idle_from).size()), 10.0, 1.0);
  RunFor(1000);
  const uint32_t long_idle_from = clock.NowMs();
  const double game_from = game_time;
  RunFor(2000);
  EXPECT_NEAR(static_cast<double>(log.Since(long_idle_from).size()), 8.0, 1.0);
  EXPECT_NEAR(game_time - game_from, 2.0, 0.26) << "the game's time keeps up";

  moves_left = 1;
  const uint32_t changed_from = clock.NowMs();
  RunFor(1000);
  EXPECT_NEAR(static_cast<double>(log.Since(changed_from).size()), 8.0, 1.0)
      << "the change and three still turns at the cap, then long waits";
  moves_left = 2;
  const uint32_t moved_from = clock.NowMs();
  RunFor(1000);
  EXPECT_NEAR(static_cast<double>(log.Since(moved_from).size()), 13.0, 1.5)
      << "two changes and three still turns at the cap, then short waits";

  display_->Queue(PlatformEvent{PlatformEvent::Kind::MouseMove, 0, 10, 10});
  const size_t updates = log.times.size();
  const uint32_t queued_at = clock.NowMs();
  ASSERT_EQ(service->Frame(), kResultOk);
  EXPECT_EQ(log.times.size(), updates + 1);
  EXPECT_EQ(clock.NowMs(), queued_at) << "taken without waiting";
  EXPECT_FALSE(service->IsIdle());
  moving = true;
  const uint32_t moving_from = clock.NowMs();
  RunFor(1000);
  EXPECT_NEAR(static_cast<double>(log.Since(moving_from).size()), 60.0, 2.0);
}

// What changes the picture by itself says when, and a still screen's waits
// end then: an animation of 8 frames a second (its frame time adds up, the
// next frame shows once past it, as sprite animations step) keeps 8 steps a
// second, where waits of a tenth or a quarter of a second would let it fall
// to three or four; a countdown whose seconds fall between the loop's turns
// shows each of them as it passes, a second apart.
TEST_F(GameServiceTest, AStillScreenKeepsThePaceOfWhatChangesByItself) {
  ASSERT_NO_FATAL_FAILURE(InitAtTheGamesCaps());
  UpdateLog log(clock);
  bool animating = true;
  float frame_time = 0.0f;  // of the animation's frame shown, in frames
  int32_t frame = 0;
  std::vector<uint32_t> steps;
  double countdown = 0.0;  // seconds, shown whole
  int64_t second_shown = -1;
  std::vector<uint32_t> seconds;  // when each second showed
  SetHook(Hook::Render, [&](intptr_t) {
    if (animating) {
      frame_time += GetFrameDelta() * 8.0f;
      if (frame_time > 1.0f) {
        frame_time = 0.0f;
        ++frame;
        steps.push_back(clock.NowMs());
      }
      ChangeDueIn((1.0f - frame_time) / 8.0f);
    }
    if (countdown > 0.0) {
      countdown -= GetFrameDelta();
      const auto second = static_cast<int64_t>(countdown);
      if (second != second_shown) {
        second_shown = second;
        seconds.push_back(clock.NowMs());
      }
      ChangeDueIn(static_cast<float>(countdown - static_cast<double>(second)));
    }
    Engine().renderer->DrawSquare(static_cast<float>(frame % 100), 0, Colour(0xFFFFFFFFu), 4);
    Engine().renderer->DrawSquare(static_cast<float>(second_shown), 20, Colour(0xFFFFFFFFu), 4);
    return 1;
  });
  service->SetRunning(true);
  RunFor(3000);  // long past the first still turns
  steps.clear();
  const uint32_t from = clock.NowMs();
  RunFor(2000);
  ASSERT_GE(steps.size(), 2u);
  EXPECT_NEAR(static_cast<double>(steps.size()), 16.0, 1.0) << "8 steps a second";
  for (size_t i = 1; i < steps.size(); ++i) {
    EXPECT_GE(steps[i] - steps[i - 1], 125u);
    EXPECT_LE(steps[i] - steps[i - 1], 140u) << "the step after " << steps[i - 1] - from << " ms";
  }
  EXPECT_LT(log.Since(from).size(), 90u) << "and the loop waits between the steps";

  animating = false;
  RunFor(1000);
  countdown = 5.37;
  RunFor(6000);
  ASSERT_EQ(seconds.size(), 6u) << "5 and the seconds down to 0, each shown";
  EXPECT_LE(seconds[1] - seconds[0], 372u) << "the first whole second";
  for (size_t i = 2; i < seconds.size(); ++i) {
    EXPECT_GE(seconds[i] - seconds[i - 1], 999u);
    EXPECT_LE(seconds[i] - seconds[i - 1], 1003u) << "second " << i;
  }

  // What is said outside the frame's drawing (the update hook, as input
  // hooks) is not about the picture drawn: the still screen's waits stay.
  SetHook(Hook::Update, [&](intptr_t) {
    ChangeDueIn(0.0f);
    return log.Update();
  });
  const uint32_t still_from = clock.NowMs();
  RunFor(1000);
  EXPECT_LE(log.Since(still_from).size(), 5u);
}

// The window is mapped once its first frame is drawn to the end, and the
// frame is presented into the mapped window.
TEST_F(GameServiceTest, TheWindowAppearsWithItsFirstFrame) {
  ASSERT_EQ(service->Init("Game"), kResultNothingToCall);
  service->Settings().render_cap = 0;
  bool shown_while_drawing = true;
  SetHook(Hook::Render, [&](intptr_t) {
    shown_while_drawing = display_->IsShown();
    return 1;
  });
  service->SetRunning(true);
  ASSERT_EQ(service->Frame(), kResultOk);
  EXPECT_FALSE(shown_while_drawing);
  EXPECT_TRUE(display_->IsShown());
  const auto& calls = device_->Calls();
  const auto finish = std::find(calls.begin(), calls.end(), "Finish");
  ASSERT_NE(finish, calls.end());
  EXPECT_EQ(std::find(calls.begin(), finish, "Present"), finish) << "drawn, not yet shown";
  EXPECT_EQ(device_->PresentCount(), 1);
}

TEST_F(GameServiceTest, CapsOfZeroNeverSleep) {
  ASSERT_EQ(service->Init("Game"), kResultNothingToCall);
  service->Settings().update_cap = 0;
  service->Settings().render_cap = 0;
  int renders = 0;
  SetHook(Hook::Render, [&](intptr_t) { return ++renders; });
  service->SetRunning(true);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(service->Frame(), kResultOk);
  EXPECT_EQ(clock.SleptMs(), 0u);
  EXPECT_EQ(renders, 100);
}

TEST_F(GameServiceTest, CloseDuringThePumpSkipsThatRender) {
  ASSERT_EQ(service->Init("Game"), kResultNothingToCall);
  service->Settings().render_cap = 0;
  int renders = 0;
  SetHook(Hook::Render, [&](intptr_t) { return ++renders; });
  SetHook(Hook::Close, [&](intptr_t) {
    service->SetRunning(false);
    return 1;
  });
  service->SetRunning(true);
  ASSERT_EQ(service->Frame(), kResultOk);
  EXPECT_EQ(renders, 1);
  display_->Queue(PlatformEvent{PlatformEvent::Kind::CloseRequested});
  EXPECT_EQ(service->Frame(), kResultNotRunning);
  EXPECT_EQ(renders, 1);
}

TEST_F(GameServiceTest, SetVideoModeWithTheSameValuesTouchesNothing) {
  ASSERT_EQ(service->Init("Game"), kResultNothingToCall);
  const size_t calls = display_->Calls().size();
  EXPECT_EQ(service->SetVideoMode(1024, 768, false, false), kResultOk);
  EXPECT_EQ(display_->Calls().size(), calls);
  service->SetVideoMode(800, 600, false, false);
  EXPECT_EQ(display_->Calls().back(), "ReleaseClip");
  EXPECT_EQ(service->Settings().resolution, Point(800, 600));
}

TEST_F(GameServiceTest, ShutdownStopsTheAudioThreadAndEmptiesTheSlots) {
  SetHook(Hook::Render, [&](intptr_t) {
    service->SetRunning(false);
    return 1;
  });
  ASSERT_EQ(service->Init("Game"), kResultNothingToCall);
  service->Settings().render_cap = 0;
  service->Run();
  ASSERT_NE(service->AudioThread(), nullptr);
  EXPECT_TRUE(service->AudioThread()->Running());
  EXPECT_EQ(service->Shutdown(), kResultOk);
  EXPECT_EQ(service->AudioThread(), nullptr);
  EXPECT_EQ(Engine().sound, nullptr);
  EXPECT_EQ(Engine().renderer, nullptr);
  EXPECT_EQ(Engine().input, nullptr);
  EXPECT_EQ(GetHook(Hook::Frame), nullptr);
}

}  // namespace
}  // namespace ORB
