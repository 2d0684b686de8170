/*
 * GG_PROCESS holds one picross board: Load turns the level's cell types into owned cells in
 * row-major order, marks some filled cells as bonuses, and builds the number runs and the left and
 * top number panels from them. A click on a line opens its closed cells one after another with
 * growing delays, and tells the owner whether each guess was right. It also records the filled
 * cells found, which gives GetProgress its share. StartEndEffect starts a diagonal sweep whose
 * lights are lit cell by cell in Update. Until a Load succeeds settings_ is null, and the lookups
 * then find nothing.
 */
#include "game/play/process.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/foundation/next_change.h"
#include "engine/foundation/random.h"
#include "engine/foundation/timer.h"
#include "game/play/level_file.h"

namespace game {

namespace {

// The end sweep touches what lies inside the ellipse round its segment
// whose long axis is this many times the segment.
constexpr float kSweepReach = 1.005f;

}  // namespace

GG_PROCESS::GG_PROCESS(cBoardEvents* owner) : owner_(owner) {}

GG_PROCESS::~GG_PROCESS() { Clear(); }

// Clear keeps settings_ and templates_; Load sets settings_ again after calling it.
void GG_PROCESS::Clear() {
  left_panel_.Clear();
  top_panel_.Clear();
  numbers_.Clear();
  cells_to_find_.clear();
  found_cells_.clear();
  cells_.clear();
  active_ = false;
  sweep_time_ = 0.0f;
  sweep_elapsed_ = 0.0f;
}

bool GG_PROCESS::LoadNumbers(const pugi::xml_node& numbers) {
  return left_panel_.Load(numbers.child("numbersLeft")) &&
         top_panel_.Load(numbers.child("numbersUp"));
}

// Any failure puts settings_ back to null, so the other methods see no board. The cell types must
// fill the grid exactly: a 5 by 4 grid needs 20 of them.
bool GG_PROCESS::Load(const LevelFile& level, BoardSettings* settings,
                      const pugi::xml_node& numbers) {
  Clear();
  settings_ = settings;
  if (settings_ == nullptr) return false;
  if (!LoadNumbers(numbers)) {
    settings_ = nullptr;
    return false;
  }
  const std::vector<uint32_t>& types = level.CellTypes();
  if (settings_->grid.x <= 0 || settings_->grid.y <= 0 ||
      types.size() !=
          static_cast<size_t>(settings_->grid.x) * static_cast<size_t>(settings_->grid.y)) {
    settings_ = nullptr;
    return false;
  }
  // LoadCells comes first: ChooseBonusCells draws from cells_to_find_ and BuildRuns reads cells_.
  LoadCells(types);
  ChooseBonusCells();
  numbers_.BuildRuns(&cells_, settings_->grid.x, settings_->grid.y);
  left_panel_.Build(*settings_);
  top_panel_.Build(*settings_);
  return true;
}

// Index i lies at row i / columns and column i % columns; with 5 columns, i = 7 is row 1, column
// 2. cells_to_find_ points into the cells owned by cells_, so its pointers last until Clear.
void GG_PROCESS::LoadCells(const std::vector<uint32_t>& types) {
  const int32_t columns = settings_->grid.x;
  cells_.reserve(types.size());
  for (size_t i = 0; i < types.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i / static_cast<size_t>(columns));
    const int32_t col = static_cast<int32_t>(i % static_cast<size_t>(columns));
    auto cell = std::make_unique<GG_ELEMENT>(types[i], static_cast<uint32_t>(row),
                                             static_cast<uint32_t>(col));
    cell->SetSize(settings_->elSize);
    cell->SetPosition(settings_->CellCentre(row, col));
    if (templates_ != nullptr) cell->SetVisuals(*templates_);
    if (cell->IsFilled()) cells_to_find_.push_back(cell.get());
    cells_.push_back(std::move(cell));
  }
}

