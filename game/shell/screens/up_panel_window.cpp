/*
 * Keeps the top panel's two labels in step with the hub's current level: the elapsed time and the
 * pack's name with the level's number. Show writes a label only when its text differs from the
 * cached copy, so ShowLevel can run often. Missing level, pack or gameplay blanks both labels. The
 * menu widget opens the in-game menu and pauses the level only once that window has opened.
 */
#include "game/shell/screens/up_panel_window.h"

#include <cmath>
#include <utility>

#include "engine/foundation/next_change.h"
#include "engine/gui/gui_wide_label.h"
#include "engine/platform/log.h"
#include "framework/time_format.h"
#include "framework/window_manager.h"
#include "game/play/gameplay.h"
#include "game/records/level_record.h"
#include "game/records/pack_record.h"

namespace game {

void GG_WINDOW_UP_PANEL::OnOpenBegin() {
  // What the labels show may have been changed from outside since.
  time_shown_ = L"-";
  name_shown_ = L"-";
  ShowLevel();
}

void GG_WINDOW_UP_PANEL::Show(int32_t id, std::wstring text, std::wstring& shown) {
  if (text == shown) return;
  shown = std::move(text);
  // The cache is updated even when the label is missing.
  if (auto* label = FindWidget<ORB::OC_GUI_WLABEL>(id)) label->SetText(shown);
}

void GG_WINDOW_UP_PANEL::ShowLevel() {
  const cScreenHost* hub = GetScreenHost();
  const gLevelRecord* level = hub != nullptr ? hub->GetCurrentLevel() : nullptr;
  const gPackRecord* pack = hub != nullptr ? hub->GetCurrentPack() : nullptr;
  const GG_GAMEPLAY* gameplay = hub != nullptr ? hub->GetGameplay() : nullptr;
  if (level == nullptr || pack == nullptr || gameplay == nullptr) {
    Show(kTimeId, std::wstring(), time_shown_);
    Show(kNameId, std::wstring(), name_shown_);
    return;
  }
  const float elapsed = gameplay->ElapsedTime();
  Show(kTimeId, ORB_GF::FormatTime(elapsed), time_shown_);
  // The clock shows whole seconds; it runs while the level does.
  if (gameplay->IsActive() && !gameplay->IsPaused()) {
    // Asks for a redraw at the next whole second: at 12.3 s elapsed, that is 12 + 1 - 12.3 = 0.7 s
    // away. A paused or stopped clock asks for none.
    ORB::ChangeDueIn(std::floor(elapsed) + 1.0f - elapsed);
  }
  // The index is shown one higher: index 4 of a pack shows that pack's name followed by "5".
  Show(kNameId, pack->GetName() + L" " + std::to_wstring(level->GetIndex() + 1), name_shown_);
}

void GG_WINDOW_UP_PANEL::OnGuiEvent(int32_t widget_id) {
  cScreenHost* hub = GetScreenHost();
  if (widget_id != kMenuId || hub == nullptr) return;
  ORB_GF::G_WINDOW_MANAGER* windows = hub->GetWindowManager();
  // If the menu cannot open, the level is left running and not paused.
  if (windows == nullptr || windows->OpenWindow(kMenu, false) == nullptr) {
    ORB::Log(ORB::LogLevel::kWarning, "game",
             std::string("no window \"") + kMenu + "\": the level goes on");
    return;
  }
  hub->PauseLevel();
}

}  // namespace game
