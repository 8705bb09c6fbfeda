/*
 * Declares the shared flow of a gift-box reward popup and leaves four points to subclasses.
 * InitDerived runs at the end of loading, CalculateReward on appearing, and TrackCategory and
 * DoClaim at the collect press. The private handlers move the popup forward through three flags,
 * while OnClaim tells outside listeners that the collect animation has ended.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/RewardPackController.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class IEconomyManager;
class IInviteManager;
class PlayerModel;
class TrackingManager;

// A reward popup with one gift box: the player opens the box, the reward shows, and collect gives
// it and lets the subclass record the claim.
class InviteRewardPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(InviteRewardPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float _kCollectButtonApparitionDuration = 0.2f;
  static constexpr float _kCollectButtonDisappearDuration = 0.3f;
  static constexpr float kHideOnRewardDuration = 0.3f;
  static constexpr const char* kSelectSound = "sfx_daily_reward_select";
  static constexpr const char* kCollectShownSound = "sfx_daily_reward_collect";
  static constexpr const char* kCollectSound = "btn_main";

  // Visits the view references only; services, the reward and the progress flags are runtime state
  // and stay out.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_choiceButton", _choiceButton);
    v("_collectButton", _collectButton);
    v("_collectButtonCanvasGroup", _collectButtonCanvasGroup);
    v("_hideOnReward", _hideOnReward);
    v("_rewardsWidget", _rewardsWidget);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<InviteRewardPopupController>& d);

  // Raised at most once per popup, after the button has shrunk, so later than Collected() turning
  // true.
  Engyn::Event<> OnClaim;

  // Holds a default pool until OnAppeared has asked the subclass for the reward.
  const ResourcePool& Reward() const { return _reward; }
  const Engyn::Ref<RewardPackController>& ChoiceButton() const { return _choiceButton; }
  const Engyn::Ref<Engyn::Button>& CollectButton() const { return _collectButton; }
  bool Collected() const { return _collected; }

 protected:
  virtual std::string TrackCategory() const = 0;
  virtual void InitDerived() {}
  // Called on every OnAppeared, and its result replaces the stored reward. That stored pool is
  // what the press gives; it is not calculated again.
  virtual ResourcePool CalculateReward() = 0;
  virtual void DoClaim() = 0;

  void OnLoad() override;
  void OnAppeared() override;
  void OnDestroy() override;

  // Filled by the injection in OnLoad. All four are optional, so subclasses must check for null.
  std::shared_ptr<IInviteManager> _inviteManager;
  std::shared_ptr<IEconomyManager> _economyManager;
  std::shared_ptr<TrackingManager> _trackingManager;
  std::shared_ptr<PlayerModel> _playerModel;

 private:
  void OnBoxSelected(int index);
  void OnBoxHighlighted(int index);
  void OnClaimButton();
  void OnShrinkDone();

  Engyn::Ref<RewardPackController> _choiceButton;
  Engyn::Ref<Engyn::Button> _collectButton;
  Engyn::Ref<Engyn::CanvasGroup> _collectButtonCanvasGroup;
  Engyn::Ref<Engyn::CanvasGroup> _hideOnReward;
  Engyn::Ref<RewardsWidgetView> _rewardsWidget;
  ResourcePool _reward;
  Engyn::Subscription _selected;
  Engyn::Subscription _highlighted;
  // None of these flags is ever cleared, so one popup instance serves one claim.
  bool _boxChosen = false;
  bool _collected = false;
  bool _claimRaised = false;
};
