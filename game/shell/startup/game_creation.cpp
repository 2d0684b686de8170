/*
 * CreateGame resets per-run state, then makes the singletons and the edition's optional parts in a
 * fixed order. It then loads the shipped settings, the editions, the screen borders and the user's
 * settings, and finally sets the display mode and the screen size that auto transforms measure by.
 * DestroyGame first shuts the hub down, then destroys the pieces in creation order. ShutdownGame
 * gives back the borders and the resource list.
 */
#include "game/shell/startup/game_creation.h"

#include "framework/font_list.h"
#include "framework/game_screen.h"
#include "framework/leaderboard_list.h"
#include "framework/shop_catalogue.h"
#include "framework/transform_auto.h"
#include "framework/trophy_list.h"
#include "game/shell/startup/display_mode.h"
#include "game/shell/startup/edition_settings.h"
#include "game/shell/startup/game_parts.h"
#include "game/shell/startup/game_settings.h"
#include "game/shell/startup/game_singletons.h"
#include "game/shell/startup/resource_list.h"
#include "game/shell/startup/save_folder.h"
#include "game/shell/startup/screen_borders.h"
#include "game/shell/startup/shipped_settings.h"
#include "game/shell/startup/user_settings.h"

namespace game {

namespace {

void Run(const std::function<void()>& step) {
  // An edition may leave a part unset; an empty function is skipped.
  if (step) step();
}

}  // namespace

bool CreateGame(const std::string& name) {
  ResetGameSettings();
  ResetSaveFolderWarning();
  ForgetSettingsSaveFailure();

  const GameParts& parts = GetGameParts();
  CreateSoundBank();
  ORB_GF::CreateShopCatalogue();
  CreateLocalization();
  CreatePlayersList();
  ORB_GF::CreateFontList();
  Run(parts.create_window_manager);
  ORB_GF::CreateTrophyList();
  ORB_GF::CreateLeaderboardList();
  Run(parts.create_hub);

  // A failed load returns false and leaves everything already made in place, for the caller's
  // teardown.
  if (!LoadShippedSettings(name)) return false;
  if (!LoadEditions()) return false;
  if (!LoadScreenBorders()) return false;
  // The result is not checked, so missing user settings never stop creation.
  LoadGameSettings(kUserSettingsFile);
  // Reads chosen_fullscreen from the game settings, so it must follow the load of the user's
  // settings.
  ApplyDisplayMode();
  // Windows place themselves in fractions of the screen the display mode
  // has just set, as the paged grids do; the hub's start-up makes them.
  const ORB::Point screen = ORB_GF::GameScreenSize();
  // Must follow ApplyDisplayMode, since GameScreenSize reflects the mode just set.
  ORB_GF::OS_TRANSFORM3_AUTO::SetScreenSize(screen.x, screen.y);
  return true;
}

void DestroyGame() {
  const GameParts& parts = GetGameParts();
  // The hub shuts down while the singletons it uses still exist; it is destroyed last.
  Run(parts.shutdown_hub);
  DestroySoundBank();
  ORB_GF::DestroyShopCatalogue();
  DestroyLocalization();
  DestroyPlayersList();
  ORB_GF::DestroyFontList();
  Run(parts.destroy_window_manager);
  ORB_GF::DestroyTrophyList();
  ORB_GF::DestroyLeaderboardList();
  Run(parts.destroy_hub);
}

void ShutdownGame() {
  ReleaseScreenBorders();
  RemoveResourceList();
}

}  // namespace game
