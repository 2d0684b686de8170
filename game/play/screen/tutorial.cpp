/*
 * Runs the guided steps: Load reads every level's steps into one list in file order, SelectLevel
 * makes the first step of a level current, and StartStep applies that step's locks and prepares
 * the cells it names. The pointer reaches OnButtonDown before the gameplay and OnButtonUp after
 * it; a release is judged by StepDone, a control by EndStepOf, and both advance through NextStep,
 * which pauses at a step of another level and calls Skip after the last step. The fresh_step_ flag
 * keeps the release of the click that ended a step from judging the next one, and skip_pending_
 * records that the confirm dialogue still calls back into this object.
 */
#include "game/play/screen/tutorial.h"

#include <string>

#include "engine/foundation/hooks.h"
#include "engine/foundation/input_state.h"
#include "engine/foundation/result_codes.h"
#include "framework/window_confirm.h"
#include "framework/window_manager.h"
#include "game/play/element.h"
#include "game/play/gameplay.h"
#include "game/play/screen/control_bar.h"
#include "game/records/game_player.h"

namespace game {

GG_TUTORIAL::GG_TUTORIAL() = default;

// The dialogue's callback is cleared first so an answer can never reach a destroyed tutorial.
GG_TUTORIAL::~GG_TUTORIAL() {
  ReleaseSkipDialog();
  if (controls_ != nullptr) controls_->RemoveDelegate(this);
}

void GG_TUTORIAL::Attach(GG_GAMEPLAY* gameplay, gControlBar* controls) {
  // The dialogue is found through the gameplay's host, so its callback is cleared while the old
  // gameplay can still reach it.
  if (gameplay != gameplay_) ReleaseSkipDialog();
  if (controls_ != nullptr && controls_ != controls) controls_->RemoveDelegate(this);
  gameplay_ = gameplay;
  controls_ = controls;
  if (controls_ != nullptr) controls_->AddDelegate(this);
}

bool GG_TUTORIAL::Load(const pugi::xml_node& tutorial, const std::string& file) {
  // Deactivate runs before the steps are cleared so the old steps give back their pictures and
  // GUIs.
  Deactivate();
  steps_.clear();
  active_ = false;
  current_ = -1;
  level_id_ = -1;
  file_ = file;
  error_.clear();
  if (!tutorial) {
    error_ = "The tutorial file \"" + file + "\" has no \"tutorial\" element";
    return false;
  }
  // Steps are built into a local list and moved in only when all of them loaded, so a failure
  // leaves steps_ empty.
  std::vector<std::unique_ptr<gTutorialStep>> steps;
  for (const pugi::xml_node level : tutorial.children("level")) {
    // A level without an id gets -1 and its steps can still be selected with -1.
    const int32_t id = level.attribute("id").as_int(-1);
    for (const pugi::xml_node node : level.children("step")) {
      auto step = std::make_unique<gTutorialStep>();
      std::string why;
      if (!step->Load(node, id, why)) {
        error_ = "The tutorial file \"" + file + "\", level " + std::to_string(id) + ": " + why;
        return false;
      }
      steps.push_back(std::move(step));
    }
  }
  steps_ = std::move(steps);
  return true;
}

const gTutorialStep* GG_TUTORIAL::CurrentStep() const {
  // current_ is -1 before any level is selected and equals steps_.size() once the last step is
  // passed; both give null.
  if (current_ < 0 || current_ >= static_cast<int32_t>(steps_.size())) return nullptr;
  return steps_[static_cast<size_t>(current_)].get();
}

void GG_TUTORIAL::ApplyLocks(const gPlayLocks& locks) {
  if (gameplay_ != nullptr && controls_ != nullptr) ApplyPlayLocks(*gameplay_, *controls_, locks);
}

bool GG_TUTORIAL::SelectLevel(int32_t levelId) {
  for (size_t i = 0; i < steps_.size(); ++i) {
    if (steps_[i]->level_id != levelId) continue;
    current_ = static_cast<int32_t>(i);
    level_id_ = levelId;
    active_ = true;
    // Cleared so the first release after selecting the level is judged.
    fresh_step_ = false;
    StartStep();
    return true;
  }
  // A level without steps plays unlocked.
  active_ = false;
  ApplyLocks(gPlayLocks());
  return false;
}

void GG_TUTORIAL::Activate() {
  // Guarded so textures and GUI resources are taken only once per Deactivate.
  if (activated_) return;
  activated_ = true;
  for (const auto& step : steps_) {
    if (step->cells_animation) step->cells_animation->LoadTexture();
    if (step->arrow) step->arrow->LoadTexture();
    if (step->gui) {
      step->gui->LoadResources();
      step->gui->Widget().SetEnabled(true);
    }
  }
}

void GG_TUTORIAL::Deactivate() {
  if (!activated_) return;
  activated_ = false;
  for (const auto& step : steps_) {
    if (step->cells_animation) step->cells_animation->ReleaseTexture();
    if (step->arrow) step->arrow->ReleaseTexture();
    if (step->gui) {
      step->gui->ReleaseResources();
      step->gui->Widget().SetEnabled(false);
    }
  }
}

void GG_TUTORIAL::StartStep() {
  // CurrentStep returns a const pointer, but the steps are owned here and StartStep rewrites their
  // kind, cells and markers.
  auto* step = const_cast<gTutorialStep*>(CurrentStep());
  if (step == nullptr || gameplay_ == nullptr) return;
  ApplyLocks(step->locks);
  // The step is rewritten for good: it becomes a cell step naming the chosen cell, so selecting
  // the level again starts it as that cell step. The recursive call runs once, since the kind is
  // no longer kClickBonus. With no closed cell, the list stays empty and AllListedOpen is true, so
  // the next judged release ends the step.
  if (step->kind == eTutorialStep::kClickBonus) {
    // The first closed picture cell carries the bonus, and the step waits
    // for it like any cell step.
    step->kind = eTutorialStep::kCell;
    step->cells.clear();
    for (GG_ELEMENT* cell : gameplay_->Board().CellsToFind()) {
      if (cell->IsOpen()) continue;
      cell->SetBonus(true);
      step->cells.push_back({static_cast<int32_t>(cell->Row()), static_cast<int32_t>(cell->Col())});
      break;
    }
    StartStep();
    return;
  }
  const bool pointsAtCells = step->kind == eTutorialStep::kCell ||
                             step->kind == eTutorialStep::kCellEmpty ||
                             step->kind == eTutorialStep::kHint;
  if (pointsAtCells) {
    // Markers are rebuilt from the cells' centres on every start, one per listed cell that lies
    // inside the grid.
    step->markers.clear();
    std::vector<gTutorialCell> inside;
    for (const gTutorialCell& listed : step->cells) {
      GG_ELEMENT* cell = gameplay_->Board().CellAt(listed.row, listed.col);
      if (cell == nullptr) {
        // Left out: a cell the level does not have can never open.
        error_ = "The tutorial file \"" + file_ + "\" names the cell " +
                 std::to_string(listed.row) + " " + std::to_string(listed.col) +
                 " outside the grid of level " + std::to_string(step->level_id);
        ORB::RaiseError(error_);
        continue;
      }
      inside.push_back(listed);
      step->markers.push_back(cell->Centre());
      // Listed cells are unlocked so the player can open them whatever the step's locks locked.
      cell->SetLocked(false);
    }
    step->cells = std::move(inside);
    if (step->cells_animation) step->cells_animation->Play(0.0f);
  }
  if (step->arrow) step->arrow->Play(0.0f);
  // The error count at the start is kept on the step for comparisons later.
  if (step->kind == eTutorialStep::kMakeError) step->errors_at_start = gameplay_->Errors();
}

void GG_TUTORIAL::NextStep() {
  ++current_;
  if (current_ >= static_cast<int32_t>(steps_.size())) {
    // The last step is done: the tutorial is passed.
    Skip();
    return;
  }
  // Steps of one level must be adjacent in the file; the first step with another level id stops
  // here until SelectLevel picks that level.
  if (steps_[static_cast<size_t>(current_)]->level_id != level_id_) {
    // It goes on when the next step's level is selected.
    active_ = false;
    ApplyLocks(gPlayLocks());
    return;
  }
  StartStep();
}

void GG_TUTORIAL::EndStepOf(eTutorialStep kind) {
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr || step->kind != kind) return;
  NextStep();
  // Set after NextStep, so it marks the new step: the release of the click whose control ended the
  // old step is not judged against it.
  fresh_step_ = true;
}

