#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/model/IEconomyTracker.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class ResourcePool;
class RewardsWidget;
class TopBarView;

// A progress bar that, once full, turns into its reward and flies it to the top bar's counters,
// then tracks each resource of it.
class ProgressBarWithReward : public ProgressBar {
  ENGYN_TYPE(ProgressBarWithReward, (ProgressBar))
 public:
  static constexpr const char* ShowRewardsId = "ProgressBar::ShowRewards";
  static constexpr const char* ShowBarId = "ProgressBar::ShowBar";
  static constexpr const char* FullSound = "sfx_coin_collected_01";
  static constexpr float kFade = 0.2f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_fakeTopBar", _fakeTopBar);
    v("_progressBarGroup", _progressBarGroup);
    v("_rewardGroup", _rewardGroup);
    v("_rewardsWidget", _rewardsWidget);
    v("_topBar", _topBar);
  }

  void Init(int32_t currentValue, int32_t maxValue, std::shared_ptr<ResourcePool> reward,
            Engyn::Ref<::TopBarView> topBar, Engyn::Ref<Engyn::Transform> fakeTopBar = {},
            int32_t baseValue = 0);
  // The reward's economy events go through the tracking's tracker, or the root's when it names none.
  void SetTrackingInfo(std::string trackingCategory, std::string trackingSubcategory,
                       EconomyTracking tracking = {});
  // The base animation, then, on a full bar, the reward: shown, flown to the top bar, tracked.
  void SetValueAnimated(int32_t newValue, std::function<void()> onAnimationFinish = {},
                        float animationDuration = 1.f);
  // Back from the reward look to the bar.
  void ShowProgressBar(std::function<void()> onBarShown);
  void DisableProgressBar();
  // A sample reward of 10 gold in the reward look.
  void ShowFakeReward();
  void OnLastAnimationFinished();

  const Engyn::Ref<Engyn::CanvasGroup>& ProgressBarGroup();
  const Engyn::Ref<Engyn::CanvasGroup>& RewardGroup();
  const Engyn::Ref<RewardsWidget>& Rewards() const { return _rewardsWidget; }
  // Raised as the full bar's reward starts its flight: from then on it is credited, even when the
  // bar goes before it lands.
  Engyn::Event<> OnRewardFlightStarted;

 private:
  void OnBaseAnimationFinished();
  void TrackReward();

  EconomyTracking _tracking;
  Engyn::Ref<Engyn::Transform> _fakeTopBar;
  std::function<void()> _onLastAnimationFinished;
  Engyn::Ref<Engyn::CanvasGroup> _progressBarGroup;
  std::shared_ptr<ResourcePool> _reward;
  Engyn::Ref<Engyn::CanvasGroup> _rewardGroup;
  Engyn::Ref<RewardsWidget> _rewardsWidget;
  Engyn::Ref<::TopBarView> _topBar;
  std::string _trackingCategory;
  std::string _trackingSubcategory;
};
