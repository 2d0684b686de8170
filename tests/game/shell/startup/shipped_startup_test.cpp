// The game on a copy of the shipped Resources/ through its entry (GameMain),
// as a player starts it: it loads without an error or a warning line, makes
// every window of the scene list, shows the title, and the pack screens'
// bar leads to the training and back to the packs by clicks; a press the
// focus loss cuts clicks nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/gui_button5.h"
#include "engine/gui/gui_checkbox5.h"
#include "engine/platform/key_codes.h"
#include "framework/window_manager.h"
#include "game/instruments/driver_instruments.h"
#include "game/instruments/game_view.h"
#include "game/play/gameplay.h"
#include "game/play/screen/play_screen.h"
#include "game/play/screen/tutorial.h"
#include "game/records/game_player.h"
#include "game/shell/driver_fixture.h"
#include "game/shell/hub/game_hub.h"
#include "game/shell/hub/guided_tutorial.h"
#include "game/shell/screens/shop_window.h"

namespace game {
namespace {

class ShippedStartupTest : public GameDriverTest {
 protected:
  ShippedStartupTest() : GameDriverTest(false, Data::kShipped) {}

  static bool IsOpen(const char* name) { return ORB_GF::GetWindowManager()->IsOpen(name); }

  // A player's click: the pointer comes from a little to the left (a move
  // pass ends at the first widget that answers: the one the pointer leaves
  // answers the first move, the one it enters the next), then presses
  // (PressAt) and lets go.
  void ClickAt(int32_t x, int32_t y) {
    PressAt(x, y);
    QueueButton(Event::Kind::ButtonUp, x, y);
  }
  void PressAt(int32_t x, int32_t y) {
    for (const int32_t from : {x - 3, x}) QueueButton(Event::Kind::MouseMove, from, y);
    QueueButton(Event::Kind::ButtonDown, x, y);
  }
  // The left button's event of that kind at a point of the window.
  void QueueButton(Event::Kind kind, int32_t x, int32_t y) {
    Event event{kind};
    event.code = 1;
    event.x = x;
    event.y = y;
    Queue(event);
  }
};

TEST_F(ShippedStartupTest, TheGameStartsCleanlyAndTheBarLeadsToTheTrainingAndBack) {
  struct {
    size_t windows = 0;
    bool title = false;
    bool packs = false;
    bool training = false;
    bool packs_closed = false;
    bool back_to_packs = false;
    bool training_closed = false;
  } seen;
  int32_t playing = 0;
  const int32_t result = Run([&](int32_t frame) {
    if (frame == 1) QueueKey(ORB::platform::kKeySpace);
    if (GetGameState() != GameState::kPlaying) return;
    gGame& hub = *gGame::Instance();
    ORB_GF::G_WINDOW_MANAGER& windows = *ORB_GF::GetWindowManager();
    switch (++playing) {
      case 1: seen.windows = windows.Windows().size(); break;
      case 30:
        seen.title = IsOpen("Title");
        hub.SetCurrentPlayer(hub.CreatePlayer(L"Ada"));
        windows.CloseAll();
        hub.OpenPackList();
        break;
      case 90:
        seen.packs = IsOpen("Packs") && IsOpen("Packs_Menu") && IsOpen("Stars");
        // The bar's training button: 182 right of the middle, 345 above it.
        ClickAt(512 + 182, 384 - 345);
        break;
      case 150:
        seen.training = IsOpen("Training");
        seen.packs_closed = !IsOpen("Packs") && !IsOpen("Pack_Title");
        // The packs button, one place to the right.
        ClickAt(512 + 254, 384 - 345);
        break;
      case 210:
        seen.back_to_packs = IsOpen("Packs");
        seen.training_closed = !IsOpen("Training");
        Close();
        break;
      default: break;
    }
  });
  EXPECT_EQ(result, ORB::kExitNormal);
  EXPECT_EQ(log_.Lines(), std::vector<std::string>()) << "nothing logged on the shipped data";
  EXPECT_TRUE(messages_.empty());
  // Every window of the scene list was made (a window the factory cannot
  // make is not registered).
  EXPECT_GE(seen.windows, 40u);
  EXPECT_TRUE(seen.title);
  EXPECT_TRUE(seen.packs) << "the pack list, its bar and the star key";
  EXPECT_TRUE(seen.training);
  EXPECT_TRUE(seen.packs_closed) << "the training takes the pack list's place";
  EXPECT_TRUE(seen.back_to_packs);
  EXPECT_TRUE(seen.training_closed);
}

// The widget of that id in the open window, the Buy of the shop's offer of
// that name, the tutorial step's Skip; null when there is none.
ORB::OC_GUI_OBJECT* OpenWidget(const char* window, int32_t id) {
  const ORB_GF::G_WINDOW* open = ORB_GF::GetWindowManager()->FindOpenWindow(window);
  return open != nullptr ? open->GetGuiRoot().FindById(id) : nullptr;
}
ORB::OC_GUI_OBJECT* ShopBuy(const std::string& offer) {
  auto* shop = dynamic_cast<GG_WINDOW_SHOP*>(ORB_GF::GetWindowManager()->FindOpenWindow("Shop"));
  for (size_t i = 0; shop != nullptr && i < shop->Grid().ItemCount(); ++i) {
    const auto* item = dynamic_cast<const gPages_Shop_Item*>(shop->Grid().Item(i));
    if (item != nullptr && item->GetName() == offer) {
      return item->GetGuiRoot().FindById(gPages_Shop_Item::kBuyId);
    }
  }
  return nullptr;
}
ORB::OC_GUI_OBJECT* TutorialSkip() {
  const gTutorialStep* step = GetGuidedTutorial()->Tutorial().CurrentStep();
  return step != nullptr && step->gui ? step->gui->FindById(GG_TUTORIAL::kSkipButton) : nullptr;
}

// Held on a button, a shop card's Buy, a dialog's answer, the play screen's
// tool switch, the tutorial's Skip or the board, the left button's press is
// cut by the focus going to another window and released once the focus is
// back: nothing is clicked (no window opens, no coin is spent, the dialog
// stays, the tool stays, no cell opens) and nothing stays pressed. The same
// press and release inside one focus clicks.
TEST_F(ShippedStartupTest, APressTheFocusLossCutsIsDroppedOneInsideTheFocusClicks) {
  struct Row {
    const char* place;
    std::function<void(gGame&)> open;             // with a new player of 1000 coins current
    std::function<ORB::OC_GUI_OBJECT*()> widget;  // null: the board's first cell
    std::function<bool()> clicked;
  };
  const auto level = [](int32_t id) {
    return [id](gGame& hub) { EXPECT_TRUE(hub.StartLevel(id, 1)); };
  };
  const Row rows[] = {
      {"the title's Options", [](gGame&) {}, [] { return OpenWidget("Title", 2); },
       [] { return IsOpen("Options"); }},
      {"the shop's Extra Mistake Buy",
       [](gGame&) { ORB_GF::GetWindowManager()->OpenWindow("Shop", true); },
       [] { return ShopBuy("errors"); },
       [] { return CurrentPlayer()->GetStatistics().score != 1000; }},
      {"the exit dialog's Yes",
       [](gGame&) { ORB_GF::GetWindowManager()->OpenWindow("Confirm_Exit", true); },
       [] { return OpenWidget("Confirm_Exit", 3); }, [] { return !IsOpen("Confirm_Exit"); }},
      {"the tool switch", level(2),
       [] { return GetPlayScreen()->Controls().ToolSwitch().Widget(); },
       [] { return !GetPlayScreen()->Controls().ToolSwitch().IsFill(); }},
      {"the tutorial's Skip", level(1), TutorialSkip,
       [] { return IsOpen(GG_TUTORIAL::kSkipDialog); }},
      {"a cell", level(2), nullptr, [] { return Play()->progress > 0 || Play()->errors > 0; }},
  };
  int32_t runs = 0;
  for (const Row& row : rows) {
    const auto at = [&row]() -> std::optional<PixelPoint> {
      if (!row.widget) return CellCentre(0, 0);
      if (const ORB::OC_GUI_OBJECT* found = row.widget()) {
        const ORB::Vector3 centre = found->GetTransform().GetWorld().position;
        return GameToWindow(centre.x, centre.y);
      }
      return std::nullopt;
    };
    const auto held = [&row] {
      if (!row.widget) return GetGameplay()->IsDragging();
      const ORB::OC_GUI_OBJECT* found = row.widget();
      const auto* button = dynamic_cast<const ORB::OC_GUI_BUTTON5*>(found);
      const auto* box = dynamic_cast<const ORB::OC_GUI_CHECKBOX5*>(found);
      return (button != nullptr && button->IsPressed()) || (box != nullptr && box->IsPressed());
    };
    for (const bool cut : {true, false}) {
      SCOPED_TRACE(std::string(row.place) + (cut ? ", cut by a focus loss" : ", one focus"));
      std::optional<PixelPoint> pressed;
      bool clicked = !cut;
      bool still_held = true;
      int32_t playing = 0;
      Run([&](int32_t frame) {
        if (frame == 1) QueueKey(ORB::platform::kKeySpace);
        if (GetGameState() != GameState::kPlaying) return;
        gGame& hub = *gGame::Instance();
        switch (++playing) {
          case 1: {
            Queue(Event{Event::Kind::FocusGained});
            // Each run keeps the saves of the one before.
            GG_PLAYER* player = hub.CreatePlayer(L"Ada" + std::to_wstring(++runs));
            ASSERT_NE(player, nullptr);
            player->GetStatistics().score = 1000;
            hub.SetCurrentPlayer(player);
            row.open(hub);
            break;
          }
          case 40:
            pressed = at();
            if (pressed) PressAt(pressed->x, pressed->y);
            break;
          case 44:
          case 48:
            if (cut)
              Queue(Event{playing == 44 ? Event::Kind::FocusLost : Event::Kind::FocusGained});
            break;
          case 52:
            if (pressed) QueueButton(Event::Kind::ButtonUp, pressed->x, pressed->y);
            break;
          case 70:
            clicked = row.clicked();
            still_held = held();
            Close();
            break;
          default: break;
        }
      });
      ASSERT_TRUE(pressed) << "the place was there to press";
      EXPECT_EQ(clicked, !cut);
      EXPECT_FALSE(still_held);
    }
  }
}

}  // namespace
}  // namespace game
