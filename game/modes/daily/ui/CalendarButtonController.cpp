/*
 * Answers the button base's questions from the player and game models, and turns a press into a
 * toast or the calendar. The queries go through ResolveModels, so they can be asked before
 * InitImpl has run; where a model they need is missing, the answer is false. While the mode is
 * locked, the click listener's release ends in OnClickCalendar and its toast. OnClickImpl instead
 * searches the screen stack and opens the calendar in the way the found screen needs.
 */
#include "game/modes/daily/ui/CalendarButtonController.hpp"

#include <string>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void CalendarButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<CalendarButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&CalendarButtonController::_playerModel, OptionalDependency());
  d.Field(&CalendarButtonController::_gameModel, OptionalDependency());
  d.Field(&CalendarButtonController::_toastManager, OptionalDependency());
  d.Field(&CalendarButtonController::iLocalizationManager, OptionalDependency());
  // Held weakly: a strong reference to the stack that keeps this button's screen would close an
  // ownership cycle.
  d.WeakField(&CalendarButtonController::_stack, OptionalDependency());
}

// Asked before the button starts too (the title's columns ask whether it shows).
void CalendarButtonController::ResolveModels() {
  Lanternfold::Dependency::Services::Inject(*this);
  // Kept once found; while the game model is absent the field stays empty and the next query tries
  // again.
  if (!_dailyPuzzles && _gameModel) _dailyPuzzles = _gameModel->DailyPuzzles();
}

void CalendarButtonController::InitImpl() {
  Lanternfold::Dependency::Services::Inject(*this);
  _dailyPuzzles = _gameModel ? _gameModel->DailyPuzzles() : nullptr;
  _clickListener = GetSceneObject().GetComponent<ButtonClickListener>();
  if (_clickListener) {
    Engyn::WeakRef<CalendarButtonController> self(Engyn::Ref<CalendarButtonController>(this));
    // The listener stores this callback, so it gets a weak reference: it neither keeps the button
    // alive nor calls one that is gone.
    _clickListener->Init({}, [self] {
      if (auto button = self.Lock()) button->OnClickCalendar();
    });
  }
}

bool CalendarButtonController::IsGameTypeUnlocked() {
  ResolveModels();
  return _playerModel && _gameModel &&
         PlayerModelExtension::IsDailyPuzzleUnlocked(*_playerModel, *_gameModel);
}

bool CalendarButtonController::MustDisplayUnlockAnimation() {
  ResolveModels();
  return _playerModel && _playerModel->Display.MustDisplayDailyUnlockAnimation;
}

void CalendarButtonController::SetMustDisplayUnlockAnimation(bool value) {
  ResolveModels();
  if (_playerModel) _playerModel->Display.MustDisplayDailyUnlockAnimation = value;
}

// Without a daily model the puzzle counts as unfinished. An unfinished puzzle for the local date
// in an unlocked mode gives true; a finished one, a locked mode or a date with no puzzle gives
// false.
bool CalendarButtonController::MustDisplayAlertIcon() {
  ResolveModels();
  if (!_dailyPuzzles || !_playerModel) return false;
  std::shared_ptr<DailyPuzzleModel> today = _dailyPuzzles->GetPuzzleForDay(DateUtils::NowLocal());
  if (!today) return false;
  const auto& daily = _playerModel->Features.GetPlayerDailyPuzzleModel();
  return !(daily && daily->IsDailyPuzzleFinished(today.get())) && IsGameTypeUnlocked();
}

void CalendarButtonController::OnClickCalendar() {
  // Only a locked button answers here; an unlocked one leaves without sound or toast.
  if (IsGameTypeUnlocked()) return;
  // One toast at a time: the lock holds it while it shows.
  if (_imageLock && _imageLock->GetTransform().ChildCount() > 0) return;
  SoundPlayer::Play("btn_main");
  const int32_t level = _playerModel && _gameModel
                            ? PlayerModelExtension::GetDailyPuzzleUnlockLevel(*_playerModel, *_gameModel)
                            : 0;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(UnlockToastKey);
  key->AddParamValue(level);
  const std::string text = key->Localize(iLocalizationManager);
  if (_toastManager && _imageLock)
    _toastManager->Init(true, &_imageLock->GetTransform(), text, kToastDuration, false, false);
}

void CalendarButtonController::OnClickImpl() {
  SoundPlayer::Play("btn_main");
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<UIStackController> stack = _stack.Lock();
  if (!stack) return;
  std::string names;
  // The first screen in stack order with a map or title controller wins. The names of those passed
  // over are gathered for the error text, so passing A and B leaves "A, B, ".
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
      // The title's picture is captured by value at the press, so the setup callback needs no
      // reference to the title.
      UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
          *stack, prefab, [background = title->BackgroundSprite()](CalendarController& calendar) {
            calendar.Init(background);
          });
      return;
    }
    names += screen.Name() + ", ";
  }
  // Reached when no screen in the stack had either controller: the press opens nothing and leaves
  // this error.
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format(NoScreenText, names), this);
}
