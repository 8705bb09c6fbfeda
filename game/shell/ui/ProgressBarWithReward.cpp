/*
 * Fills a bar and, when the fill ends at the maximum, swaps it for its reward and flies that to
 * the top bar. Init sets up both looks, then SetValueAnimated starts the base animation, whose end
 * decides between finishing at once and the reward sequence. The reward path runs fade, flight,
 * tracking and the caller's callback in that order. Both looks are switched through the alpha of
 * two canvas groups, so either group may be missing and its step is skipped. Callbacks that run
 * later hold the bar weakly, since it may be gone by then.
 */
#include "game/shell/ui/ProgressBarWithReward.hpp"

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

const Engyn::Ref<Engyn::CanvasGroup>& ProgressBarWithReward::ProgressBarGroup() {
  // Looked up on first use and cached. A lookup that finds nothing leaves the reference empty, so
  // the next call tries again and callers must test the result.
  if (!_progressBarGroup && Slider()) _progressBarGroup = Slider()->GetComponent<Engyn::CanvasGroup>();
  return _progressBarGroup;
}

const Engyn::Ref<Engyn::CanvasGroup>& ProgressBarWithReward::RewardGroup() {
  if (!_rewardGroup && _rewardsWidget) _rewardGroup = _rewardsWidget->GetComponent<Engyn::CanvasGroup>();
  return _rewardGroup;
}

void ProgressBarWithReward::Init(int32_t currentValue, int32_t maxValue, std::shared_ptr<ResourcePool> reward,
                                 Engyn::Ref<::TopBarView> topBar, Engyn::Ref<Engyn::Transform> fakeTopBar,
                                 int32_t baseValue) {
  // Undoes an earlier DisableProgressBar, which switches the whole object off rather than fading
  // it.
  if (ProgressBarGroup()) ProgressBarGroup()->GetSceneObject().SetActive(true);
  ProgressBar::Init(currentValue, maxValue, baseValue);
  _reward = std::move(reward);
  _topBar = std::move(topBar);
  // The given transform wins, then the top bar's own. With neither, the reference stays empty.
  _fakeTopBar = fakeTopBar ? fakeTopBar
                           : (_topBar ? Engyn::Ref<Engyn::Transform>(&_topBar->GetTransform())
                                      : Engyn::Ref<Engyn::Transform>());
  // The widget is filled now but kept at alpha 0, so the later reveal is just a fade.
  if (_rewardsWidget) _rewardsWidget->Init(_reward, 1, false, nullptr);
  if (RewardGroup()) RewardGroup()->SetAlpha(0.f);
  if (ProgressBarGroup()) ProgressBarGroup()->SetAlpha(1.f);
}

void ProgressBarWithReward::SetTrackingInfo(std::string trackingCategory, std::string trackingSubcategory,
                                            EconomyTracking tracking) {
  _trackingCategory = std::move(trackingCategory);
  _trackingSubcategory = std::move(trackingSubcategory);
  _tracking = tracking;
}

void ProgressBarWithReward::SetValueAnimated(int32_t newValue, std::function<void()> onAnimationFinish,
                                             float animationDuration) {
  // Replaces the callback of an earlier call, so the latest one is what runs at the end, on the
  // full and the partial path alike.
  _onLastAnimationFinished = std::move(onAnimationFinish);
  Engyn::WeakRef<ProgressBarWithReward> self(Engyn::Ref<ProgressBarWithReward>(this));
  StartAnimation(
      newValue,
      [self] {
        if (auto bar = self.Lock()) bar->OnBaseAnimationFinished();
      },
      animationDuration);
}

