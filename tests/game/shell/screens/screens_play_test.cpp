// The windows over a running level on the fixture's tree: the finish window
// (its texts in full, one to three stars popping one after another, next,
// restart and the level list), the in-game menu (resume, restart and leave,
// what each costs), the confirm dialog with a line of its own and the top
// panel with the level's time and name; and a double click on any window's
// button that starts or resumes a level, which never reaches that level.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gui/gui_wide_label.h"
#include "framework/time_format.h"
#include "game/records/level_record.h"
#include "game/shell/screens/confirm_ex_window.h"
#include "game/shell/screens/finish_window.h"
#include "game/shell/screens/game_menu_window.h"
#include "game/shell/screens/level_window.h"
#include "game/shell/screens/pack_window.h"
#include "game/shell/screens/up_panel_window.h"
#include "game/shell/screens_fixture.h"

namespace game {
namespace {

// NoteSound is a free function and cannot reach the fixture, so the sound names it hears go into
// this global. StartPlay and each star case clear it.
std::vector<std::string> g_sounds;

// Records the name of each sound the finish window asks for. It returns 0 without playing
// anything.
int32_t NoteSound(const std::string& name) {
  g_sounds.push_back(name);
  return 0;
}

class ScreensPlayTest : public ScreensTest {
 protected:
  // ScreensTest::SetUp and StartPlay are kept apart. That lets ScreensDoubleClickTest edit the
  // resources between the two.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreensTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(StartPlay());
  }
  void StartPlay() {
    ASSERT_NO_FATAL_FAILURE(StartScreens());
    anna_ = &MakePlayer(L"Anna");
    // The finish window is looked up by its scene name. Every test here fills it through Win().
    finish_ = Find<GG_WINDOW_FINISH>("GP_Finish");
    ASSERT_NE(finish_, nullptr);
    g_sounds.clear();
  }

  // The level starts as from the level list.
  void Play(int32_t pack_id, int32_t level_id) {
    // The hub takes the level first and the pack second, the reverse of Play's parameters. The two
    // frames let the level's windows open.
    ASSERT_TRUE(Hub().StartLevel(level_id, pack_id));
    Settle(2);
  }
  // As the gameplay does on a win: the results, then the window.
  void Win(int32_t errors, int32_t coins = 40) {
    // The pack and level come from the hub, so the results match whichever level Play started.
    LevelResult result;
    result.pack_id = Hub().GetCurrentPackId();
    result.level_id = Hub().GetCurrentLevelId();
    // 65.5 seconds shows as "01:05" in TheFinishWindowShowsEveryNumberInFull.
    result.elapsed_time = 65.5f;
    result.errors = errors;
    result.hints_used = 3;
    result.level_coins = coins;
    // Results are set before the window opens, so it opens already showing them.
    finish_->ShowResults(result);
    Windows().OpenWindow("GP_Finish", false);
  }
  std::wstring Label(int32_t id) {
    auto* label = dynamic_cast<ORB::OC_GUI_WLABEL*>(finish_->GetGuiRoot().FindById(id));
    // A missing widget, or one that is not a wide label, yields "(none)". The failed comparison
    // then prints something readable.
    return label != nullptr ? label->GetText() : L"(none)";
  }
  int32_t Hearts() { return anna_->GetHealth().GetCount(); }

  GG_PLAYER* anna_ = nullptr;
  GG_WINDOW_FINISH* finish_ = nullptr;
};

TEST_F(ScreensPlayTest, TheFinishWindowShowsEveryNumberInFull) {
  ASSERT_NO_FATAL_FAILURE(Play(1, 1));
  // A best time of 61 seconds shows as "01:01". The score and the 10000 coins have to appear with
  // every digit.
  anna_->FindLevel(1, 1)->SetBestTime(61.0f);
  anna_->GetStatistics().score = 123456;
  Win(12, 10000);
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kTimeId), L"01:05");
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kHintsId), L"3");
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kErrorsId), L"12");
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kCoinsId), L"10000");
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kBestTimeId), L"01:01");
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kLevelNumberId), L"1");
  EXPECT_EQ(Label(GG_WINDOW_FINISH::kScoreId), L"123456");
}