void GG_TUTORIAL::Draw() {
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr) return;
  if (step->cells_animation &&
      (step->kind == eTutorialStep::kCell || step->kind == eTutorialStep::kCellEmpty)) {
    for (const ORB::Vector2& at : step->markers) {
      step->cells_animation->SetPosition(at.x, at.y, 0.0f);
      step->cells_animation->Draw();
    }
  }
  if (step->arrow) step->arrow->Draw();
  if (step->gui) step->gui->Draw();
}

void GG_TUTORIAL::Update() {
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr) return;
  if (step->cells_animation) step->cells_animation->Update();
  if (step->arrow) step->arrow->Update();
  if (step->gui) step->gui->Process();
}

int32_t GG_TUTORIAL::OnButtonDown(int32_t /*button*/) {
  // Cleared at every press, so only a control reacting during this click can set it again before
  // the release.
  fresh_step_ = false;
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr) return ORB::kResultNone;
  const ORB::GuiEvent* answer = step->gui ? step->gui->OnMouseDown() : nullptr;
  if (step->kind == eTutorialStep::kHint && gameplay_ != nullptr) {
    const ORB::InputState* input = ORB::InputState::Current();
    int32_t row = -1;
    int32_t col = -1;
    if (input != nullptr) {
      const ORB::Point at = input->MousePosition();
      gameplay_->Board().CellUnderPoint(
          ORB::Vector2(static_cast<float>(at.x), static_cast<float>(at.y)), &row, &col);
    }
    // For a hint step, a press on a listed cell locks it before the gameplay sees the press, so
    // the cell cannot be opened by hand; the release (StepDone) or DropPresses unlocks it again.
    for (const gTutorialCell& listed : step->cells) {
      if (listed.row != row || listed.col != col) continue;
      // Only the hint button opens it.
      if (GG_ELEMENT* cell = gameplay_->Board().CellAt(row, col)) cell->SetLocked(true);
      return ORB::kEventSwallowed;
    }
  }
  return answer != nullptr ? ORB::kEventSwallowed : ORB::kResultNone;
}

