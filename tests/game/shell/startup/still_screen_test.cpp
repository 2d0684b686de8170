// What changes the picture by itself, in the whole game on the manual
// clock: each row makes one such thing (of its real class) while the
// shipped game's screen is at rest, the loop waits on the still screen, and
// the thing's next step shows on time, where the loop's idle waits of a
// tenth or a quarter of a second would show it that much late.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/foundation/SERVICE/game_service.h"
#include "engine/foundation/renderer.h"
#include "engine/foundation/timer.h"
#include "engine/gui/gui_line_box.h"
#include "engine/gui/gui_text_box.h"
#include "engine/gui/gui_wide_label.h"
#include "engine/platform/key_codes.h"
#include "engine/scene/bot_blink.h"
#include "engine/scene/bot_blob.h"
#include "engine/scene/bot_change_float.h"
#include "engine/scene/bot_lazy_blinker.h"
#include "engine/scene/bot_sleep.h"
#include "engine/scene/bot_swing.h"
#include "engine/scene/bot_switch.h"
#include "engine/scene/mesh.h"
#include "framework/time_format.h"
#include "framework/window_manager.h"
#include "game/instruments/driver_instruments.h"
#include "game/play/gameplay.h"
#include "game/play/screen/play_screen.h"
#include "game/records/game_player.h"
#include "game/shell/driver_fixture.h"
#include "game/shell/hub/game_hub.h"
#include "game/shell/screens/finish_window.h"
#include "game/shell/screens/health_window.h"
#include "game/shell/screens/up_panel_window.h"
#include "game/shell/startup/loading_screen.h"
#include "support/source_path.h"