TEST_F(ScreensPlayTest, StarsOneToThreePopInOneAfterAnother) {
  finish_->click_sound = &NoteSound;
  const struct {
    int32_t errors;
    size_t stars;
  } cases[] = {{0, 3}, {1, 2}, {5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    g_sounds.clear();
    ASSERT_NO_FATAL_FAILURE(Play(1, 1));
    Win(c.errors);
    Settle(1);  // SH_MOMENTAL: shown at the next frame
    ASSERT_EQ(finish_->StarsShown(), c.stars);
    EXPECT_EQ(finish_->GetStarCount(), static_cast<int32_t>(c.stars));
    // Each star has 0.2 s: the first grows while the later ones wait.
    Settle(1);
    EXPECT_GT(finish_->StarScale(0), 0.0f);
    for (size_t i = 1; i < c.stars; ++i) EXPECT_EQ(finish_->StarScale(i), 0.0f) << i;
    // Each star waits for the one before it. For three stars, this settles for 2×3+2 = 8 frames,
    // after which all of them must be at full size.
    Settle(static_cast<int32_t>(2 * c.stars + 2));
    for (size_t i = 0; i < c.stars; ++i) EXPECT_FLOAT_EQ(finish_->StarScale(i), 1.0f) << i;
    EXPECT_FALSE(finish_->AreStarsPopping());
    // One "star" sound per star, each asked for by name.
    EXPECT_EQ(g_sounds, std::vector<std::string>(c.stars, "star"));
    // Stars stand one star width (16) apart from the window's point + shift.
    EXPECT_FLOAT_EQ(finish_->StarPosition(0).x, 512.0f - 20.0f);
    EXPECT_FLOAT_EQ(finish_->StarPosition(c.stars - 1).x,
                    512.0f - 20.0f + 16.0f * static_cast<float>(c.stars - 1));
    // The window is closed and given two frames, so the next case opens it afresh.
    Windows().CloseWindow("GP_Finish", true);
    Settle(2);
  }
}

TEST_F(ScreensPlayTest, NextOnTheLastLevelReturnsToThePackList) {
  // Level 2 is the last level of pack 1, so Next has no following level to start.
  anna_->FindLevel(1, 2)->SetLock(false);
  ASSERT_NO_FATAL_FAILURE(Play(1, 2));
  Win(0);
  Settle();
  ClickWidget("GP_Finish", GG_WINDOW_FINISH::kNextId);
  // Right after the click, the third star is already at full size instead of still growing.
  EXPECT_FLOAT_EQ(finish_->StarScale(2), 1.0f) << "the stars stop where they were going";
  // This press lands while the fade hides the screen, and its release comes later, over the pack
  // list.
  input_.Press();  // a second click, pressed under the fade
  Settle();
  EXPECT_FALSE(IsOpen("GP_Finish"));
  EXPECT_FALSE(gameplay_->IsActive());
  for (const char* name : {"Packs", "Pack_Title", "Packs_Menu", "Back"}) {
    EXPECT_TRUE(IsOpen(name)) << name;
  }
  EXPECT_FALSE(IsOpen("Fade_Transition"));
  // Still one load: Next started no level.
  EXPECT_EQ(gameplay_->loads.size(), 1u);
  // ... and let go over the first pack of the list come up behind it.
  gPackItem& pack = *Find<GG_WINDOW_PACK>("Packs")->PackGrid().PackItem(0);
  const ORB::Vector2 card = pack.GetTransform().GetWorld().GetPositionV2();
  // The pointer moves to the first pack's card, so the pending release happens over it.
  input_.Move(static_cast<int32_t>(card.x), static_cast<int32_t>(card.y));
  input_.Release();
  Settle();
  EXPECT_FALSE(IsOpen("Levels")) << "the release of Next's second click reaches nothing";
  ClickItem(pack);
  Settle();
  EXPECT_TRUE(IsOpen("Levels")) << "a click of its own opens the pack";
}

TEST_F(ScreensPlayTest, NextStartsTheFollowingLevel) {
  anna_->FindLevel(1, 2)->SetLock(false);
  ASSERT_NO_FATAL_FAILURE(Play(1, 1));
  Win(1);
  Settle();
  ClickWidget("GP_Finish", GG_WINDOW_FINISH::kNextId);
  Settle();
  EXPECT_FALSE(IsOpen("GP_Finish"));
  ASSERT_EQ(gameplay_->loads.size(), 2u);
  // The following level's file is loaded, and the hub's current level becomes 2.
  EXPECT_EQ(gameplay_->loads[1], "data/share/main/levels pack_1/two.xml");
  EXPECT_EQ(Hub().GetCurrentLevelId(), 2);
  EXPECT_TRUE(gameplay_->IsActive());
}

TEST_F(ScreensPlayTest, ANextLevelThatCannotStartOpensTheLevelList) {
  // Pack 2's second level names no file.
  anna_->FindLevel(2, 1)->SetLock(false);
  ASSERT_NO_FATAL_FAILURE(Play(2, 1));
  Win(0);
  Settle();
  ClickWidget("GP_Finish", GG_WINDOW_FINISH::kNextId);
  Settle();
  EXPECT_FALSE(IsOpen("GP_Finish"));
  EXPECT_FALSE(gameplay_->IsActive());
  ASSERT_TRUE(IsOpen("Levels")) << "never a screen with nothing on it";
  // The level list opened is the one for the pack just played, pack 2.
  EXPECT_EQ(Find<GG_WINDOW_LEVEL>("Levels")->GetPackId(), 2);
}

TEST_F(ScreensPlayTest, LevelsFromTheFinishWindowGoesBehindTheFade) {
  ASSERT_NO_FATAL_FAILURE(Play(1, 1));
  Win(0);
  Settle();
  ClickWidget("GP_Finish", GG_WINDOW_FINISH::kLevelsId);
  // The fade opens right away on the click. The level list shows only once it has run.
  EXPECT_TRUE(IsOpen("Fade_Transition"));
  Settle();
  EXPECT_FALSE(IsOpen("GP_Finish"));
  EXPECT_FALSE(gameplay_->IsActive());
  EXPECT_TRUE(IsOpen("Levels"));
  EXPECT_EQ(Hearts(), 3) << "leaving a won level costs nothing";
}

TEST_F(ScreensPlayTest, RestartFromTheFinishWindowCostsNoHeart) {
  ASSERT_NO_FATAL_FAILURE(Play(1, 1));
  Win(0);
  Settle();
  ClickWidget("GP_Finish", GG_WINDOW_FINISH::kRestartId);
  Settle(2);
  ASSERT_TRUE(IsOpen("Confirm_Restart_In_Finish"));
  // Button 4 says no: the finish window stays and nothing is loaded. Button 3 below says yes and
  // reloads the level without spending a heart.
  Answer("Confirm_Restart_In_Finish", 4);
  EXPECT_TRUE(IsOpen("GP_Finish"));
  EXPECT_EQ(gameplay_->loads.size(), 1u);
  ClickWidget("GP_Finish", GG_WINDOW_FINISH::kRestartId);
  Settle(2);
  Answer("Confirm_Restart_In_Finish", 3);
  Settle();
  EXPECT_FALSE(IsOpen("GP_Finish"));
  EXPECT_EQ(gameplay_->loads.size(), 2u);
  EXPECT_TRUE(gameplay_->IsActive());
  EXPECT_EQ(Hearts(), 3);
}

TEST_F(ScreensPlayTest, RestartAndLeaveFromTheMenuCostAHeartEach) {
  ASSERT_NO_FATAL_FAILURE(Play(1, 1));
  // The level is paused before the menu opens, the same order the up panel's menu button gives.
  Hub().PauseLevel();
  Windows().OpenWindow("GP_Menu", false);
  Settle(2);
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kRestartId);
  Settle(2);
  ASSERT_TRUE(IsOpen("Confirm_Restart_Level"));
  // Saying no costs nothing. Saying yes spends a heart (3 to 2), reloads the level and closes the
  // menu.
  Answer("Confirm_Restart_Level", 4);
  EXPECT_EQ(Hearts(), 3) << "no: nothing";
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kRestartId);
  Settle(2);
  Answer("Confirm_Restart_Level", 3);
  Settle();
  EXPECT_EQ(Hearts(), 2);
  EXPECT_EQ(gameplay_->loads.size(), 2u);
  EXPECT_FALSE(IsOpen("GP_Menu"));

  Windows().OpenWindow("GP_Menu", false);
  Settle(2);
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kLeaveId);
  Settle(2);
  ClickWidget("Confirm_Close_Lvl", 3);
  // The heart is already spent when the fade starts, before the level list shows.
  EXPECT_EQ(Hearts(), 1) << "spent before the fade";
  EXPECT_TRUE(IsOpen("Fade_Transition"));
  Settle();
  EXPECT_FALSE(IsOpen("GP_Menu"));
  EXPECT_FALSE(gameplay_->IsActive());
  EXPECT_TRUE(IsOpen("Levels"));
  // Saved() checks for the players file that this spend writes.
  EXPECT_TRUE(Saved()) << "a spent heart is saved";
}

