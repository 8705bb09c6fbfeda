/*
 * Runs the title's collection button, whose behaviour depends on whether the player has unlocked
 * the collection. State questions and presses first refresh the injected models, and a missing
 * model counts as locked or as nothing to show. A locked tap ends in OnClickCollection and its
 * level toast, a press on the working button in OnClickImpl, which looks for the main menu on the
 * stack before it opens the region list. Appearing starts a delayed routine for the one-time hint,
 * and disabling the button cancels it.
 */
#include "game/collection/ui/CollectionButtonController.hpp"

#include <string>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

// Every service is optional, so each use has to allow for null. The stack is held weakly because
// it owns the screen this button sits on; a strong reference would close an ownership cycle.
void CollectionButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<CollectionButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&CollectionButtonController::_playerModel, OptionalDependency());
  d.Field(&CollectionButtonController::_gameModel, OptionalDependency());
  d.Field(&CollectionButtonController::_toastMessageManager, OptionalDependency());
  d.Field(&CollectionButtonController::iLocalizationManager, OptionalDependency());
  d.WeakField(&CollectionButtonController::_stack, OptionalDependency());
}

void CollectionButtonController::InitImpl() {
  ResolveModels();
  _clickListener = GetSceneObject().GetComponent<ButtonClickListener>();
  if (_clickListener) {
    // The listener keeps this callback, so it captures a weak reference: a strong one would let
    // the button's own listener keep it alive.
    Engyn::WeakRef<CollectionButtonController> self(Engyn::Ref<CollectionButtonController>(this));
    _clickListener->Init({}, [self] {
      if (auto button = self.Lock()) button->OnClickCollection();
    });
  }
}

void CollectionButtonController::OnAppeared() {
  GameTypeButtonImpl::OnAppeared();
  // Tied to this component: disabled or gone meanwhile, the toast waits for the next appearance.
  if (_firstTimeToastPending) StopCoroutine(_firstTimeToast);
  if (!GetSceneObject().ActiveInHierarchy()) return;
  _firstTimeToastPending = true;
  _firstTimeToast = StartCoroutine(FirstTimeToastAfterDelay());
}

void CollectionButtonController::OnDisable() {
  if (_firstTimeToastPending) StopCoroutine(_firstTimeToast);
  _firstTimeToastPending = false;
  GameTypeButtonImpl::OnDisable();
}

Engyn::Routine CollectionButtonController::FirstTimeToastAfterDelay() {
  co_yield Engyn::WaitForSeconds{kFirstTimeToastDelay};
  // Cleared before the toast: the wait is over, and neither OnAppeared nor OnDisable has a routine
  // left to stop.
  _firstTimeToastPending = false;
  ShowFirstTimeToast();
}

// Asked before the button starts too (the title's columns ask whether it shows); the container
// gives the services at each ask, so a root made later is seen.
void CollectionButtonController::ResolveModels() {
  Lanternfold::Dependency::Services::Inject(*this);
}

// Both models are needed for the answer; with either one missing the button stays locked.
bool CollectionButtonController::IsGameTypeUnlocked() {
  ResolveModels();
  return _playerModel && _gameModel && PlayerModelExtension::IsCollectionUnlocked(*_playerModel, *_gameModel);
}

bool CollectionButtonController::MustDisplayUnlockAnimation() {
  ResolveModels();
  return _playerModel && _playerModel->Display.MustDisplayCollectionUnlockAnimation;
}

void CollectionButtonController::SetMustDisplayUnlockAnimation(bool value) {
  ResolveModels();
  if (_playerModel) _playerModel->Display.MustDisplayCollectionUnlockAnimation = value;
}

bool CollectionButtonController::MustDisplayAlertIcon() {
  ResolveModels();
  if (!_playerModel) return false;
  const auto& rescue = PlayerCollectionSection::Of(*_playerModel).SavingAnimal();
  return rescue && rescue->ShouldShowRegionListAlert();
}

// Serves the locked state alone and returns at once when unlocked, leaving that press to
// OnClickImpl.
void CollectionButtonController::OnClickCollection() {
  if (IsGameTypeUnlocked()) return;
  // One toast at a time: the lock holds it while it shows.
  if (_imageLock && _imageLock->ChildCount() > 0) return;
  SoundPlayer::Play("btn_main");
  // The level becomes the toast's parameter: a collection that unlocks at level 20 puts 20 into
  // the localized text. Without the models it falls back to 0.
  const int32_t level = _playerModel && _gameModel
                            ? PlayerModelExtension::GetCollectionUnlockLevel(*_playerModel, *_gameModel)
                            : 0;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(UnlockToastKey);
  key->AddParamValue(level);
  const std::string text = key->Localize(iLocalizationManager);
  if (_toastMessageManager && _imageLock)
    _toastMessageManager->Init(true, _imageLock.Get(), text, kToastDuration, false, false);
}

// Each condition that fails returns with the player's flag still set, so the hint is tried again
// at a later appearance. The flag is cleared last, after the toast has been handed over; clearing
// it earlier would lose the hint whenever the toast's manager or anchor is absent.
void CollectionButtonController::ShowFirstTimeToast() {
  ResolveModels();
  if (!_playerModel || !PlayerCollectionSection::Of(*_playerModel).ShouldShowRegionListToastMsg) return;
  if (!GetSceneObject().ActiveInHierarchy() || !IsGameTypeUnlocked()) return;
  if (!_toastMessageManager || !_toastTransform) return;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(FirstTimeToastKey);
  _toastMessageManager->Init(true, _toastTransform.Get(), key->Localize(iLocalizationManager), -1.f, false,
                             false);
  PlayerCollectionSection::Of(*_playerModel).ShouldShowRegionListToastMsg = false;
}

// Walks the stack until a screen carrying MainMenuController turns up and opens the list there. If
// none does, the press opens nothing and is logged as an error.
void CollectionButtonController::OnClickImpl() {
  SoundPlayer::Play("btn_main");
  ResolveModels();
  Engyn::Ref<UIStackController> stack = _stack.Lock();
  if (!stack) return;
  std::string names;
  for (const auto& node : stack->Stack()) {
    if (!node || !node->Controller) continue;
    Engyn::SceneObject& screen = node->Controller->GetSceneObject();
    if (screen.GetComponent<MainMenuController>()) {
      if (!_regionListPopup) return;
      Engyn::Ref<RegionListPopupController> popup =
          UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack,
                                                                                        _regionListPopup);
      if (popup) popup->Init();
      return;
    }
  }
  // Builds the trail for the log, each name followed by an arrow: two screens A and B give
  // "A->B->". Empty nodes are left out.
  for (const auto& node : stack->Stack())
    if (node && node->Controller) names += node->Controller->GetSceneObject().Name() + "->";
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format(NoScreenText, names), this);
}
