/*
 * Answers from the player and game models whether the daily puzzle is unlocked, and on a press
 * walks the UI stack for the screen to open the calendar from. The first node holding a map or
 * title controller decides: the map loads the puzzle from the template itself, while for the title
 * the calendar is pushed here with the title's background.
 */
#include "game/map/ui/CalendarButtonController.hpp"

#include <string>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/map/ui/CalendarController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void CalendarButtonController::InitImpl() {
  _playerModel = RootServices::TryResolve<PlayerModel>();
  _gameModel = RootServices::TryResolve<GameModel>();
}

bool CalendarButtonController::IsGameTypeUnlocked() {
  // Retries a model that InitImpl did not find, so the button reads as locked until both services
  // exist and can unlock later.
  if (!_playerModel) _playerModel = RootServices::TryResolve<PlayerModel>();
  if (!_gameModel) _gameModel = RootServices::TryResolve<GameModel>();
  return _playerModel && _gameModel &&
         PlayerModelExtension::IsDailyPuzzleUnlocked(*_playerModel, *_gameModel);
}

void CalendarButtonController::OnClickImpl() {
  SoundPlayer::Play("btn_main");
  auto stack = RootServices::TryResolve<UIStackController>();
  if (!stack) return;
  // Used only in the error text: passing screens A and B without a match gives "A, B, ".
  std::string names;
  for (const auto& node : stack->Stack()) {
    if (!node || !node->Controller) continue;
    Engyn::SceneObject& screen = node->Controller->GetSceneObject();
    if (Engyn::Ref<MapViewController> map = screen.GetComponent<MapViewController>()) {
      map->LoadDailyPuzzle(CalendarController::LoadPrefab());
      return;
    }
    if (Engyn::Ref<MainMenuController> title = screen.GetComponent<MainMenuController>()) {
      Engyn::Ref<CalendarController> prefab = CalendarController::LoadPrefab();
      if (!prefab) return;
      UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
          *stack, prefab, [background = title->BackgroundSprite()](CalendarController& calendar) {
            calendar.Init(background);
          });
      return;
    }
    names += screen.Name() + ", ";
  }
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format(NoScreenText, names), this);
}