TEST_F(ScreensPlayTest, WithoutAHeartNoRoadStartsALevelAndEachOffersTheShop) {
  anna_->FindLevel(1, 2)->SetLock(false);
  const struct {
    const char* window;
    int32_t button;
  } roads[] = {{"GP_Finish", GG_WINDOW_FINISH::kNextId},
               {"GP_Finish", GG_WINDOW_FINISH::kRestartId},
               {"GP_Menu", GG_WINDOW_GAME_MENU::kRestartId}};
  for (const auto& road : roads) {
    SCOPED_TRACE(std::string(road.window) + " " + std::to_string(road.button));
    // Each road starts with 3 hearts so Play can start the level. The hearts go to 0 only once the
    // road's window is showing.
    anna_->GetHealth().SetCount(3);
    ASSERT_NO_FATAL_FAILURE(Play(1, 1));
    if (road.window == std::string("GP_Finish")) {
      Win(0);
    } else {
      Hub().PauseLevel();
      Windows().OpenWindow("GP_Menu", false);
    }
    Settle();
    anna_->GetHealth().SetCount(0);
    const size_t loads = gameplay_->loads.size();
    // With no heart, the button leaves the level and its window alone and asks Confirm_NoHealth.
    // Button 3 there opens the shop.
    ClickWidget(road.window, road.button);
    Settle(2);
    EXPECT_TRUE(IsOpen(road.window)) << "the level stays as it is";
    Answer("Confirm_NoHealth", 3);
    EXPECT_TRUE(IsOpen("Shop"));
    // Nor does the hub itself, whoever asks.
    EXPECT_FALSE(Hub().RestartLevel());
    EXPECT_EQ(Hub().GetCurrentLevelId(), 1);
    EXPECT_FALSE(Hub().StartLevel(2, 1));
    EXPECT_EQ(gameplay_->loads.size(), loads);
    EXPECT_EQ(Hearts(), 0);
    // The shop and the road's window are closed before the next road begins with a fresh level.
    for (const char* open : {"Shop", road.window}) Windows().CloseWindow(open, true);
    Settle(2);
  }
}