int32_t GG_TUTORIAL::OnPointerMove() {
  const gTutorialStep* step = CurrentStep();
  if (active_ && step != nullptr && step->gui) step->gui->OnMouseMove();
  return ORB::kResultNone;
}

void GG_TUTORIAL::DropPresses() {
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr) return;
  if (step->gui) step->gui->DropPresses();
  if (step->kind == eTutorialStep::kHint) UnlockListedCells();
}

int32_t GG_TUTORIAL::OnButtonUp(int32_t /*button*/) {
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr) return ORB::kResultNone;
  if (step->gui) step->gui->OnMouseUp();
  return StepDone();
}

// A listed cell the board does not have counts as open, and an empty list gives true.
bool GG_TUTORIAL::AllListedOpen() const {
  const gTutorialStep* step = CurrentStep();
  if (step == nullptr || gameplay_ == nullptr) return false;
  for (const gTutorialCell& listed : step->cells) {
    const GG_ELEMENT* cell = gameplay_->Board().CellAt(listed.row, listed.col);
    if (cell != nullptr && !cell->IsOpen()) return false;
  }
  return true;
}

void GG_TUTORIAL::UnlockListedCells() {
  const gTutorialStep* step = CurrentStep();
  if (step == nullptr || gameplay_ == nullptr) return;
  for (const gTutorialCell& listed : step->cells) {
    if (GG_ELEMENT* cell = gameplay_->Board().CellAt(listed.row, listed.col)) {
      cell->SetLocked(false);
    }
  }
}

int32_t GG_TUTORIAL::StepDone() {
  const gTutorialStep* step = CurrentStep();
  if (!active_ || step == nullptr) return ORB::kResultNone;
  // This check comes before the skip button, so the click that started a step cannot also open the
  // skip dialogue.
  if (fresh_step_) {
    fresh_step_ = false;
    return ORB::kResultNone;
  }
  if (step->gui && step->gui->EventId() == kSkipButton &&
      step->gui->EventCode() == ORB::kGuiEventClicked) {
    OpenSkipDialog();
    return ORB::kResultNone;
  }
  // Only cell, make-error and endless steps end at a release; a hint step ends through
  // OnHintButton, and the other kinds return none here and end through EndStepOf.
  switch (step->kind) {
    case eTutorialStep::kCell:
    case eTutorialStep::kCellEmpty:
      // For example, a step listing two cells with only one open keeps waiting; the release after
      // the second one opens advances.
      if (!AllListedOpen()) return ORB::kResultNone;
      break;
    case eTutorialStep::kHint: UnlockListedCells(); return ORB::kResultNone;
    case eTutorialStep::kMakeError:
    case eTutorialStep::kEndless: break;
    default: return ORB::kResultNone;
  }
  NextStep();
  return ORB::kResultFinished;
}