// Picks min(bonuses, filled cells) distinct filled cells. Each chosen one is erased from the copy,
// so no cell is drawn twice; without a default generator a fixed seed of 0 is used.
void GG_PROCESS::ChooseBonusCells() {
  std::vector<GG_ELEMENT*> candidates = cells_to_find_;
  ORB::Random fallback(0);
  ORB::Random* random = ORB::GetDefaultRandom();
  if (random == nullptr) random = &fallback;
  const uint32_t count =
      std::min<uint32_t>(settings_->bonuses, static_cast<uint32_t>(candidates.size()));
  for (uint32_t i = 0; i < count && !candidates.empty(); ++i) {
    const int32_t index = random->Range(0, static_cast<int32_t>(candidates.size()));
    // The clamp keeps the index inside the candidates whether or not Range includes its upper end.
    const size_t at = static_cast<size_t>(
        std::clamp<int32_t>(index, 0, static_cast<int32_t>(candidates.size()) - 1));
    candidates[at]->SetBonus(true);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

// Null outside the grid or before a load; the index col + columns * row matches the layout in
// LoadCells.
GG_ELEMENT* GG_PROCESS::CellAt(int32_t row, int32_t col) const {
  if (cells_.empty() || settings_ == nullptr) return nullptr;
  if (col < 0 || col >= settings_->grid.x || row < 0 || row >= settings_->grid.y) return nullptr;
  const size_t index =
      static_cast<size_t>(col) + static_cast<size_t>(settings_->grid.x) * static_cast<size_t>(row);
  return index < cells_.size() ? cells_[index].get() : nullptr;
}

// Both outputs become -1 when either axis misses the grid. They are written even then, and true
// means a cell lies under the point.
bool GG_PROCESS::CellUnderPoint(const ORB::Vector2& point, int32_t* row, int32_t* col) const {
  int32_t r = -1;
  int32_t c = -1;
  if (settings_ != nullptr && !cells_.empty()) {
    r = settings_->RowAt(point.y);
    c = settings_->ColumnAt(point.x);
    if (r < 0 || c < 0) r = c = -1;
  }
  if (row != nullptr) *row = r;
  if (col != nullptr) *col = c;
  return r >= 0;
}

// Found filled cells over filled cells, e.g. 3 of 12 gives 0.25; 0 when the level has none to
// find.
double GG_PROCESS::GetProgress() const {
  if (cells_to_find_.empty()) return 0.0;
  return static_cast<double>(found_cells_.size()) / static_cast<double>(cells_to_find_.size());
}

void GG_PROCESS::SetCellsLocked(bool locked) {
  for (const auto& cell : cells_) cell->SetLocked(locked);
}

// The line snaps to the start's row when the column change is at least as large as the row change,
// and to its column otherwise. From (2,1) to (4,7) it walks row 2, columns 1 to 7, clipped to the
// grid. The 64-bit differences cannot overflow.
std::vector<GG_ELEMENT*> GG_PROCESS::CollectSelection(int32_t startRow, int32_t startCol,
                                                      int32_t endRow, int32_t endCol) const {
  std::vector<GG_ELEMENT*> line;
  if (settings_ == nullptr) return line;
  const int64_t dRow = static_cast<int64_t>(endRow) - startRow;
  const int64_t dCol = static_cast<int64_t>(endCol) - startCol;
  const bool alongRow = std::llabs(dRow) <= std::llabs(dCol);
  const int64_t from = alongRow ? startCol : startRow;
  const int64_t to = alongRow ? endCol : endRow;
  const int64_t count = alongRow ? settings_->grid.x : settings_->grid.y;
  // Only the part of the line inside the grid is walked, in the order from
  // the start.
  const int64_t low = std::max<int64_t>(std::min(from, to), 0);
  const int64_t high = std::min<int64_t>(std::max(from, to), count - 1);
  if (low > high) return line;
  // Walking from 7 to -2 on 5 columns gives low 0, high 4, first 4, step -1: columns 4, 3, 2, 1,
  // 0.
  const int64_t first = from <= to ? low : high;
  const int64_t step = from <= to ? 1 : -1;
  for (int64_t i = first; i >= low && i <= high; i += step) {
    GG_ELEMENT* cell = alongRow ? CellAt(startRow, static_cast<int32_t>(i))
                                : CellAt(static_cast<int32_t>(i), startCol);
    if (cell != nullptr) line.push_back(cell);
  }
  return line;
}

// Only cells that really change take part in the chain of delays. The first one plays its sound at
// once, and each later one keeps its sound for Update to play when its delay runs out. With an
// open_delay_step_ of 0 every sound plays at once.
void GG_PROCESS::ApplyClick(int32_t startRow, int32_t startCol, int32_t endRow, int32_t endCol,
                            bool fill) {
  const std::vector<GG_ELEMENT*> line = CollectSelection(startRow, startCol, endRow, endCol);
  double delay = 0.0;
  for (GG_ELEMENT* cell : line) {
    if (cell->IsOpen()) continue;
    const int32_t result = fill ? cell->OpenAsFilled(delay) : cell->OpenAsEmpty(delay);
    if (result == GG_ELEMENT::kOpenNothing) continue;
    // A filled cell counts as found whether it was opened right or wrong.
    if (cell->IsFilled()) found_cells_.push_back(cell);
    std::string sound;
    if (result == GG_ELEMENT::kOpenRight) {
      if (owner_ != nullptr) owner_->OnRightCell(*cell);
      sound = cell->IsFilled() ? "fulltileclick" : "emptytileclick";
    } else {
      if (owner_ != nullptr) owner_->OnWrongCell(*cell);
      sound = "errorclick";
    }
    numbers_.UpdateCrossed(static_cast<int32_t>(cell->Row()), static_cast<int32_t>(cell->Col()));
    if (delay == 0.0) {
      PlaySound(sound);
    } else {
      cell->SetSoundName(std::move(sound));
    }
    delay += open_delay_step_;
  }
  // Called once per click, even when no cell changed.
  if (owner_ != nullptr) owner_->CheckFinished();
}

// Each cell is a separate one-cell click, so none waits for a delay and each ends with its own
// CheckFinished.
void GG_PROCESS::OpenAll(const std::vector<GG_ELEMENT*>& cells) {
  for (const GG_ELEMENT* cell : cells) {
    if (cell == nullptr) continue;
    const int32_t row = static_cast<int32_t>(cell->Row());
    const int32_t col = static_cast<int32_t>(cell->Col());
    ApplyClick(row, col, row, col, true);
  }
}

// Empty names, as kept by cells that have no delayed sound, are ignored.
void GG_PROCESS::PlaySound(const std::string& name) {
  if (owner_ != nullptr && !name.empty()) owner_->PlayCellSound(name);
}

void GG_PROCESS::AcquireResources() {
  for (const auto& cell : cells_) cell->AcquireTextures();
  left_panel_.AcquireResources();
  top_panel_.AcquireResources();
}

void GG_PROCESS::ReleaseResources() {
  for (const auto& cell : cells_) cell->ReleaseTextures();
  left_panel_.ReleaseResources();
  top_panel_.ReleaseResources();
}

// Layered passes over every cell: fills, then crosses, then overlays, so no cell's cross is hidden
// by a neighbour's fill.
void GG_PROCESS::Draw() {
  for (const auto& cell : cells_) cell->DrawFilled();
  for (const auto& cell : cells_) cell->DrawCross();
  for (const auto& cell : cells_) cell->DrawOverlay();
  for (const GG_ELEMENT* cell : cells_to_find_) cell->DrawEnd();
  // While the sweep runs its lights are drawn once more, brighter over the
  // picture.
  if (active_) {
    for (const GG_ELEMENT* cell : cells_to_find_) cell->DrawEnd();
  }
  if (!numbers_.Empty()) {
    left_panel_.Draw(numbers_);
    top_panel_.Draw(numbers_);
  }
}

// Delayed sounds are played after the sweep has moved for this frame.
void GG_PROCESS::Update() {
  const float frameTime = ORB::GetFrameDelta();
  left_panel_.Update();
  top_panel_.Update();
  if (active_) UpdateSweep(frameTime);
  for (const auto& cell : cells_) {
    if (cell->UpdateOpenDelay(frameTime)) PlaySound(cell->SoundName());
  }
}

// The segment is centred on the settings' origin, crosses it diagonally from (+side/2, -side/2) to
// (-side/2, +side/2), and moves by (side, side). Its duration is side times the square root of 2
// over speed: side 400 at speed 200 gives about 2.83 s. The return is that duration, and 0 means
// the sweep ends on the next Update.
float GG_PROCESS::StartEndEffect(float speed) {
  if (settings_ == nullptr) return 0.0f;
  active_ = true;
  // Every light may fire again in this sweep.
  for (GG_ELEMENT* cell : cells_to_find_) cell->SetEndStarted(false);
  const float side = static_cast<float>(std::max(settings_->width, settings_->height));
  const ORB::Vector2 origin = settings_->origin;
  sweep_start_a_ = ORB::Vector2(origin.x + side / 2.0f, origin.y - side / 2.0f);
  sweep_start_b_ = ORB::Vector2(origin.x - side / 2.0f, origin.y + side / 2.0f);
  sweep_a_ = sweep_start_a_;
  sweep_b_ = sweep_start_b_;
  sweep_move_ = ORB::Vector2(side, side);
  // A speed of 0 (or less) would take forever: the sweep then ends at once.
  sweep_time_ = speed > 0.0f ? sweep_move_.Length() / speed : 0.0f;
  sweep_elapsed_ = 0.0f;
  if (!(sweep_time_ > 0.0f) || !std::isfinite(sweep_time_)) sweep_time_ = 0.0f;
  return sweep_time_;
}

// t runs from 0 to 1 over sweep_time_. The segment is perpendicular to its motion, so both of its
// ends lie on the same front line along the normal. A cell is lit only once, and when t reaches 1
// the owner hears that the sweep is over.
void GG_PROCESS::UpdateSweep(float frameTime) {
  sweep_elapsed_ += frameTime;
  const float t = sweep_time_ > 0.0f ? std::min(1.0f, sweep_elapsed_ / sweep_time_) : 1.0f;
  sweep_a_ = sweep_start_a_ + sweep_move_ * t;
  sweep_b_ = sweep_start_b_ + sweep_move_ * t;
  // A cell lights when the segment touches it (inside the thin ellipse
  // round the segment) or has passed over it since the last frame: with
  // whole frames as steps, cells near the segment's ends would otherwise be
  // stepped over.
  const float span = ORB::Vector2::Distance(sweep_a_, sweep_b_);
  const ORB::Vector2 along = span > 0.0f ? (sweep_b_ - sweep_a_) / span : ORB::Vector2();
  ORB::Vector2 normal = sweep_move_;
  normal.Normalize();
  const float front = ORB::Vector2::Dot(sweep_a_, normal);
  for (GG_ELEMENT* cell : cells_to_find_) {
    if (cell->EndStarted()) continue;
    const ORB::Vector2 centre = cell->Centre();
    const bool touched =
        ORB::Vector2::Distance(centre, sweep_a_) + ORB::Vector2::Distance(centre, sweep_b_) <=
        kSweepReach * span;
    const float offset = ORB::Vector2::Dot(centre - sweep_a_, along);
    const bool passed =
        ORB::Vector2::Dot(centre, normal) <= front && offset >= 0.0f && offset <= span;
    if (touched || passed) cell->StartEnd();
  }
  if (t >= 1.0f) {
    active_ = false;
    if (owner_ != nullptr) owner_->OnEndSweepFinished();
    return;
  }
  // Between the cells it reaches the picture does not change: the sweep
  // says when the next cell lights, or when it ends.
  const float speed = sweep_move_.Length() / sweep_time_;
  float soonest = sweep_time_ - sweep_elapsed_;
  // The ellipse's half axes: a cell this far along the segment from its
  // middle is touched once it is less than `reach` ahead of it.
  const float half_long = kSweepReach * span / 2.0f;
  // The semi-minor axis of an ellipse whose foci are the ends: for a span of 100, half_long is
  // 50.25 and half_short is about 5.0.
  const float half_short = std::sqrt(half_long * half_long - span * span / 4.0f);
  for (const GG_ELEMENT* cell : cells_to_find_) {
    if (cell->EndStarted()) continue;
    const ORB::Vector2 centre = cell->Centre();
    const float from_middle = ORB::Vector2::Dot(centre - sweep_a_, along) - span / 2.0f;
    if (std::fabs(from_middle) > half_long) continue;  // beside its way
    const float share = from_middle / half_long;
    // The ellipse's half height at this point along the segment, shrinking to 0 at its tips.
    const float reach = half_short * std::sqrt(1.0f - share * share);
    const float ahead = ORB::Vector2::Dot(centre, normal) - front;
    if (ahead < -reach) continue;  // passed by, beyond the segment's ends
    // The time until the front has closed the gap down to the ellipse's edge; the engine is asked
    // back no later than the soonest of these or the sweep's end.
    soonest = std::min(soonest, (ahead - reach) / speed);
  }
  ORB::ChangeDueIn(soonest);
}

}  // namespace game