TEST_F(ScreensPlayTest, ResumeClosesTheMenuAndTheLevelGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Play(1, 1));
  Hub().PauseLevel();
  Windows().OpenWindow("GP_Menu", false);
  Settle(2);
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kResumeId);
  Settle();
  EXPECT_FALSE(IsOpen("GP_Menu"));
  EXPECT_FALSE(gameplay_->IsPaused());
  // The menu is closed, so this click reaches none of its buttons and the shop stays shut.
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kShopId);  // closed: no answer
  EXPECT_FALSE(IsOpen("Shop"));
  Windows().OpenWindow("GP_Menu", false);
  Settle(2);
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kShopId);
  Settle(2);
  EXPECT_TRUE(IsOpen("Shop"));
  Windows().CloseWindow("Shop", true);
  Settle(2);
  ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kOptionsId);
  Settle(2);
  EXPECT_TRUE(IsOpen("Options"));
  // Opening the shop or the options from the menu costs no heart.
  EXPECT_EQ(Hearts(), 3);
}

TEST_F(ScreensPlayTest, TheUpPanelShowsTheLevelAndItsMenuPausesIt) {
  // No scene list names it: made from its description, as code would, with
  // the hub as its host.
  pugi::xml_document description;
  // The up panel is built here from its own description, with the hub as its host, and added to
  // the windows directly.
  ASSERT_TRUE(description.load_file(Resource("data/share/main/windows/GP_UpPanel.xml").c_str()));
  ORB_GF::G_WINDOW* panel = Windows().AddWindow(
      std::make_unique<GG_WINDOW_UP_PANEL>(description.document_element(), &Hub()));
  const auto text = [panel](int32_t id) {
    return dynamic_cast<ORB::OC_GUI_WLABEL&>(*panel->GetGuiRoot().FindById(id)).GetText();
  };
  anna_->FindLevel(1, 2)->SetLock(false);
  ASSERT_NO_FATAL_FAILURE(Play(1, 2));
  Windows().OpenWindow("GP_UpPanel", false);
  // Twenty-five frames let the level's time advance, so the panel shows an elapsed time and not
  // just its starting text.
  Settle(25);
  // The name joins the pack's localized name with the level number: pack 1, level 2 gives "Garden
  // 2".
  EXPECT_EQ(text(GG_WINDOW_UP_PANEL::kNameId), L"Garden 2");
  EXPECT_EQ(text(GG_WINDOW_UP_PANEL::kTimeId), ORB_GF::FormatTime(gameplay_->ElapsedTime()));
  ClickWidget("GP_UpPanel", GG_WINDOW_UP_PANEL::kMenuId);
  Settle(2);
  EXPECT_TRUE(IsOpen("GP_Menu"));
  EXPECT_TRUE(gameplay_->IsPaused());
}

