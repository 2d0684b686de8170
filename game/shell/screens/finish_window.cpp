/*
 * Shows a won level's results and pops its stars. The constructor reads the star sprite, the
 * shift, the pop effect and the picture from the window's settings. ShowResults keeps the results
 * and fills the labels, using the current player's record of the level where one exists. Each
 * opening lays fresh stars at zero scale, and OnUpdate starts one blob bot per star on a shared
 * clock. The buttons act through the screen host: they move to the next level, ask before a
 * restart, or leave behind a fade.
 */
#include "game/shell/screens/finish_window.h"

#include <string>

#include "engine/foundation/next_change.h"
#include "engine/foundation/timer.h"
#include "engine/gui/gui_wide_label.h"
#include "engine/scene/appearance_bot_factories.h"
#include "framework/time_format.h"
#include "framework/whole_number.h"
#include "game/records/game_player.h"
#include "game/records/level_record.h"
#include "game/records/pack_state.h"
#include "game/shell/screens/confirm_dialog.h"

namespace game {

namespace {

void ReadEffect(const pugi::xml_node& node, StarEffect& effect) {
  ORB_GF::ReadNumberAttribute(node, "time", effect.time, "game");
  ORB_GF::ReadNumberAttribute(node, "amplitude", effect.amplitude, "game");
  ORB_GF::ReadNumberAttribute(node, "frequency", effect.frequency, "game");
  ORB_GF::ReadNumberAttribute(node, "decay", effect.decay, "game");
}

}  // namespace

GG_WINDOW_FINISH::GG_WINDOW_FINISH(const pugi::xml_node& node, cScreenHost* host)
    : gHostedScreen(host), G_WINDOW(node) {
  const pugi::xml_node settings = node.child("settings");
  // The sprite loads only when a star_sprite node exists; otherwise the stars are never drawn.
  if (const pugi::xml_node sprite = settings.child("star_sprite")) star_.Load(sprite);
  shift_.Parse(settings.attribute("shift").as_string());
  ReadEffect(settings.child("star_effect"), effect_);
  picture_.Load(settings.child("picture"));
}

void GG_WINDOW_FINISH::SetLabel(int32_t id, const std::wstring& text) {
  if (auto* label = FindWidget<ORB::OC_GUI_WLABEL>(id)) label->SetText(text);
}

void GG_WINDOW_FINISH::ShowResults(const LevelResult& result) {
  result_ = result;
  picture_.Show(result.picture);
  SetLabel(kTimeId, ORB_GF::FormatTime(result.elapsed_time));
  SetLabel(kHintsId, std::to_wstring(result.hints_used));
  SetLabel(kErrorsId, std::to_wstring(result.errors));
  SetLabel(kCoinsId, std::to_wstring(result.level_coins));
  cScreenHost* hub = GetScreenHost();
  const GG_PLAYER* player = hub != nullptr ? hub->GetCurrentPlayer() : nullptr;
  const gLevelRecord* level =
      player != nullptr ? player->FindLevel(result.pack_id, result.level_id) : nullptr;
  // Without the player's record of the level, the best time is blank and the number falls back to
  // the level id. With a record at index 0, the number shows "1".
  SetLabel(kBestTimeId,
           level != nullptr ? ORB_GF::FormatTime(level->GetBestTime()) : std::wstring());
  SetLabel(kLevelNumberId,
           std::to_wstring(level != nullptr ? level->GetIndex() + 1 : result.level_id));
  ShowScore();
}

void GG_WINDOW_FINISH::ShowScore() {
  cScreenHost* hub = GetScreenHost();
  const GG_PLAYER* player = hub != nullptr ? hub->GetCurrentPlayer() : nullptr;
  SetLabel(kScoreId, player != nullptr ? player->GetStatistics().GetScoreText() : std::wstring());
}

// A purchase made while the window stands (the shop behind a heart's
// question) spends coins: the score shows what is left.
void GG_WINDOW_FINISH::Refresh() { ShowScore(); }

// Star offsets are relative to the window's live position, so the stars follow the window as it
// moves.
ORB::Vector2 GG_WINDOW_FINISH::StarPosition(size_t i) const {
  const ORB::Vector2 window = GetLiveTransform().GetPositionV2();
  return {window.x + stars_[i]->position.x, window.y + stars_[i]->position.y};
}

// Deletes any running pops and resets the clock, so a reopened window starts over. Star i stands
// at shift + i × width: with shift -80 and width 64, the x values are -80, -16 and 48.
void GG_WINDOW_FINISH::LayStars() {
  star_bots_.DeleteAll();
  stars_.clear();
  star_clock_ = 0.0f;
  stars_begun_ = 0;
  const int32_t count = GetStarCount();
  // A sprite without a positive width stacks every star on the shift point.
  const float step = star_.GetWidth() > 0.0f ? star_.GetWidth() : 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    auto star = std::make_unique<ORB::OS_TRANSFORM3>();
    star->SetPosition(shift_.x + step * static_cast<float>(i), shift_.y, 0.0f);
    star->SetScale(0.0f, 0.0f, 0.0f);  // until it pops
    stars_.push_back(std::move(star));
  }
}

