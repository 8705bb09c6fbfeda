/*
 * Drives the map button that leads to the piggy bank, and holds the shared route that opens the
 * bank. InitImpl resolves the services, subscribes to the schedule, the bank and, if needed, the
 * player's level, then runs CheckSchedule once by hand. From then on the events lead back into the
 * same methods, which refresh the visuals and switch the scene object on or off. Services are
 * optional, so a missing one hides the button or skips a step rather than failing.
 */
#include "game/map/ui/PiggyBankButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/RewardButtonAnimator.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankTrackingOpenSource.hpp"
#include "game/store/PiggyBankVisualState.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"
#include "game/store/ui/PiggyBankPopupTutorialController.hpp"
#include "game/store/ui/PiggyBankUIParts.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Dependency::Services;

void PiggyBankButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PiggyBankButtonController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&PiggyBankButtonController::_featureStatus, OptionalDependency());
  d.Field(&PiggyBankButtonController::_piggyBankManager, OptionalDependency());
  d.Field(&PiggyBankButtonController::_piggyBankModel, OptionalDependency());
  d.Field(&PiggyBankButtonController::_piggyBankScheduleManager, OptionalDependency());
  // Being optional, each of these fields may still be null after injection, which is why the
  // methods below test them before use.
  d.Field(&PiggyBankButtonController::_playerModel, OptionalDependency());
}

void PiggyBankButtonController::OpenMainScreen(const std::string& openSource, std::function<void()> onClose) {
  // Static: the level-complete popup opens the bank without a button, so the services come from the root.
  auto stack = Services::Find<Lanternfold::GUIControl::UIStackController>();
  auto player = Services::Find<PlayerModel>();
  SoundPlayer::Play("btn_main");
  if (!stack) return;
  const std::shared_ptr<TutorialPopupsHistoryModel> history =
      player ? player->TutorialPopupsHistory() : nullptr;
  // Without a player or a history there is nowhere to record a visit, so the bank popup opens
  // directly, as it does for a player who has seen the info popup.
  if (!history || history->HasAlreadyVisitedPopup(PiggyBankPopupTutorialController::HistoryId)) {
    UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupController>(
        *stack, PiggyBankPopupController::LoadPrefab(), [&](PiggyBankPopupController& popup) {
          popup.Init(openSource);
          if (onClose) popup.OnClose += Engyn::Action<>(onClose);
        });
    return;
  }
  history->VisitPopup(PiggyBankPopupTutorialController::HistoryId);
  UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupTutorialController>(
      *stack, PiggyBankPopupTutorialController::LoadPrefab(), [&](PiggyBankPopupTutorialController& popup) {
        popup.Init(PiggyBankPopupTutorialController::OpenSource::Tutorial);
        // The caller's onClose hangs on the main popup's closing here, not on the info popup's, so
        // it has the same meaning on both routes.
        if (onClose) popup.OnMainPopupClosed += Engyn::Action<>(onClose);
      });
}

// Once: the title's columns ask the button's values before it starts.
void PiggyBankButtonController::ResolveServices() {
  if (_resolved) return;
  // Set whatever the injection finds: a service that is missing now is not asked for again by this
  // method.
  _resolved = true;
  Services::Inject(*this);
}

bool PiggyBankButtonController::WindowRuns() const {
  return _piggyBankScheduleManager && _piggyBankScheduleManager->IsScheduleRunning();
}

bool PiggyBankButtonController::HasNotification() {
  return _piggyBankManager && _piggyBankManager->IsNextBankFree();
}

bool PiggyBankButtonController::IsDisplaying() {
  ResolveServices();
  // Adds the base class's own display condition to the two that IsGameTypeActive checks; the
  // feature being active is not enough outside a running window.
  return IsButtonDisplaying() && WindowRuns() && _featureStatus && _featureStatus->Active();
}

bool PiggyBankButtonController::IsGameTypeActive() {
  ResolveServices();
  return _featureStatus && _featureStatus->Active() && WindowRuns();
}

bool PiggyBankButtonController::IsGameTypeUnlocked() {
  ResolveServices();
  // Looks at the level alone, so the game type can count as unlocked while no window runs and the
  // button is hidden.
  return _featureStatus && _featureStatus->PlayerIsEnoughLevel();
}