TEST_F(ScreensPlayTest, TheExtendedConfirmDrawsItsLineWithItsFont) {
  auto* dialog = Find<GG_WINDOW_CONFIRM_EX>("Players_Confirm_Del");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetFontName(), "clue20");
  EXPECT_EQ(dialog->GetTextColour().ToUInt(), 0xFF00798Cu);
  EXPECT_FLOAT_EQ(dialog->GetTextPosition().y, -20.0f);
  // The font is only looked up when the dialog opens, so it stays null until then.
  EXPECT_EQ(dialog->GetFont(), nullptr) << "looked up with the resources";
  Windows().OpenWindow("Players_Confirm_Del", false);
  Settle(2);
  ASSERT_NE(dialog->GetFont(), nullptr);

  // Its line adds one glyph quad a character at the window's point + pos.
  const auto quads_at = [&](float x, float y) {
    // The log is cleared so that Drawn() holds this frame's vertices only.
    fake_->ClearLog();
    EXPECT_EQ(renderer_->BeginFrame(), ORB::kResultOk);
    Hub().Draw();
    const auto drawn = Drawn();
    renderer_->EndFrame();
    int32_t n = 0;
    // Vertices are taken four at a time, one quad each. A quad counts when its first vertex lies
    // in a 200 by 12 box starting at (x, y).
    for (size_t v = 0; v + 3 < drawn.size(); v += 4) {
      if (drawn[v].y >= y && drawn[v].y < y + 12.0f && drawn[v].x >= x && drawn[v].x < x + 200.0f)
        ++n;
    }
    return n;
  };
  // The box starts at y 364, which is 384 plus the text position's −20.
  const int32_t before = quads_at(512.0f, 364.0f);
  dialog->SetExtraText(L"Anna %s");
  // "Anna %s" has seven characters and adds seven quads, counted against the frame drawn before
  // the line was set.
  EXPECT_EQ(quads_at(512.0f, 364.0f) - before, 7);
  dialog->SetMessage(L"Anna");
  Answer("Players_Confirm_Del", 4);
  EXPECT_FALSE(IsOpen("Players_Confirm_Del"));
}