void ProgressBarWithReward::OnBaseAnimationFinished() {
  // A bar at 7 of 10 ends here and calls back at once. At 10 of 10 the callback waits until the
  // reward has landed and been tracked.
  if (CurrentValue < static_cast<float>(MaxValue)) {
    OnLastAnimationFinished();
    return;
  }
  SoundPlayer::Play(FullSound);
  // The steps run one after another: with both groups present, 0.1 s pause, 0.2 s bar out, 0.2 s
  // reward in and 0.2 s hold, 0.7 s before the flight starts.
  auto sequence = Engyn::tween::MakeSequence();
  sequence->AppendInterval(0.1f);
  if (ProgressBarGroup()) sequence->Append(Engyn::tween::Fade(*ProgressBarGroup(), 0.f, kFade));
  if (RewardGroup()) sequence->Append(Engyn::tween::Fade(*RewardGroup(), 1.f, kFade));
  sequence->AppendInterval(0.2f);
  sequence->SetId(ShowRewardsId);
  sequence->SetTarget(this);
  Engyn::WeakRef<ProgressBarWithReward> self(Engyn::Ref<ProgressBarWithReward>(this));
  sequence->OnComplete([self] {
    auto bar = self.Lock();
    if (!bar) return;
    // Shared ending for both branches below. It locks the bar again because the flight takes time
    // and the bar may go meanwhile, in which case neither the tracking nor the callback here runs.
    auto next = [self] {
      if (auto b = self.Lock()) {
        b->TrackReward();
        b->OnLastAnimationFinished();
      }
    };
    // Without a widget there is nothing to fly, so the reward is tracked at once and
    // OnRewardFlightStarted is not raised.
    if (!bar->_rewardsWidget) {
      next();
      return;
    }
    bar->OnRewardFlightStarted.Raise();
    // A listener of the event may have destroyed the bar, so it is checked again before its
    // members are handed to the flight.
    if (!self.Lock()) return;
    RewardWidgetAnimationHelper::Animate(*bar->_rewardsWidget, bar->_reward, bar->_topBar, bar->_fakeTopBar,
                                         next);
  });
}

void ProgressBarWithReward::TrackReward() {
  if (!_reward) return;
  // The root's tracker when the reward lands, only when no tracker was given: the bar may be set
  // up before the root is, so the container cannot hand it the tracker then.
  const EconomyTracking tracking = _tracking.Tracker ? _tracking : EconomyTracking::FromRoot(_tracking.Board);
  if (!tracking.Tracker) return;
  // One event goes out per resource, so a reward of two resources gives two events with the same
  // board, category and subcategory.
  for (const auto& [name, amount] : *_reward)
    tracking.Tracker->TrackEconomy({QPResourcesUtils::ResourceNameToType(name), name, amount, tracking.Board,
                                    _trackingCategory, _trackingSubcategory, ""});
}

void ProgressBarWithReward::ShowProgressBar(std::function<void()> onBarShown) {
  auto sequence = Engyn::tween::MakeSequence();
  // The reveal in reverse: the reward fades out before the bar fades in, 0.6 s in all with both
  // groups. The stored reward and callback are left as they are.
  if (RewardGroup()) sequence->Append(Engyn::tween::Fade(*RewardGroup(), 0.f, kFade));
  if (ProgressBarGroup()) sequence->Append(Engyn::tween::Fade(*ProgressBarGroup(), 1.f, kFade));
  sequence->AppendInterval(0.2f);
  sequence->SetId(ShowBarId);
  sequence->SetTarget(this);
  sequence->OnComplete([onBarShown = std::move(onBarShown)] {
    if (onBarShown) onBarShown();
  });
}

void ProgressBarWithReward::DisableProgressBar() {
  // ShowProgressBar changes alpha alone and does not bring the object back; Init does.
  if (ProgressBarGroup()) ProgressBarGroup()->GetSceneObject().SetActive(false);
}

void ProgressBarWithReward::ShowFakeReward() {
  // Only the widget gets the sample. The reward stored by Init stays, and TrackReward goes on
  // reading that one.
  if (_rewardsWidget)
    _rewardsWidget->Init(std::make_shared<ResourcePool>(ResourcePool{{"gold", 10}}), 1, false, nullptr);
  if (RewardGroup()) RewardGroup()->SetAlpha(1.f);
  if (ProgressBarGroup()) ProgressBarGroup()->SetAlpha(0.f);
}

void ProgressBarWithReward::OnLastAnimationFinished() {
  if (_onLastAnimationFinished) _onLastAnimationFinished();
}
