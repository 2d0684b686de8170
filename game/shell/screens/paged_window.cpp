/*
 * Implements the paged list window. The constructor hangs the grid and the optional page markers
 * from the widget tree's top transform, places the grid from the "gPages" element and loads its
 * file. Presses and releases go to the grid first and reach the window's widgets only when the
 * grid leaves them. NextPage, PrevPage and ShowPage move the grid, the markers and the page
 * buttons together. UpdatePageButtons runs after every step that may change whether a page lies
 * either way: construction, opening, refresh, widget events, and each press or release that
 * reaches the widgets.
 */
#include "game/shell/screens/paged_window.h"

#include <utility>

#include "engine/foundation/result_codes.h"
#include "engine/gui/gui_button5.h"
#include "engine/platform/log.h"
#include "framework/whole_number.h"
#include "framework/window_manager.h"

namespace game {

namespace {

// Shown and taking input only while `on`; a five-look button also shows its
// disabled look.
void Show(ORB::OC_GUI_OBJECT* widget, bool on) {
  // A page widget missing from the tree is passed in as null and ignored.
  if (widget == nullptr) return;
  widget->SetVisible(on);
  // Only a five-look button has a usable state (its disabled look); other widgets are only hidden
  // and disabled.
  if (auto* button = dynamic_cast<ORB::OC_GUI_BUTTON5*>(widget)) button->SetUsable(on);
  widget->SetEnabled(on);
}

}  // namespace

GG_WINDOW_PAGED::GG_WINDOW_PAGED(const pugi::xml_node& node, std::unique_ptr<ORB_GF::gPages> grid,
                                 Paging paging)
    : G_WINDOW(node), grid_(std::move(grid)), paging_(std::move(paging)) {
  // The widget tree's top follows the window's transform: the grid and the
  // markers hang from it and move with the window.
  ORB::OS_TRANSFORM3* window = &GetGuiRoot().Widget().GetTransform();
  // Parented to the tree's top, so the grid moves whenever the window's transform moves.
  grid_->SetParent(window);
  const pugi::xml_node pages = node.child("gPages");
  // Both start at 0, the default, so the grid sits at the window's position unless the attributes
  // move it.
  int32_t x = 0;
  int32_t y = 0;
  ORB_GF::ReadNumberAttribute(pages, "pos_x", x, "pages");
  ORB_GF::ReadNumberAttribute(pages, "pos_y", y, "pages");
  grid_->SetPosition(static_cast<float>(x), static_cast<float>(y));
  grid_file_ = pages.attribute("file").as_string();
  // An empty file name skips Load. A failed read only logs: the window is still made, with an
  // empty grid.
  if (grid_file_.empty() || !grid_->Load(grid_file_)) {
    ORB::Log(
        ORB::LogLevel::kError, "game",
        GetName() + ": the grid file \"" + grid_file_ + "\" cannot be read; the list is empty");
  }
  // A null element name or a missing child leaves markers_ null, and every later use checks for
  // that.
  if (paging_.markers != nullptr) {
    if (const pugi::xml_node markers = node.child(paging_.markers)) {
      markers_ = std::make_unique<ORB_GF::PageMarkers>(markers);
      markers_->SetParent(window);
      // Set after Load so the dots match the loaded pages: a grid of 3 pages gets 3 dots.
      markers_->SetCount(static_cast<uint32_t>(grid_->GetPageCount()));
    }
  }
  UpdatePageButtons();
}

int32_t GG_WINDOW_PAGED::HandleMouseDown(int32_t button) {
  // While the window is still moving, a press is swallowed before it reaches either the grid or
  // the widgets.
  if (IsAnimating()) return ORB::kEventSwallowed;
  // A press the grid takes returns early and skips the page-button update below.
  if (grid_->OnMouseDown(button) == ORB::kEventSwallowed) return ORB_GF::kWindowEventTaken;
  const int32_t answer = G_WINDOW::HandleMouseDown(button);
  // A widget may have turned the page, so the buttons are set again.
  UpdatePageButtons();
  return answer;
}

int32_t GG_WINDOW_PAGED::HandleMouseUp(int32_t button) {
  if (IsAnimating()) return ORB::kEventSwallowed;
  // The grid reports a click on an item (its screen has answered it).
  if (grid_->OnMouseUp(button) == ORB::kResultOk) return ORB_GF::kWindowEventTaken;
  const int32_t answer = G_WINDOW::HandleMouseUp(button);
  UpdatePageButtons();
  return answer;
}

int32_t GG_WINDOW_PAGED::HandleMouseMove() {
  // The grid hears every move, whatever happens next, so its items keep their hover looks.
  grid_->OnMouseMove();
  return G_WINDOW::HandleMouseMove();
}

void GG_WINDOW_PAGED::DropPress() {
  grid_->DropPress();
  G_WINDOW::DropPress();
}

void GG_WINDOW_PAGED::NextPage() {
  grid_->NextPage();
  // The markers follow the grid's target page, not the page drawn during the turn.
  if (markers_) markers_->SetCurrent(static_cast<uint32_t>(grid_->GetTargetPage()));
  UpdatePageButtons();
}

void GG_WINDOW_PAGED::PrevPage() {
  grid_->PrevPage();
  if (markers_) markers_->SetCurrent(static_cast<uint32_t>(grid_->GetTargetPage()));
  UpdatePageButtons();
}

void GG_WINDOW_PAGED::ShowPage(int32_t page) {
  grid_->ShowPage(page);
  if (markers_) markers_->SetCurrent(static_cast<uint32_t>(grid_->GetTargetPage()));
  UpdatePageButtons();
}

bool GG_WINDOW_PAGED::TurnPage(int32_t widget_id) {
  // If both ids were the same, the previous-page branch would win.
  if (widget_id == paging_.previous_id) {
    PrevPage();
  } else if (widget_id == paging_.next_id) {
    NextPage();
  } else {
    return false;
  }
  return true;
}

void GG_WINDOW_PAGED::UpdatePageButtons() {
  // Looked up on every call, so a missing widget just yields null, which Show ignores.
  Show(GetGuiRoot().FindById(paging_.previous_id), grid_->HasPrevPage());
  Show(GetGuiRoot().FindById(paging_.next_id), grid_->HasNextPage());
}

void GG_WINDOW_PAGED::OnOpenBegin() {
  // An empty name opens no title window; OnCloseBegin checks the same way.
  if (!paging_.title_window.empty()) {
    if (ORB_GF::G_WINDOW_MANAGER* windows = ORB_GF::GetWindowManager()) {
      windows->OpenWindow(paging_.title_window, false);
    }
  }
  UpdatePageButtons();
}

void GG_WINDOW_PAGED::OnCloseBegin() {
  if (paging_.title_window.empty()) return;
  if (ORB_GF::G_WINDOW_MANAGER* windows = ORB_GF::GetWindowManager()) {
    windows->CloseWindow(paging_.title_window, false);
  }
}

void GG_WINDOW_PAGED::Refresh() {
  // RefreshItems may change which pages exist, so the buttons are set after it.
  grid_->RefreshItems();
  UpdatePageButtons();
}

void GG_WINDOW_PAGED::OnLoadResources() {
  grid_->LoadResources();
  if (!markers_) return;
  markers_->LoadTexture();
  // A dot width of zero or less is taken to mean the sheet is missing; it only warns, and drawing
  // goes on.
  if (markers_->GetDotWidth() <= 0.0f) {
    ORB::Log(ORB::LogLevel::kWarning, "game",
             GetName() + ": the page markers' picture cannot be had; no dots show");
  }
}

void GG_WINDOW_PAGED::OnReleaseResources() {
  grid_->ReleaseResources();
  if (markers_) markers_->ReleaseTexture();
}

void GG_WINDOW_PAGED::OnDraw() {
  // The grid is drawn first, so the markers lie over it.
  grid_->Draw();
  if (markers_) markers_->Draw();
}

void GG_WINDOW_PAGED::OnUpdate() { grid_->Update(); }

void GG_WINDOW_PAGED::OnGuiEvent(int32_t widget_id) {
  // The page widgets never reach OnListEvent; every other id goes there.
  if (!TurnPage(widget_id)) OnListEvent(widget_id);
  UpdatePageButtons();
}

}  // namespace game
