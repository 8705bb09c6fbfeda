/*
 * Gives the achievements button its state, its badge number and its answers to a click. The state
 * comes from the feature's status and the number from the achievements model, whose goal events
 * make the button refresh while it lives. One click handler opens the achievements list; the
 * other, for a locked button, shows a toast with the level needed. The services are fetched once,
 * on the first call that needs them, because the state can be asked for before the button starts.
 */
#include "game/map/ui/AchievementsButtonController.hpp"

#include <string>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/IAchievementsFeatureStatus.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/IAchievementsTrackingManager.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Every service is optional, so a missing one does not fail the injection and the methods below
// check for it where they read through it. The stack controller is held weakly: the button does
// not keep it alive and has to lock it at each use.
void AchievementsButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AchievementsButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AchievementsButtonController::_achievementsFeatureStatus, OptionalDependency());
  d.Field(&AchievementsButtonController::_achievementsModel, OptionalDependency());
  d.Field(&AchievementsButtonController::_playerModel, OptionalDependency());
  d.WeakField(&AchievementsButtonController::_stackController, OptionalDependency());
  d.Field(&AchievementsButtonController::_trackingManager, OptionalDependency());
  d.Field(&AchievementsButtonController::_toastManager, OptionalDependency());
  d.Field(&AchievementsButtonController::_localization, OptionalDependency());
}

// Once: the title's columns ask the button's values before it starts.
void AchievementsButtonController::ResolveServices() {
  if (_resolved) return;
  // Set before the injection, so it is tried once only: a service bound later is not picked up by
  // this button.
  _resolved = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void AchievementsButtonController::InitImpl() {
  ResolveServices();
  if (_achievementsModel) {
    _goalCompleted = _achievementsModel->GoalCompleted().Subscribe(
        IAchievementsModel::GoalEvent::Handler::Bind(this, &AchievementsButtonController::OnGoalCompleted));
    _goalClaimed = _achievementsModel->GoalClaimed().Subscribe(
        IAchievementsModel::GoalEvent::Handler::Bind(this, &AchievementsButtonController::OnGoalClaimed));
  }
  _clickListener = GetSceneObject().GetComponent<ButtonClickListener>();
  if (_clickListener)
    _clickListener->Init({}, Engyn::Action<>::Bind(this, &AchievementsButtonController::OnClickAchievement));
}

bool AchievementsButtonController::IsGameTypeActive() {
  ResolveServices();
  return _achievementsFeatureStatus && _achievementsFeatureStatus->Active();
}

bool AchievementsButtonController::IsGameTypeUnlocked() {
  ResolveServices();
  return _achievementsFeatureStatus && _achievementsFeatureStatus->PlayerIsEnoughLevel();
}

bool AchievementsButtonController::MustDisplayUnlockAnimation() {
  ResolveServices();
  const PlayerAchievementsModel* saved = _playerModel ? _playerModel->AchievementsModel() : nullptr;
  return saved && saved->MustDisplayUnlockAnimation();
}

void AchievementsButtonController::SetMustDisplayUnlockAnimation(bool value) {
  ResolveServices();
  if (PlayerAchievementsModel* saved = _playerModel ? _playerModel->AchievementsModel() : nullptr)
    saved->SetMustDisplayUnlockAnimation(value);
}

int32_t AchievementsButtonController::MustDisplayAlertNumber() {
  // The number stays at 0 while the button is inactive or locked, even with goals to claim: 3
  // waiting rewards show only once the player reaches the level.
  if (!IsGameTypeActive() || !IsGameTypeUnlocked() || !_achievementsModel) return 0;
  return _achievementsModel->AchievementsToClaim();
}

// A completed goal can change the button's look as well as its number; a claimed one concerns only
// the number, so OnGoalClaimed leaves the visuals alone.
void AchievementsButtonController::OnGoalCompleted(const std::shared_ptr<AchievementModel>&, GoalModel&) {
  if (Visuals()) Visuals()->UpdateVisualState();
  BadgeChanged();
}

void AchievementsButtonController::OnGoalClaimed(const std::shared_ptr<AchievementModel>&, GoalModel&) {
  BadgeChanged();
}

void AchievementsButtonController::OnClickImpl() {
  ResolveServices();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  // The screen needs both a live stack and its template; lacking either, the sound and the
  // tracking still run. The lambda copies the model pointer, so it does not depend on the button.
  Engyn::Ref<AchievementsListScreenController> prefab = AchievementsListScreenController::LoadPrefab();
  if (stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView<AchievementsListScreenController>(
        *stack, prefab,
        [model = _achievementsModel](AchievementsListScreenController& screen) { screen.Init(model); }, true);
  SoundPlayer::Play("btn_main");
  if (_trackingManager) _trackingManager->TrackOpenAchievementsScreen(AchievementOpenSource::BUTTON_SAGA_MAP);
}

Engyn::Vector3 AchievementsButtonController::ToastOffset(std::optional<ButtonHUDPosition> position) {
  return SideToastOffset(position);
}

void AchievementsButtonController::OnClickAchievement() {
  // Only a locked button answers here, and not while a toast is still up, so repeated clicks do
  // not pile toasts up.
  if (IsGameTypeUnlocked() || SideToastShowing()) return;
  SoundPlayer::Play("btn_main");
  const int32_t level = _achievementsFeatureStatus ? _achievementsFeatureStatus->UnlockLevel() : 0;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kUnlockToastKey);
  key->AddParamValue(level);
  ShowSideToast(_toastManager.get(), key->Localize(_localization), kToastDuration);
}

void AchievementsButtonController::OnDestroy() {
  // The handlers are bound to this object, so they are released before the base's teardown and no
  // goal event reaches a button that is going away.
  _goalCompleted.Reset();
  _goalClaimed.Reset();
  GameTypeButtonImpl::OnDestroy();
}