void GG_TUTORIAL::OpenSkipDialog() {
  cGameplayHost* host = gameplay_ != nullptr ? gameplay_->Host() : nullptr;
  ORB_GF::G_WINDOW_MANAGER* windows = host != nullptr ? host->GetWindowManager() : nullptr;
  auto* dialog = dynamic_cast<ORB_GF::G_WINDOW_CONFIRM*>(
      windows != nullptr ? windows->FindWindow(kSkipDialog) : nullptr);
  if (dialog == nullptr) {
    ORB::RaiseError(std::string("No dialogue \"") + kSkipDialog + "\" to ask whether to skip");
    return;
  }
  // The callback is set after the window opens; skip_pending_ lets ReleaseSkipDialog clear it
  // later, and the level stays paused until an answer arrives.
  windows->OpenWindow(kSkipDialog, false);
  dialog->SetAnswerCallback(this, &GG_TUTORIAL::SkipAnswered);
  skip_pending_ = true;
  gameplay_->Pause();
}

void GG_TUTORIAL::ReleaseSkipDialog() {
  // Without a pending dialogue nothing is cleared, so this is cheap to call from the destructor
  // and Attach.
  if (!skip_pending_) return;
  skip_pending_ = false;
  cGameplayHost* host = gameplay_ != nullptr ? gameplay_->Host() : nullptr;
  ORB_GF::G_WINDOW_MANAGER* windows = host != nullptr ? host->GetWindowManager() : nullptr;
  if (windows == nullptr) return;
  if (auto* dialog = dynamic_cast<ORB_GF::G_WINDOW_CONFIRM*>(windows->FindWindow(kSkipDialog))) {
    dialog->SetAnswerCallback(nullptr, nullptr);
  }
}

// Static bridge for the dialogue's callback: self is the this pointer given to SetAnswerCallback.
void GG_TUTORIAL::SkipAnswered(void* self, int32_t answer) {
  static_cast<GG_TUTORIAL*>(self)->OnSkipAnswer(answer);
}

void GG_TUTORIAL::OnSkipAnswer(int32_t answer) {
  // The callback is cleared before the window closes, and the level resumes for any answer; only 1
  // skips.
  ReleaseSkipDialog();
  cGameplayHost* host = gameplay_ != nullptr ? gameplay_->Host() : nullptr;
  if (ORB_GF::G_WINDOW_MANAGER* windows = host != nullptr ? host->GetWindowManager() : nullptr) {
    windows->CloseWindow(kSkipDialog, false);
  }
  if (gameplay_ != nullptr) gameplay_->Resume();
  if (answer == 1) Skip();
}

void GG_TUTORIAL::Skip() {
  active_ = false;
  // The locks come off and the pictures are given back even when no player is found below.
  ApplyLocks(gPlayLocks());
  Deactivate();
  // The level goes on with the left button filling, however the steps (or
  // a skip in the middle of them) left the switch.
  if (controls_ != nullptr) controls_->ToolSwitch().SetFill(true);
  if (gameplay_ != nullptr) gameplay_->SetToolSwitch(true);
  cGameplayHost* host = gameplay_ != nullptr ? gameplay_->Host() : nullptr;
  GG_PLAYER* player = host != nullptr ? host->GetCurrentPlayer() : nullptr;
  // Without a player there is no one to have passed it.
  if (player == nullptr) return;
  player->SetTutorialPassed(true);
  // The passed flag is saved at once through the host.
  host->SaveAll();
}

// Each control callback ends the current step only when it waits for that control, through
// EndStepOf.
void GG_TUTORIAL::OnStoreButton() { EndStepOf(eTutorialStep::kClickStore); }
void GG_TUTORIAL::OnHintButton() { EndStepOf(eTutorialStep::kHint); }
void GG_TUTORIAL::OnToolSwitch() { EndStepOf(eTutorialStep::kTool); }
void GG_TUTORIAL::OnResetSelection() { EndStepOf(eTutorialStep::kUseResetSelection); }

}  // namespace game