// Marking every star as begun makes AreStarsPopping false, so OnUpdate starts no further pops.
void GG_WINDOW_FINISH::StopStars() {
  star_bots_.DeleteAll();
  for (auto& star : stars_) star->SetScale(1.0f, 1.0f, 1.0f);
  stars_begun_ = stars_.size();
}

void GG_WINDOW_FINISH::OnOpened() { LayStars(); }

void GG_WINDOW_FINISH::OnLoadResources() {
  star_.LoadTexture();
  picture_.LoadTexture();
  // The picture's own size, whatever the description gave.
  if (star_.IsLoaded() && star_.GetWidth() <= 0.0f) star_.SetSize(-1.0f, -1.0f);
}

void GG_WINDOW_FINISH::OnReleaseResources() {
  star_.ReleaseTexture();
  picture_.ReleaseTexture();
}

void GG_WINDOW_FINISH::OnUpdate() {
  if (!AreStarsPopping()) return;
  // Each star pops from nothing once the ones before it have had their
  // time, on one clock that starts as the first begins, and is heard as it
  // begins.
  if (stars_begun_ > 0) star_clock_ += ORB::GetFrameDelta();
  // With time 0.45, star 1 starts once the clock reaches 0.45 and star 2 at 0.9. The loop lets a
  // long frame start several stars.
  while (stars_begun_ < stars_.size() &&
         star_clock_ >= effect_.time * static_cast<float>(stars_begun_)) {
    star_bots_.Add(ORB::BotBlob(stars_[stars_begun_].get(), effect_.time, effect_.amplitude,
                                effect_.frequency, effect_.decay, 0.0f, 1.0f, 0.0f, 0));
    ++stars_begun_;
    if (click_sound != nullptr) click_sound(kStarSound);
  }
  if (stars_begun_ < stars_.size()) {
    // Passes the seconds left until the next star's start.
    ORB::ChangeDueIn(effect_.time * static_cast<float>(stars_begun_) - star_clock_);
  }
  star_bots_.Update();
}

void GG_WINDOW_FINISH::OnDraw() {
  if (star_.IsLoaded()) {
    for (size_t i = 0; i < stars_.size(); ++i) {
      // scale.x stands for the uniform scale; stars that have not popped yet (scale 0) are
      // skipped.
      const float scale = stars_[i]->scale.x;
      if (scale <= 0.0f) continue;
      const ORB::Vector2 at = StarPosition(i);
      star_.DrawAt(at.x, at.y, 0.0f, scale, scale);
    }
  }
  picture_.Draw(GetLiveTransform().GetPositionV2());
}

void GG_WINDOW_FINISH::OnGuiEvent(int32_t widget_id) {
  cScreenHost* hub = GetScreenHost();
  if (hub == nullptr) return;
  switch (widget_id) {
    case kNextId:
      StopStars();
      Next();
      break;
    case kRestartId:
      // Without a playable heart, no confirmation is opened.
      if (!hub->CanPlayLevelOrAsk()) break;
      if (ORB_GF::G_WINDOW_CONFIRM* dialog = OpenConfirm(kRestartDialog, kRestartDialogOther)) {
        dialog->SetAnswerCallback(this, &GG_WINDOW_FINISH::RestartAnswered);
      }
      break;
    case kLevelsId: {
      StopStars();
      // The host is fetched again inside the lambda, which runs only after the fade.
      fade_.Run([this] {
        Close(true);
        GetScreenHost()->LeaveToLevels();
      });
      break;
    }
    default: break;
  }
}

void GG_WINDOW_FINISH::Next() {
  cScreenHost* hub = GetScreenHost();
  const int32_t pack_id = hub->GetCurrentPackId();
  const gLevelRecord* level = hub->GetCurrentLevel();
  GG_PLAYER* player = hub->GetCurrentPlayer();
  const gPackState* record = player != nullptr ? player->FindPack(pack_id) : nullptr;
  // A missing level or pack record is treated like the pack's last level.
  if (level == nullptr || record == nullptr || record->IsLastLevel(level)) {
    fade_.Run([this] {
      cScreenHost* game = GetScreenHost();
      Close(true);
      game->StopLevel();
      game->ReleaseLevel();
      game->OpenPackList();
    });
    return;
  }
  // The level stays as it is (won, under this window) when no heart is left.
  if (!hub->CanPlayLevelOrAsk()) return;
  // Level 7 leads to level 8. The current level is stopped before the next one starts, and the
  // window closes whether or not the start succeeds.
  const int32_t next_id = level->GetId() + 1;
  hub->StopLevel();
  const bool started = hub->StartLevel(next_id, pack_id);
  Close(false);
  if (!started) {
    // Never a screen with nothing on it: the pack's level list comes.
    hub->ReleaseLevel();
    hub->OpenLevels(pack_id, true);
  }
}

void GG_WINDOW_FINISH::RestartAnswered(void* self, int32_t answer) {
  auto* window = static_cast<GG_WINDOW_FINISH*>(self);
  cScreenHost* hub = window->GetScreenHost();
  // Only answer 1 restarts the level.
  if (answer != 1 || hub == nullptr) return;
  // When the restart fails, the window stays open and CanPlayLevelOrAsk is called for its
  // question.
  if (!hub->RestartLevel()) {
    (void)hub->CanPlayLevelOrAsk();
    return;
  }
  window->Close(false);
}

}  // namespace game
