/*
 * Shows what the current goal gives and pays it out on a press. CreateVisuals takes the goal and
 * its reward from the bound achievement and rebuilds the widgets; ClaimReward claims that same
 * goal, then shows a popup and a notification. A claim can rebind the row while it is still
 * running, replacing the stored model, goal and reward, so the claim works from local copies.
 */
#include "game/progression/ui/AchievementsListCellRewardController.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/GoalException.hpp"
#include "game/progression/ui/AchievementsListCellData.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AchievementsListCellRewardController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AchievementsListCellRewardController>& d) {
  using namespace Lanternfold::Dependency;
  // Weak and optional: the row works without a stack, and a claim then just shows no popup.
  d.WeakField(&AchievementsListCellRewardController::_stackController, OptionalDependency());
}

void AchievementsListCellRewardController::CreateVisuals(const AchievementsListCellData& data) {
  if (!_initialized) {
    _initialized = true;
    Lanternfold::Dependency::Services::Inject(*this);
    if (_claimButton) {
      // Clears listeners added from code before adding this one, so a press makes one claim call.
      _claimButton->OnClick().RemoveAllListeners();
      _claimButton->OnClick().AddListener(
          Engyn::Action<>::Bind(this, &AchievementsListCellRewardController::OnClaimButtonClick));
    }
  }
  _achievementModel = data.Achievement;
  _currentGoal = _achievementModel ? _achievementModel->GetCurrentGoal() : nullptr;
  const auto& reward =
      _currentGoal && _currentGoal->TypeModel() ? _currentGoal->TypeModel()->Reward() : nullptr;
  // A missing goal, type model or reward becomes an empty pool, which removes the widgets of the
  // previous binding.
  SetRewards(reward ? reward->Resources() : ResourcePool());
}

void AchievementsListCellRewardController::SetRewards(const ResourcePool& reward) {
  // Stored first because InstantiateResourceViews builds from this member, and ClaimReward later
  // hands it to the popup.
  _rewardToGive = reward;
  ClearResourceView();
  InstantiateResourceViews();
}

void AchievementsListCellRewardController::ClearResourceView() {
  for (const auto& widget : _instantiatedResourceViews) {
    if (!widget) continue;
    // Hidden now: the destroy waits for the end of the frame, the layout does not.
    widget->GetSceneObject().SetActive(false);
    Engyn::Destroy(&widget->GetSceneObject());
  }
  // Emptied so that the next rebuild does not touch widgets already given up for destruction.
  _instantiatedResourceViews.clear();
}

// Makes one widget for each entry of the reward by copying a template.
void AchievementsListCellRewardController::InstantiateResourceViews() {
  if (!_resourceWidgetReference) return;
  // Hidden before the container check, so the template itself never appears as an extra reward,
  // even when there is nowhere to put copies.
  _resourceWidgetReference->GetSceneObject().SetActive(false);
  if (!_resourceContainer) return;
  for (const auto& [name, amount] : _rewardToGive.Entries()) {
    Engyn::Ref<SimpleResourceWidget> widget =
        Engyn::Instantiate(_resourceWidgetReference, _resourceContainer.Get(), false);
    if (!widget) continue;
    widget->Setup(QPResourcesUtils::ResourceNameToType(name), name, amount,
                  SimpleResourceWidget::Format::None);
    // Switched on only after Setup, so a copy does not show the template's content.
    widget->GetSceneObject().SetActive(true);
    _instantiatedResourceViews.push_back(widget);
  }
}

void AchievementsListCellRewardController::OnClaimButtonClick() {
  ClaimReward();
  SoundPlayer::Play(kClaimSound);
}

// Returns true only when the goal ends up claimed. The popup and notification are extras: a
// missing stack, prefab or notification does not change the result.
bool AchievementsListCellRewardController::ClaimReward() {
  if (!_achievementModel || !_currentGoal) return false;
  // Only a completed goal can be claimed; a press in another state gives nothing and shows nothing.
  if (!_achievementModel->IsGoalToClaim() || !_currentGoal->Completed() || _currentGoal->Claimed())
    return false;
  // The claim rebinds this row to the next goal: keep what is given now.
  const ResourcePool reward = _rewardToGive;
  // Shared copies keep the goal and the achievement alive through the claim, whose event reaches
  // CreateVisuals and replaces both members.
  const std::shared_ptr<GoalModel> goal = _currentGoal;
  const std::shared_ptr<AchievementModel> achievement = _achievementModel;
  try {
    achievement->ClaimGoal(goal->Id(), achievement->Id());
  } catch (const GoalException& e) {
    // A refused claim is logged and ends here with no popup; exceptions of other types pass on to
    // the caller.
    Lanternfold::Base::Log::x(e, this);
    return false;
  }
  // Asks the kept goal, because the member may already point to the next one, which is not
  // claimed.
  if (!goal->Claimed()) return false;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (stack && _rewardPopupPrefab)
    UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *stack, _rewardPopupPrefab, [reward](RewardInstantPopupController& popup) { popup.Init(reward, {}); },
        true);
  if (auto notification = InGameNotificationController::Instance()) notification->ClaimReward();
  return true;
}