void PiggyBankButtonController::InitImpl() {
  ResolveServices();
  // The handlers hold the button weakly: an event that arrives after the button is gone finds
  // nothing to lock and does nothing.
  Engyn::WeakRef<PiggyBankButtonController> self(Engyn::Ref<PiggyBankButtonController>(this));
  auto on = [self](void (PiggyBankButtonController::*method)()) {
    return Engyn::Action<>([self, method] {
      if (auto button = self.Lock()) (button.Get()->*method)();
    });
  };
  // Emptied first so that a repeated init holds one set of subscriptions and does not refresh
  // twice per event.
  _subscriptions.clear();
  if (_piggyBankScheduleManager) {
    _subscriptions.push_back(_piggyBankScheduleManager->ScheduleStarted().Subscribe(
        on(&PiggyBankButtonController::CheckSchedule)));
    _subscriptions.push_back(_piggyBankScheduleManager->ScheduleFinished().Subscribe(
        on(&PiggyBankButtonController::CheckSchedule)));
  }
  if (_piggyBankManager)
    _subscriptions.push_back(
        _piggyBankManager->Modified().Subscribe(on(&PiggyBankButtonController::UpdateData)));
  // Level changes matter only until the required level is reached, so a player already there gets
  // no subscription. A missing feature status counts as not reached.
  if (_playerModel && !(_featureStatus && _featureStatus->PlayerIsEnoughLevel()))
    _subscriptions.push_back(
        _playerModel->OnLevelChanged.Subscribe(on(&PiggyBankButtonController::CheckButtonActive)));
  // The events report later changes only; this call sets the button up for a window that is
  // already running.
  CheckSchedule();
  if (_freeIcon) RewardButtonAnimator::Animate(_freeBadgeAnim, _freeIcon->GetTransform());
}

void PiggyBankButtonController::CheckSchedule() {
  // The contents are refreshed only while a window runs, but the active check below comes in both
  // cases, since that is what hides the button when the schedule finishes.
  if (WindowRuns()) {
    UpdateData();
    if (Visuals()) Visuals()->UpdateVisualState();
  }
  CheckButtonActive();
}

void PiggyBankButtonController::CheckButtonActive() {
  GetSceneObject().SetActive(WindowRuns() && _featureStatus && _featureStatus->Active());
}

void PiggyBankButtonController::UpdateData() {
  // The components are collected again on each update, and before ModifyState and ModifyProgress,
  // which walk these two lists.
  _uiProgressModifiers = GetSceneObject().GetComponents<IPiggyBankUIProgressModifier>();
  _uiStateModifiers = GetSceneObject().GetComponents<IPiggyBankUIStateModifier>();
  ModifyState();
  ModifyProgress();
  if (_freeIcon) _freeIcon->SetActive(HasNotification());
}

void PiggyBankButtonController::ModifyState() {
  if (!_piggyBankManager) return;
  const PiggyBankVisualState state = PiggyBankUIHelper::GetVisualState(*_piggyBankManager);
  // The state can be shown without the bank's model, with an empty minimum; progress cannot, so
  // ModifyProgress needs both the manager and the model.
  const ResourcePool minimum = _piggyBankModel ? _piggyBankModel->FillMinPurchaseAmount() : ResourcePool();
  for (const auto& modifier : _uiStateModifiers)
    if (modifier) modifier->ModifyVisuals(state, minimum);
}

void PiggyBankButtonController::ModifyProgress() {
  if (!_piggyBankManager || !_piggyBankModel) return;
  const ResourcePool max = _piggyBankModel->FillMaxAmount();
  const ResourcePool minimum = _piggyBankModel->FillMinPurchaseAmount();
  const ResourcePool content = _piggyBankManager->CurrentContent();
  for (const auto& modifier : _uiProgressModifiers)
    if (modifier) modifier->ModifyProgress(max, minimum, content);
}

void PiggyBankButtonController::OnClickImpl() {
  OpenMainScreen(PiggyBankTrackingOpenSource::BUTTON_SAGA_MAP, nullptr);
}

void PiggyBankButtonController::OnEnable() {
  GameTypeButtonImpl::OnEnable();
  // The pulse runs only while the button is enabled: OnDisable pauses it and this resumes it.
  RewardButtonAnimator::Play(_freeBadgeAnim);
}

void PiggyBankButtonController::OnDisable() {
  RewardButtonAnimator::Pause(_freeBadgeAnim);
  GameTypeButtonImpl::OnDisable();
}

void PiggyBankButtonController::OnDestroy() {
  // The pulse animates the free icon's transform, so it must end before the button goes away.
  RewardButtonAnimator::Kill(_freeBadgeAnim);
  _subscriptions.clear();
  GameTypeButtonImpl::OnDestroy();
}
