/*
 * Runs the invite popup: it fills the milestone rows and the friend count, starts shares and
 * passes claims to the invite manager. OnStart injects the services, fills the rows and subscribes
 * to the share controller, whose ready event closes the popup and whose failed event brings the
 * active visuals back. A claim travels from a row through its callback to ClaimMilestone, which
 * pushes a reward popup whose own callback fills the rows again. The subscriptions end on closing
 * or destruction.
 */
#include "game/social/ui/InviteFriendsPopupController.hpp"

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourceType.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/IShareController.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/social/ui/InviteFriendsRewardDetail.hpp"
#include "platform/engyn/assets/Resources.hpp"

void InviteFriendsPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<InviteFriendsPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&InviteFriendsPopupController::_inviteManager, OptionalDependency());
  d.Field(&InviteFriendsPopupController::_player, OptionalDependency());
  d.Field(&InviteFriendsPopupController::_gameModel, OptionalDependency());
  d.Field(&InviteFriendsPopupController::_shareController, OptionalDependency());
  d.Field(&InviteFriendsPopupController::_stack, OptionalDependency());
}

Engyn::Ref<InviteFriendsPopupController> InviteFriendsPopupController::LoadPrefab() {
  return Engyn::Resources::Load<InviteFriendsPopupController>(TemplateName);
}

void InviteFriendsPopupController::OnStart() {
  UIViewController::OnStart();
  // Must come before SetUpMilestone and the subscriptions, which read the injected services.
  Lanternfold::Dependency::Services::Inject(*this);
  SetUpMilestone();
  if (_shareController) {
    // The handlers hold the popup weakly, so being subscribed does not keep it alive.
    Engyn::WeakRef<InviteFriendsPopupController> self(Engyn::Ref<InviteFriendsPopupController>(this));
    _shareReady = _shareController->OnShareReady.Subscribe([self] {
      if (auto popup = self.Lock()) popup->OnShareReady();
    });
    _shareFailed = _shareController->OnShareFailed.Subscribe([self] {
      if (auto popup = self.Lock()) popup->OnShareFailed();
    });
  }
  ShowWaiting(false);
}

void InviteFriendsPopupController::SetUpMilestone() {
  std::shared_ptr<InviteRewardConfig> config = _gameModel ? _gameModel->InviteRewardConfig() : nullptr;
  // A player who already has NO_ADS is not offered it again. It has to go before the rows read
  // their rewards below.
  if (config && _player && _player->Resources().Get(ResourceType::NO_ADS) > 0) config->RemoveNoAdsReward();
  Engyn::WeakRef<InviteFriendsPopupController> self(Engyn::Ref<InviteFriendsPopupController>(this));
  auto claim = [self](const std::shared_ptr<InviteReward>& milestone) {
    if (auto popup = self.Lock()) popup->ClaimMilestone(milestone);
  };
  // An empty list to refer to when there is no config; static, so the reference below stays valid.
  static const std::vector<std::shared_ptr<InviteReward>> none;
  const auto& milestones = config ? config->InviteMilestoneRewards() : none;
  // Rows and milestones are paired by position up to the shorter of the two; an unset row still
  // uses up its milestone.
  for (size_t i = 0; i < milestones.size() && i < _rewardDetailList.size(); ++i) {
    if (!_rewardDetailList[i]) continue;
    // With milestones at 3, 5 and 10, the row for 5 gets prev 3 and next 10. The first row gets
    // prev 0 and the last gets next -1, meaning that nothing follows.
    const int32_t prev = i == 0 ? 0 : milestones[i - 1]->InviteAmount();
    const int32_t next = i + 1 < milestones.size() ? milestones[i + 1]->InviteAmount() : -1;
    _rewardDetailList[i]->Setup(milestones[i], next, prev, claim);
  }
  const int32_t count = _inviteManager ? _inviteManager->InviteHistory().InvitedPlayersCount() : 0;
  if (_invitedFriends)
    _invitedFriends->SetText(
        Lanternfold::Utils::Format(kCountFormat, count, config ? config->MaxMilestone() : 0));
}

void InviteFriendsPopupController::ClaimMilestone(const std::shared_ptr<InviteReward>& milestone) {
  if (!milestone || !_inviteManager) return;
  // Claimed before the feedback is looked up, so a missing stack or template does not stop the
  // claim.
  _inviteManager->ClaimMilestone(*milestone);
  Engyn::Ref<RewardInstantPopupController> feedback =
      _rewardFeedbackTemplate ? _rewardFeedbackTemplate : RewardInstantPopupController::LoadTemplate();
  Engyn::WeakRef<InviteFriendsPopupController> self(Engyn::Ref<InviteFriendsPopupController>(this));
  auto refresh = [self] {
    if (auto popup = self.Lock()) popup->SetUpMilestone();
  };
  // With no popup to call refresh later, the rows are filled again at once.
  if (!_stack || !feedback) {
    refresh();
    return;
  }
  // Copied, so what the popup shows does not depend on the milestone object staying as it is.
  const ResourcePool reward = milestone->Reward;
  UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
      *_stack, feedback, [reward, refresh](RewardInstantPopupController& p) { p.Init(reward, refresh); },
      true);
}

void InviteFriendsPopupController::BaseShare(ShareType type) {
  if (!_shareController) return;
  // Set before the share starts, so that an answer raised during the call is not overwritten by
  // the waiting state.
  ShowWaiting(true);
  _shareController->Share(type);
}

void InviteFriendsPopupController::ShowWaiting(bool waiting) {
  _waiting = waiting;
  if (_activeVisuals) _activeVisuals->SetActive(!waiting);
  if (_waitingVisuals) _waitingVisuals->SetActive(waiting);
}

void InviteFriendsPopupController::OnShareReady() {
  ShowWaiting(false);
  Close();
}

void InviteFriendsPopupController::OnShareFailed() {
  ShowWaiting(false);
}

void InviteFriendsPopupController::Close() {
  // Both the close button and a finished share lead here; the flag lets the event and the sound
  // happen once.
  if (_closing) return;
  _closing = true;
  Unsubscribe();
  OnClose.Raise();
  SoundPlayer::Play(kCloseSound);
  UIViewController::Close();
}

void InviteFriendsPopupController::Unsubscribe() {
  _shareReady.Reset();
  _shareFailed.Reset();
}

void InviteFriendsPopupController::OnDestroyed() {
  // Covers a popup that is destroyed without having gone through Close.
  Unsubscribe();
  UIViewController::OnDestroyed();
}