// The same, with levels that cover the whole screen (a checkerboard of 16 x
// 12 cells of 64 pixels), so a cell lies under every button, with the
// question a lost level asks, and with an in-game menu that takes a moment
// to fade away.
class ScreensDoubleClickTest : public ScreensPlayTest {
 protected:
  void SetUp() override {
    // ScreensTest::SetUp is called instead of ScreensPlayTest::SetUp, so StartPlay runs only after
    // the edits below.
    ASSERT_NO_FATAL_FAILURE(ScreensTest::SetUp());
    test_support::LevelText board;
    board.elSize = "64 64";
    board.block = "16 12";
    board.shiftBlock = "0 0";
    board.position = "512 384";
    for (int32_t row = 0; row < 12; ++row) {
      board.rows.emplace_back();
      // Cells where row + col is even hold '#' and the others '.'. Cell (0,0) at the top left is
      // '#'.
      for (int32_t col = 0; col < 16; ++col) board.rows.back() += (row + col) % 2 == 0 ? '#' : '.';
    }
    const std::string level = test_support::LevelXml(board);
    // All three level files get the same full-screen board, so a cell lies under every button,
    // whichever level a road starts.
    test_support::WriteFile(
        Resource("data/share/main/levels"),
        test_support::Build(
            {{"pack_1/one.xml", level}, {"pack_1/two.xml", level}, {"pack_2/three.xml", level}}));
    // The restart question window is copied and renamed to GG_GAMEPLAY::kRestartDialog, then added
    // to the scenes so the window list holds it.
    const std::string question = GG_GAMEPLAY::kRestartDialog;
    const std::string file = "data/share/main/windows/" + question + ".xml";
    std::filesystem::copy_file(Resource("data/share/main/windows/Confirm_Restart_Level.xml"),
                               Resource(file));
    EditResource(file, [&](pugi::xml_document& window) {
      window.document_element().attribute("_name") = question.c_str();
    });
    EditResource("data/share/main/other/scenes.xml", [&](pugi::xml_document& scenes) {
      scenes.document_element().append_child("scene").append_attribute("file") =
          ("data/share/main/windows " + question + ".xml").c_str();
    });
    EditResource("data/share/main/windows/GP_Menu.xml", [](pugi::xml_document& window) {
      // The menu now fades out over 0.3 s. A resume leaves it open for a few frames while the
      // level already runs.
      window.document_element().attribute("_typeClose") = "SH_FADE";
      window.document_element().append_attribute("_timeHide") = "0.3";
    });
    ASSERT_NO_FATAL_FAILURE(StartPlay());
  }

  // What a press and a release can change on the board.
  std::tuple<int32_t, int32_t, bool, bool> Look() const {
    // The tuple covers what one press and release can change: open cells, errors, the tool switch
    // and a drag in progress.
    int32_t open = 0;
    for (const auto& cell : gameplay_->Board().GetCells()) open += cell && cell->IsOpen() ? 1 : 0;
    return {open, gameplay_->Errors(), gameplay_->GetToolSwitch(), gameplay_->IsDragging()};
  }
};

