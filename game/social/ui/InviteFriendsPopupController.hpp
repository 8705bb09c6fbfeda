/*
 * Declares the invite-friends popup. The public share methods differ only in the ShareType they
 * hand to BaseShare, which shows the waiting visuals until the share controller answers.
 * SetUpMilestone is the one place that fills the rows and the count, and it runs at the start and
 * again after a claim.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/social/ShareType.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class GameModel;
class IInviteManager;
class IShareController;
class InviteFriendsRewardDetail;
class InviteReward;
class PlayerModel;
class RewardInstantPopupController;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The invite-friends popup: four share buttons that send the player's invite link, the friends
// brought in against the last milestone, and one row per milestone.
class InviteFriendsPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(InviteFriendsPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "InviteFriendsPopup";
  // Both numbers are padded to two digits: 3 friends against a last milestone of 10 read "03/10".
  static constexpr const char* kCountFormat = "{0:00}/{1:00}";
  static constexpr const char* kCloseSound = "btn_close";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activeVisuals", _activeVisuals);
    v("_waitingVisuals", _waitingVisuals);
    v("_invitedFriends", _invitedFriends);
    v("_rewardDetailList", _rewardDetailList);
    v("_rewardFeedbackTemplate", _rewardFeedbackTemplate);
  }
  template <class M>
  static void Methods(M& m) {
    m("Share", &InviteFriendsPopupController::Share);
    m("ShareBySMS", &InviteFriendsPopupController::ShareBySMS);
    m("ShareByWhatsapp", &InviteFriendsPopupController::ShareByWhatsapp);
    m("ShareByFBMessenger", &InviteFriendsPopupController::ShareByFBMessenger);
    m("Close", &InviteFriendsPopupController::Close);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<InviteFriendsPopupController>& d);

  // The built-in template; none when missing.
  static Engyn::Ref<InviteFriendsPopupController> LoadPrefab();

  void Share() { BaseShare(ShareType::ALL); }
  void ShareBySMS() { BaseShare(ShareType::SMS); }
  void ShareByWhatsapp() { BaseShare(ShareType::WHATSAPP); }
  void ShareByFBMessenger() { BaseShare(ShareType::FB_MESSENGER); }
  // Only the first call has an effect.
  void Close() override;

  // Fills the rows and the count from the invite manager.
  void SetUpMilestone();
  // True from the start of a share until the controller reports it ready or failed.
  bool IsWaiting() const { return _waiting; }
  const std::vector<Engyn::Ref<InviteFriendsRewardDetail>>& RewardDetails() const {
    return _rewardDetailList;
  }
  // Empty when the popup has no count label.
  std::string InvitedFriendsText() const { return _invitedFriends ? _invitedFriends->Text() : std::string(); }

  // Raised by the first Close, before the base class closes the view; OnDestroyed does not raise
  // it itself.
  Engyn::Event<> OnClose;

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void BaseShare(ShareType type);
  // Keeps the flag and the two visuals in step, showing one and hiding the other; either may be
  // unset.
  void ShowWaiting(bool waiting);
  void OnShareReady();
  void OnShareFailed();
  // Given to the rows as their claim callback; does nothing without a milestone or an invite
  // manager.
  void ClaimMilestone(const std::shared_ptr<InviteReward>& milestone);
  void Unsubscribe();

  Engyn::Ref<Engyn::SceneObject> _activeVisuals;
  Engyn::Ref<Engyn::SceneObject> _waitingVisuals;
  Engyn::Ref<Engyn::TextLabel> _invitedFriends;
  // Matched with the milestones by position, so the order here has to follow theirs.
  std::vector<Engyn::Ref<InviteFriendsRewardDetail>> _rewardDetailList;
  // Optional; when unset, ClaimMilestone loads the reward popup's own template.
  Engyn::Ref<RewardInstantPopupController> _rewardFeedbackTemplate;
  // This and the services below are optional dependencies, injected in OnStart, so each use checks
  // for null.
  std::shared_ptr<IInviteManager> _inviteManager;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<IShareController> _shareController;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  // Both subscriptions last from OnStart until Close or destruction, whichever comes first.
  Engyn::Subscription _shareReady;
  Engyn::Subscription _shareFailed;
  bool _waiting = false;
  // Set by the first Close and not cleared again, so a popup instance closes once.
  bool _closing = false;
};
