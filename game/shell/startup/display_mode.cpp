/*
 * ChooseDisplayMode decides fullscreen and the desktop's shape against the 1024 x 768 screen.
 * ApplyDisplayMode takes the game window's desktop size when a window exists, otherwise the screen
 * size. It writes the choice into the game settings, leaving chosen_fullscreen untouched, and sets
 * the service's video mode.
 */
#include "game/shell/startup/display_mode.h"

#include "engine/foundation/SERVICE/engine_slots.h"
#include "engine/foundation/SERVICE/game_service.h"
#include "engine/foundation/window.h"
#include "game/shell/startup/game_settings.h"

namespace game {

DisplayChoice ChooseDisplayMode(bool fullscreen, int32_t desktop_width, int32_t desktop_height) {
  DisplayChoice choice;
  choice.fullscreen = fullscreen;
  // An unknown desktop keeps the fullscreen asked for and sets neither shape flag.
  if (desktop_width <= 0 || desktop_height <= 0) return choice;
  // A 1280 x 720 desktop is shorter than 768, so it gets fullscreen whatever was asked.
  if (desktop_width < kVirtualWidth || desktop_height < kVirtualHeight) choice.fullscreen = true;
  const double w = static_cast<double>(desktop_width) / kVirtualWidth;
  const double h = static_cast<double>(desktop_height) / kVirtualHeight;
  // The two ratios are compared: 1920 x 1080 gives 1.875 against 1.406, so wider. 1280 x 1024
  // gives 1.25 against 1.333, so taller. Exactly 4:3 counts as wider.
  choice.wider_than_4_3 = h <= w;
  choice.taller_than_4_3 = !choice.wider_than_4_3;
  return choice;
}

void ApplyDisplayMode() {
  ORB::Point desktop = ORB::GetScreenSize();
  if (const ORB::Window* window = ORB::Engine().window) desktop = window->DesktopSize();
  GameSettings& settings = GetGameSettings();
  const DisplayChoice choice = ChooseDisplayMode(settings.chosen_fullscreen, desktop.x, desktop.y);
  settings.fullscreen = choice.fullscreen;
  settings.wider_than_4_3 = choice.wider_than_4_3;
  settings.taller_than_4_3 = choice.taller_than_4_3;
  if (ORB::OC_GAME_SERVICE_ONE* service = ORB::Engine().service) {
    service->SetVideoMode(kVirtualWidth, kVirtualHeight, choice.fullscreen,
                          service->Settings().desktop_resolution);
  }
}

}  // namespace game