TEST_F(ScreensDoubleClickTest, TheSecondClickOnAButtonThatStartsOrResumesALevelChangesNothingInIt) {
  anna_->FindLevel(1, 2)->SetLock(false);
  const auto finished = [&] {
    // Used by two roads: a won level with the finish window settled and showing.
    Play(1, 1);
    Win(0);
    Settle();
  };
  const auto menu = [&] {
    Hub().PauseLevel();
    Windows().OpenWindow("GP_Menu", false);
    Settle(2);
  };
  const struct {
    const char* road;
    std::function<void()> before, click;  // the click starts the level
    bool starts = true;                   // or resumes it
  } roads[] = {
      {"the lost level's question",
       [&] {
         Play(1, 1);
         // Row 0's odd columns hold '.' cells. They are clicked until the level ends or the row
         // runs out, bringing up the lost level's question.
         for (int32_t col = 1; col < 16 && !gameplay_->IsEnded(); col += 2) {
           gameplay_->Board().ApplyClick(0, col, 0, col, true);  // empty cells filled
         }
         Settle(2);
       },
       [&] { ClickWidget(GG_GAMEPLAY::kRestartDialog, 3); }},
      {"next on the finish window", finished,
       [&] { ClickWidget("GP_Finish", GG_WINDOW_FINISH::kNextId); }},
      {"play again on the finish window",
       [&] {
         finished();
         ClickWidget("GP_Finish", GG_WINDOW_FINISH::kRestartId);
         Settle(2);
       },
       [&] { ClickWidget("Confirm_Restart_In_Finish", 3); }},
      {"restart in the in-game menu",
       [&] {
         Play(1, 1);
         Hub().PauseLevel();
         Windows().OpenWindow("GP_Menu", false);
         Settle(2);
         ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kRestartId);
         Settle(2);
       },
       [&] { ClickWidget("Confirm_Restart_Level", 3); }},
      {"the level list",
       [&] {
         // The level list for pack 1 opens, and the road's click takes its first item.
         Hub().OpenLevels(1, true);
         Settle();
       },
       [&] { ClickItem(*Find<GG_WINDOW_LEVEL>("Levels")->LevelGrid().LevelItem(0)); }},
      // The second press comes while the menu fades away over the level.
      {"resume in the in-game menu",
       [&] {
         Play(1, 1);
         menu();
       },
       [&] { ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kResumeId); }, false},
      // A drag on the board that the menu cut: its release came while the
      // level was paused, and no release of a press the level did not take
      // may end it.
      {"resume after a drag the menu cut",
       [&] {
         Play(1, 1);
         // The press lands in the middle of the top-left 64-pixel cell. The menu then opens, and
         // the release comes while the level is paused.
         input_.Move(32, 32);
         input_.Press();
         menu();
         input_.Release();
       },
       [&] { ClickWidget("GP_Menu", GG_WINDOW_GAME_MENU::kResumeId); }, false},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    anna_->GetHealth().SetCount(3);
    road.before();
    const size_t loads = gameplay_->loads.size();
    road.click();
    if (road.starts) {
      // A road that starts a level settles one frame at a time, for at most 20 frames, until
      // exactly one new load shows up.
      for (int32_t i = 0; i < 20 && gameplay_->loads.size() == loads; ++i) Settle(1);
      ASSERT_EQ(gameplay_->loads.size(), loads + 1) << "the click started the level";
    } else {
      ASSERT_FALSE(gameplay_->IsPaused()) << "the click resumed the level";
      // For the resume roads, the level must already be running while the fading menu is still
      // open.
      ASSERT_TRUE(IsOpen("GP_Menu")) << "the menu is fading away";
    }
    const auto started = Look();
    // The press and release come before any Settle, so they fall on the freshly started or resumed
    // level.
    input_.Press();  // the double click's second press, a frame later, where the first was
    input_.Release();
    EXPECT_EQ(Look(), started) << "no cell, no error, no tool";
    Settle();
    input_.Press();
    input_.Release();
    // After the screen settles, the same press and release must change the board. That shows the
    // earlier one was ignored, not missed.
    EXPECT_NE(Look(), started) << "once the level shows, a click there opens a cell";
    // Every window is closed and the level stopped and released, so the next road starts from a
    // clear screen.
    Windows().CloseAll();
    Hub().StopLevel();
    Hub().ReleaseLevel();
    Settle();
  }
}

}  // namespace
}  // namespace game