namespace game {
namespace {

// The time most rows' things wait: no idle wait of the loop ends on it.
constexpr float kWait = 0.62f;
// On time: the millisecond the loop's wait adds to the time said, and one
// for each frame a thing takes to show its step after its time (on a still
// screen the frame after comes a millisecond later).
constexpr double kLateMs = 5.0;

// What a row made, as the test watches it.
struct Watch {
  // The step has shown.
  std::function<bool()> stepped;
  // The wait before it, from the frame the thing was made...
  double wait_ms = kWait * 1000.0;
  // ...or from the first frame this answers one (ms), worked out then.
  std::function<std::optional<double>()> waits = {};
  // Each frame after the game's own: an engine piece's update and draw.
  std::function<void()> frame = {};
};

struct Row {
  const char* name;
  std::function<Watch()> make;
  // What the thing needs around it (a player, a level), done at a rest of
  // the screen before the thing is made at the next.
  std::function<void()> prepare = {};
  // Made on the loading screen, which then runs for its splash.
  bool at_start = false;
  // A change to a file of the shipped data the game runs on.
  const char* file = nullptr;
  std::function<void(pugi::xml_document&)> edit = {};
};

// What the table's bots drive, all shown by one mark on the screen.
struct Driven {
  Driven() { mesh.SetVertexColor(0xFFFFFFFFu); }
  double Shown() const {
    return value + whole + place.position.x + place.scale.x + (mesh.GetVertexColor(0) >> 24);
  }
  float value = 0.0f;
  int32_t whole = 0;
  ORB::OS_TRANSFORM3 place;
  ORB::OC_MESH mesh;
};

void Mark(double value) {
  ORB::Renderer::Current()->DrawSquare(static_cast<float>(std::fmod(value, 1000.0)), 700.0f,
                                       ORB::Colour(0xFFFF0000u), 8.0f);
}

// A bot the row makes on what it drives, ticked and shown each frame.
template <typename Make>
std::function<Watch()> Bot(Make make) {
  return [make] {
    auto driven = std::make_shared<Driven>();
    std::shared_ptr<ORB::OC_BASE> bot(make(*driven));
    const double before = driven->Shown();
    return Watch{.stepped = [driven, before] { return driven->Shown() != before; },
                 .frame =
                     [driven, bot] {
                       bot->Handle(ORB::kBotTick, 0.0f, 0.0f, 0.0f, nullptr);
                       Mark(driven->Shown());
                     }};
  };
}

// A burst of one glide with no time (a jump), then the pause before the
// next, which counts from the frame before it shows.
Watch BlinkAfterItsPause() {
  auto driven = std::make_shared<Driven>();
  auto bot = std::make_shared<ORB::OC_BOT_BLINK_ANALOG>(&driven->mesh, 0, 255, 0.0f, 0.0f, 1, kWait,
                                                        1, 0.0f, 0.0f);
  return {.stepped = [bot] { return !bot->Pausing() && bot->Phase() == 1; },
          .waits = [bot]() -> std::optional<double> {
            if (!bot->Pausing()) return std::nullopt;
            return (kWait - ORB::GetFrameDelta()) * 1000.0;
          },
          .frame =
              [bot, driven] {
                bot->Handle(ORB::kBotTick, 0.0f, 0.0f, 0.0f, nullptr);
                Mark(driven->Shown());
              }};
}

// A focused box whose caret shows from now.
Watch LineBoxCaret() {
  auto box = std::make_shared<ORB::OC_GUI_LINEBOX>(1, "data/share/image/gui line_box.png",
                                                   "data/share/font dejavu_sans_20.png",
                                                   "data/share/font dejavu_sans_20.xml");
  box->LoadResources();
  box->SetFocused(true);
  box->SetBlinkTime(kWait);
  return {.stepped = [box] { return !box->IsCaretVisible(); },
          .frame =
              [box] {
                box->Process();
                box->Draw();
              }};
}

// Its caret shows for the first half of each second.
Watch TextBoxCaret() {
  auto font = std::make_shared<pugi::xml_document>();
  font->load_file(test_support::SourcePath("Resources/data/share/font/dejavu_sans_20.xml").c_str());
  auto box = std::make_shared<ORB::OC_GUI_TEXTBOX>(
      1, font->document_element(), ORB::Renderer::Current()->CreateBlank(256, 256), nullptr);
  box->SetFocused(true);
  return {.stepped = [box] { return !box->IsCaretVisible(); },
          .wait_ms = 500.0,
          .frame =
              [box, font] {
                box->Process();
                Mark(box->IsCaretVisible() ? 1.0 : 0.0);
              }};
}

gGame& Hub() { return *gGame::Instance(); }
ORB_GF::G_WINDOW_MANAGER& Windows() { return *ORB_GF::GetWindowManager(); }

std::wstring LabelOf(const ORB_GF::G_WINDOW* window, int32_t id) {
  const auto* label = dynamic_cast<const ORB::OC_GUI_WLABEL*>(window->GetGuiRoot().FindById(id));
  return label != nullptr ? label->GetText() : L"(none)";
}

// A player who has seen the tutorial, in the first level.
void PlayFirstLevel() {
  Hub().SetCurrentPlayer(Hub().CreatePlayer(L"Ada"));
  Hub().GetCurrentPlayer()->SetTutorialPassed(true);
  ASSERT_TRUE(Hub().StartLevel(1, 1));
}

Watch LoadingSplash() {
  G_LOADER_SCREEN& loading = *GetLoadingScreen();
  return {.stepped = [&loading] { return loading.GetSplashIndex() > 0; },
          .wait_ms = (loading.GetTimePerSplash() - loading.GetSplashTimer()) * 1000.0};
}

// A heart spent under the open heart panel: its countdown shows whole
// seconds, cut, so the refill time shows for no time and the next second
// for a second.
Watch HeartCountdown() {
  const ORB_GF::G_WINDOW* panel = Windows().FindWindow("Heart");
  gHearts& hearts = Hub().GetCurrentPlayer()->GetHealth();
  const std::wstring next = ORB_GF::FormatTime(static_cast<float>(hearts.GetRefillTime() - 2));
  EXPECT_TRUE(hearts.Spend());
  return {
      .stepped = [panel, next] { return LabelOf(panel, GG_WINDOW_HEALTH::kCountdownId) == next; },
      .wait_ms = 1000.0};
}

// The level's time in a top panel made from a description, as code that
// wants one makes it.
void OpenUpPanel() {
  PlayFirstLevel();
  pugi::xml_document panel;
  ASSERT_TRUE(panel.load_string(
      "<window _name='Up' _typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' _typePos='POS_IN_PIX' "
      "_position='512 24'><GUI><WLABEL ID='2' FONT='data/share/font dejavu_sans_20.xml' "
      "FONT_TEXTURE='data/share/font dejavu_sans_20.png' TEXT=''/></GUI></window>"));
  Windows().AddWindow(std::make_unique<GG_WINDOW_UP_PANEL>(panel.document_element(), &Hub()));
  ASSERT_NE(Windows().OpenWindow("Up", true), nullptr);
}

Watch LevelClock() {
  const ORB_GF::G_WINDOW* panel = Windows().FindWindow("Up");
  const float elapsed = GetGameplay()->ElapsedTime();
  const std::wstring next = ORB_GF::FormatTime(std::floor(elapsed) + 1.0f);
  return {.stepped = [panel, next] { return LabelOf(panel, GG_WINDOW_UP_PANEL::kTimeId) == next; },
          .wait_ms = (std::floor(elapsed) + 1.0 - elapsed) * 1000.0};
}

// A line of two cells crossed out: the second opens a step after the first.
Watch CellsDueToOpen() {
  GG_PROCESS& board = GetGameplay()->Board();
  board.SetOpenDelayStep(kWait);
  board.ApplyClick(0, 0, 0, 1, false);
  const GG_ELEMENT* second = board.CellAt(0, 1);
  return {.stepped = [second] { return second->IsRevealed(); }};
}

// Out of hints, the hint button slides out after its delay.
Watch HintButtonWait() {
  GG_HINT_BUTTON& hint = GetPlayScreen()->Controls().HintButton();
  const ORB::Vector2 at = hint.ScreenPoint();
  hint.SetCount(0);
  return {.stepped = [&hint, at] { return hint.ScreenPoint().x != at.x; },
          .wait_ms = hint.Delay() * 1000.0};
}

// A click on the game's window, queued by the running test.
std::function<void(int32_t x, int32_t y)> g_click;

// A click on the reset target opens its note, which closes after its time.
Watch ResetFeedback() {
  g_click(964, 668);
  const ORB_GF::G_WINDOW* note = Windows().FindWindow(gControlBar::kResetFeedbackWindow);
  return {.stepped = [note] { return !note->IsOpen() || note->IsAnimating(); },
          .wait_ms = gControlBar::kFeedbackTime * 1000.0,
          .waits = [note]() -> std::optional<double> {
            if (!note->IsOpen() || note->IsAnimating()) return std::nullopt;
            return gControlBar::kFeedbackTime * 1000.0;
          }};
}

void WinTheLevel() {
  GG_PROCESS& board = GetGameplay()->Board();
  board.OpenAll(board.CellsToFind());
}

// The stars of the finish window heard so far.
int32_t g_stars_heard = 0;

// The level won: the second or third star pops its time after the first
// began (heard).
std::function<Watch()> FinishStar(int32_t star) {
  return [star] {
    auto* finish = dynamic_cast<GG_WINDOW_FINISH*>(Windows().FindWindow("GP_Finish"));
    g_stars_heard = 0;
    finish->click_sound = [](const std::string& name) {
      g_stars_heard += name == GG_WINDOW_FINISH::kStarSound ? 1 : 0;
      return 0;
    };
    WinTheLevel();
    return Watch{.stepped =
                     [finish, star] {
                       return finish->StarsShown() > static_cast<size_t>(star) &&
                              finish->StarScale(static_cast<size_t>(star)) > 0.0f;
                     },
                 .waits = [finish, star]() -> std::optional<double> {
                   if (g_stars_heard == 0) return std::nullopt;
                   return finish->GetStarEffect().time * 1000.0 * star;
                 }};
  };
}

// When the sweep's line, moving along its normal at its speed, reaches a
// cell: when the thin ellipse round the line (its ends the foci, its long
// axis 1.005 times the line) takes in the cell's centre.
double SweepReaches(const GG_PROCESS& board, const GG_ELEMENT& cell, double speed) {
  const ORB::Vector2 a = board.SweepPointA();
  const ORB::Vector2 b = board.SweepPointB();
  const double span = ORB::Vector2::Distance(a, b);
  const double x = cell.Centre().x - a.x;
  const double y = cell.Centre().y - a.y;
  const double ahead = (x * (b.y - a.y) - y * (b.x - a.x)) / span;
  const double from_middle = (x * (b.x - a.x) + y * (b.y - a.y)) / span - span / 2.0;
  const double half_long = 1.005 * span / 2.0;
  const double half_short = std::sqrt(half_long * half_long - span * span / 4.0);
  const double share = std::min(1.0, std::fabs(from_middle) / half_long);
  return (std::fabs(ahead) - half_short * std::sqrt(1.0 - share * share)) / speed;
}

size_t LitCells(const GG_PROCESS& board) {
  return static_cast<size_t>(
      std::count_if(board.CellsToFind().begin(), board.CellsToFind().end(),
                    [](const GG_ELEMENT* cell) { return cell->EndStarted(); }));
}

// The level won: once the screen rests between the cells the sweep lit, the
// next lights when the sweep reaches it.
Watch FinishSweep() {
  WinTheLevel();
  const GG_GAMEPLAY& gameplay = *GetGameplay();
  const GG_PROCESS& board = gameplay.Board();
  auto lit = std::make_shared<size_t>(0);
  return {.stepped = [&board, lit] { return LitCells(board) > *lit; },
          .waits = [&gameplay, &board, lit]() -> std::optional<double> {
            *lit = LitCells(board);
            if (!board.IsSweeping() || *lit == 0 || !ORB::OC_GAME_SERVICE_ONE::Get().IsIdle()) {
              return std::nullopt;
            }
            double soonest = 1e9;
            for (const GG_ELEMENT* cell : board.CellsToFind()) {
              if (!cell->EndStarted()) {
                soonest = std::min(soonest, SweepReaches(board, *cell, gameplay.EndSweepSpeed()));
              }
            }
            return soonest * 1000.0;
          }};
}

}  // namespace

class StillScreenTest : public GameDriverTest, public ::testing::WithParamInterface<Row> {
 protected:
  StillScreenTest() : GameDriverTest(false, Data::kShipped) {}
};

TEST_P(StillScreenTest, TheNextStepShowsOnTime) {
  const Row& row = GetParam();
  if (row.edit) EditResource(row.file, row.edit);
  g_click = [this](int32_t x, int32_t y) { QueueClick(x, y); };
  const ORB::OC_GAME_SERVICE_ONE& service = ORB::OC_GAME_SERVICE_ONE::Get();
  bool prepared = !row.prepare;
  uint32_t rest_from = 0;  // the screen rests a second from then before a row acts
  std::optional<Watch> watch;
  uint32_t made_at = 0;
  std::optional<uint32_t> waiting_from;
  double wait = 0.0;
  std::optional<uint32_t> stepped_at;
  max_frames_ = 100000;
  Run([&](int32_t frame) {
    if (frame == 1 && !row.at_start) QueueKey(ORB::platform::kKeySpace);
    const uint32_t now = NowMs();
    if (!watch) {
      const bool rests = GetGameState() == GameState::kPlaying && service.IsIdle();
      if (!row.at_start && (!rests || now - rest_from < 1000)) return;
      if (!prepared) {
        row.prepare();
        prepared = true;
        rest_from = now;
        return;
      }
      watch = row.make();
      made_at = now;
      if (!watch->waits) {
        waiting_from = now;
        wait = watch->wait_ms;
      }
    } else if (!watch->stepped) {
      return;  // closing
    } else if (watch->frame) {
      watch->frame();
    }
    if (!waiting_from) {
      if (const std::optional<double> ms = watch->waits()) {
        waiting_from = now;
        wait = *ms;
      }
    }
    if (waiting_from && !stepped_at && watch->stepped()) stepped_at = now;
    if (stepped_at || now - made_at > 10000) {
      *watch = {};  // what the row made goes while the game stands
      Close();
    }
  });
  ASSERT_TRUE(waiting_from) << "never began to wait";
  ASSERT_TRUE(stepped_at) << "no step in 10 s";
  const double late = static_cast<double>(*stepped_at - *waiting_from) - wait;
  EXPECT_GE(late, 0.0) << "before its time";
  EXPECT_LE(late, kLateMs) << "late";
}

// Slow enough for the screen to rest between the cells it reaches.
void SlowSweep(pugi::xml_document& effects) {
  effects.document_element().child("end_level_effect").attribute("speed").set_value("70");
}

ORB::OS_TRANSFORM3 Aside() {
  ORB::OS_TRANSFORM3 place;
  place.SetPosition(50.0f, 0.0f, 0.0f);
  return place;
}

INSTANTIATE_TEST_SUITE_P(
    Things, StillScreenTest,
    ::testing::Values(
        Row{.name = "SleepingBot", .make = Bot([](Driven& d) {
                                     return new ORB::OC_BOT_SLEEP(&d.value, nullptr, kWait, 1.0f);
                                   })},
        Row{.name = "SleepingBotOfAValue", .make = Bot([](Driven& d) {
                                             return new ORB::OT_BOT_SLEEP<int32_t>(&d.whole, 1,
                                                                                   kWait);
                                           })},
        Row{.name = "DelayedBot", .make = Bot([](Driven& d) {
                                    return new ORB::OC_BOT_CHANGE_FLOAT(&d.value, 10.0f, 1.0f, 0.0f,
                                                                        kWait);
                                  })},
        Row{.name = "SwingingBot", .make = Bot([](Driven& d) {
                                     return new ORB::OC_BOT_SWING(&d.value, 10.0f, 0.5f, 1.0f,
                                                                  kWait);
                                   })},
        Row{.name = "SwitchingBot", .make = Bot([](Driven& d) {
                                      auto* bot = new ORB::OC_BOT_SWITCH(&d.place, 1.0f, d.place,
                                                                         Aside(), kWait);
                                      bot->SwitchTo(true);
                                      return bot;
                                    })},
        Row{.name = "GrowingBlob", .make = Bot([](Driven& d) {
                                     return new ORB::OC_BOT_BLOB(&d.place, 0.4f, 0.3f, 2.0f, 3.0f,
                                                                 0.5f, 1.0f, kWait, 0);
                                   })},
        Row{.name = "LazyBlinkerAfterItsDelay", .make = Bot([](Driven& d) {
                                                  auto* bot = new ORB::OC_BOT_LAZY_BLINKER(
                                                      &d.mesh, 1, 0.0f, 0.3f, 0.0f);
                                                  bot->StartOnce(1, kWait);
                                                  return bot;
                                                })},
        Row{.name = "LazyBlinkerAfterItsHold",
            .make = Bot([](Driven& d) {
              auto* bot = new ORB::OC_BOT_LAZY_BLINKER(&d.mesh, 1, 0.0f, kWait, 0.0f);
              bot->Start(2, 0.0f);  // out at once, held, then in again
              return bot;
            })},
        Row{.name = "BlinkAfterItsPause", .make = BlinkAfterItsPause},
        Row{.name = "LineBoxCaret", .make = LineBoxCaret},
        Row{.name = "TextBoxCaret", .make = TextBoxCaret},
        Row{.name = "LoadingSplash", .make = LoadingSplash, .at_start = true},
        Row{.name = "HeartCountdown",
            .make = HeartCountdown,
            .prepare =
                [] {
                  Hub().SetCurrentPlayer(Hub().CreatePlayer(L"Ada"));
                  Windows().OpenWindow("Heart", true);
                }},
        Row{.name = "LevelClock", .make = LevelClock, .prepare = OpenUpPanel},
        Row{.name = "CellsDueToOpen", .make = CellsDueToOpen, .prepare = PlayFirstLevel},
        Row{.name = "HintButtonWait",
            .make = HintButtonWait,
            .prepare =
                [] {
                  PlayFirstLevel();
                  GetPlayScreen()->Controls().HintButton().SetCount(2);
                }},
        Row{.name = "ResetFeedback", .make = ResetFeedback, .prepare = PlayFirstLevel},
        Row{.name = "SecondFinishStar", .make = FinishStar(1), .prepare = PlayFirstLevel},
        Row{.name = "ThirdFinishStar", .make = FinishStar(2), .prepare = PlayFirstLevel},
        Row{.name = "FinishSweep",
            .make = FinishSweep,
            .prepare = PlayFirstLevel,
            .file = "data/share/main/GameProcess/effects.xml",
            .edit = SlowSweep}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace game
