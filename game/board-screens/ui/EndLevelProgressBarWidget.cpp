/*
 * Fills a chapter's progress bar from the score before a level to the score after it, then reveals
 * the chapter's reward and flies it to the top bar. Init stores the scores and lays out the bar,
 * so it has to run before StartProgressBarAnimation or FinishNow. The normal path goes from
 * BarRoutine to StartRewardAnimation, TrackReward and Finish, and FinishNow cuts the bar's part
 * short. The two flags _rewardAnimationStarted and _finished tell FinishNow how far that path has
 * come. With no reward, or an empty one, the path goes straight from the bar to Finish.
 */
#include "game/board-screens/ui/EndLevelProgressBarWidget.hpp"

#include <algorithm>
#include <cmath>

#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/modes/LevelTrackingHandler.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void EndLevelProgressBarWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EndLevelProgressBarWidget>& d) {
  using namespace Lanternfold::Dependency;
  // Optional, so the widget also works without the service, and TrackReward then does nothing.
  d.Field(&EndLevelProgressBarWidget::_trackingManager, OptionalDependency());
}

EndLevelProgressBarWidget::EndLevelProgressBarWidget() : _wait200Milliseconds(0.2f) {}

// The text label is switched off when at most one level was left: with target 20 and current 19 it
// is hidden, with current 18 it stays.
void EndLevelProgressBarWidget::Init(EndLevelPopupController* controller,
                                     LevelTrackingHandler* levelTrackingHandler, int64_t baseScore,
                                     int64_t targetScore, int64_t currentScore, int64_t finalScore,
                                     std::shared_ptr<ResourcePool> reward,
                                     std::vector<int32_t> levelsWithRewards) {
  _rewardAnimationStarted = false;
  _finished = false;
  // The tracking service and the popup the bar belongs to.
  _trackingManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  _endLevelPopupController = Engyn::Ref<EndLevelPopupController>(controller);
  // Without a handler the category is an empty string.
  _trackingCategory = levelTrackingHandler ? levelTrackingHandler->TrackingCategory() : std::string();
  // The scores come before the layout below, as GetPercentage and LevelsInChapter read them.
  _baseScore = baseScore;
  _targetScore = targetScore;
  _currentScore = currentScore;
  _finalScore = finalScore;
  _reward = std::move(reward);
  _levelsWithRewards = std::move(levelsWithRewards);
  if (_rewardsWidget) {
    _rewardGroup = _rewardsWidget->GetSceneObject().GetComponent<Engyn::CanvasGroup>();
    // Transparent until StartRewardAnimation fades it in.
    if (_rewardGroup) _rewardGroup->SetAlpha(0.f);
  }
  // The bar at the score before this level.
  if (_progressBar) _progressBar->SetValue(GetPercentage(_currentScore));
  // The chapter's reward.
  if (_rewardsWidget) _rewardsWidget->Init(_reward, 1, false, nullptr);
  // The level just won is the chapter's last.
  if (_targetScore - _currentScore <= 1 && _progressBarText && _progressBarText->Label())
    _progressBarText->Label()->SetEnabled(false);
  // The levels done in the chapter.
  UpdateText(_currentScore - _baseScore, LevelsInChapter());
  // The separators and the reward icons along the bar.
  PlaceSeparators(kSeparatorLimit);
  PlaceRewardIcons();
}

// With base 10 and target 20, score 13 gives 3 / 10 = 0.3, and score 25 gives 1.5, cut to 1.
float EndLevelProgressBarWidget::GetPercentage(int64_t score) const {
  const int64_t levels = LevelsInChapter();
  // A chapter without levels (its last below its first) is complete.
  if (levels <= 0) return 1.f;
  // The division is done in double, as dividing the integers would give 0 for each score inside
  // the chapter.
  return std::min(1.f,
                  static_cast<float>(static_cast<double>(score - _baseScore) / static_cast<double>(levels)));
}

void EndLevelProgressBarWidget::UpdateText(int64_t levelCompleted, int64_t totalLevels) {
  if (!_progressBarText) return;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(ProgressKey);
  key->AddParamValue(levelCompleted);
  key->AddParamValue(totalLevels);
  _progressBarText->SetLocalizedTextKey(std::move(key));
}

void EndLevelProgressBarWidget::PlaceSeparators(int limit) {
  const int64_t levels = LevelsInChapter();
  // A limit of 0 means no limit. With the limit of 20, a chapter of 21 levels gets no separators,
  // and a single level has nothing to separate.
  if ((limit != 0 && levels > limit) || levels < 2) return;
  if (!_barSeparator || !_separatorParent) return;
  const float step = _separatorParent->GetRect().width / static_cast<float>(levels);
  const Engyn::Vector2 templatePosition = _barSeparator->AnchoredPosition();
  // Separators stand only between levels, so there is one fewer than the levels: a width of 500
  // and 10 levels give a step of 50 and marks at 50, 100 and so on to 450.
  for (int64_t k = 1; k < levels; ++k) {
    Engyn::Ref<Engyn::RectTransform> copy =
        Engyn::Instantiate(_barSeparator, &_separatorParent.Get()->GetTransform(), false);
    // Rounded to whole units; the height is the template's.
    copy->SetAnchoredPosition({std::nearbyint(static_cast<float>(k) * step), templatePosition.y});
    copy->GetSceneObject().SetActive(true);
    _separators.push_back(copy);
  }
}

void EndLevelProgressBarWidget::PlaceRewardIcons() {
  const int64_t levels = LevelsInChapter();
  if (levels <= 0 || !_progressBarRewardIcon || !_progressBar) return;
  auto bar = _progressBar->GetSceneObject().GetComponent<Engyn::RectTransform>();
  if (!bar) return;
  const float width = bar->GetRect().width;
  const Engyn::Vector2 templatePosition = _progressBarRewardIcon->AnchoredPosition();
  const Engyn::Vector3 templateScale = _progressBarRewardIcon->LocalScale();
  // The icon stands at the end of its level's stretch: with base 10, target 20 and width 500,
  // level 15 lands at 250 and level 20 at 500.
  for (int32_t level : _levelsWithRewards) {
    Engyn::Ref<Engyn::RectTransform> copy =
        Engyn::Instantiate(_progressBarRewardIcon, &bar->GetTransform(), false);
    const float x = width / static_cast<float>(levels) * static_cast<float>(level - _baseScore);
    copy->SetAnchoredPosition({std::nearbyint(x), templatePosition.y});
    // The icon of the chapter's last level is 1.2 times the template's size.
    if (level == _targetScore) copy->SetLocalScale(templateScale * kLastRewardIconScale);
    copy->GetSceneObject().SetActive(true);
    _rewardIcons.push_back(copy);
  }
}

void EndLevelProgressBarWidget::StartProgressBarAnimation(std::function<void()> onRewardAnimationFinished) {
  _onRewardAnimationFinished = std::move(onRewardAnimationFinished);
  Engyn::Ref<EndLevelProgressBarWidget> self(this);
  StartCoroutine(WhileAlive(self, BarRoutine(self)));
}

// Static, with the widget as a parameter, so the coroutine frame holds its own reference instead
// of a bare `this`.
Engyn::Routine EndLevelProgressBarWidget::BarRoutine(Engyn::Ref<EndLevelProgressBarWidget> self) {
  // From where the bar is to the final score.
  const float final = self->GetPercentage(self->_finalScore);
  const float start = self->_progressBar ? self->_progressBar->Value() : 0.f;
  // A bar going from 0.3 to 0.4 moves 0.01 a frame for 10 frames. The sum can drift by rounding,
  // which is why the exact value is set after the loop.
  const float step = (final - start) / static_cast<float>(_kAnimationDeltaTime);
  // In even steps, one a frame.
  for (int i = 0; i < _kAnimationDeltaTime; ++i) {
    if (self->_progressBar) self->_progressBar->SetValue(self->_progressBar->Value() + step);
    co_yield nullptr;
  }
  // At the final score exactly.
  if (self->_progressBar) self->_progressBar->SetValue(final);
  // A score past the target counts as the target: with base 10, target 20 and final 21 the text
  // gets 10 of 10, not 11 of 10.
  self->UpdateText(std::min(self->_finalScore, self->_targetScore) - self->_baseScore,
                   self->LevelsInChapter());
  // Without a reward the bar is done.
  if (!self->_reward || self->_reward->Count() == 0) {
    self->Finish();
    co_return;
  }
  co_yield Engyn::WaitForSeconds{self->_wait200Milliseconds};
  self->StartRewardAnimation();
}

// The new callback replaces the one given to StartProgressBarAnimation, which then does not run.
// Once the widget has finished, the new one is called right away.
void EndLevelProgressBarWidget::FinishNow(std::function<void()> onFinished) {
  if (_finished) {
    if (onFinished) onFinished();
    return;
  }
  _onRewardAnimationFinished = std::move(onFinished);
  // Under way: it finishes (and pays) by itself, and calls the new finish.
  if (_rewardAnimationStarted) return;
  // Stops BarRoutine, which would otherwise go on moving the bar and start the reward animation a
  // second time. This also covers the short wait between the full bar and the reward.
  StopAllCoroutines();
  if (_progressBar) _progressBar->SetValue(GetPercentage(_finalScore));
  UpdateText(std::min(_finalScore, _targetScore) - _baseScore, LevelsInChapter());
  if (!_reward || _reward->Count() == 0) {
    Finish();
    return;
  }
  StartRewardAnimation();
}

// Needs a reward with at least one entry, as FirstElement is read without a check; both callers
// test for that first.
void EndLevelProgressBarWidget::StartRewardAnimation() {
  // Set before anything is shown, so that a FinishNow from here on only swaps the callback.
  _rewardAnimationStarted = true;
  // The reward's sound.
  SoundPlayer::Play("sfx_coin_collected_01");
  // The big icon shows the reward.
  if (_rewardIconBig) {
    const auto first = _reward->FirstElement();
    ResourceImages::ShowResourceInImage(*_rewardIconBig, QPResourcesUtils::ResourceNameToType(first.first),
                                        QPResourcesUtils::ResourceIconSize::Big);
  }
  // The reward icon jumps after a pause.
  auto sequence = Engyn::tween::MakeSequence();
  sequence->AppendInterval(kRewardPause);
  // The fades share one start time and run side by side from 0.2 s to 0.7 s: the score goes out
  // while the big icon and the reward come in.
  const float fadeAt = kRewardPause;
  if (_scoreVisuals) sequence->Insert(fadeAt, Engyn::tween::Fade(*_scoreVisuals, 0.f, kRewardFade));
  if (_rewardIconBigGroup)
    sequence->Insert(fadeAt, Engyn::tween::Fade(*_rewardIconBigGroup, 1.f, kRewardFade));
  if (_rewardGroup) sequence->Insert(fadeAt, Engyn::tween::Fade(*_rewardGroup, 1.f, kRewardFade));
  // Holds completion back until the fades are over and a further pause has passed.
  sequence->AppendInterval(kRewardFade + kRewardPause);
  sequence->SetTarget(this);
  // Then the bar is done.
  Engyn::Ref<EndLevelProgressBarWidget> self{this};
  sequence->OnComplete([self] {
    if (!self) return;
    EndLevelProgressBarWidget& widget = *self.Get();
    // With no widget to fly from, the reward is still tracked and the callback still runs.
    if (!widget._rewardsWidget) {
      widget.TrackReward();
      widget.Finish();
      return;
    }
    widget._rewardFlightStarted = true;
    // The popup may be gone by now; the flight then gets empty references for both top bars.
    const Engyn::Ref<EndLevelPopupController> popup = widget._endLevelPopupController.Lock();
    RewardWidgetAnimationHelper::Animate(
        *widget._rewardsWidget, widget._reward, popup ? popup->TopBar() : Engyn::Ref<::TopBarView>{},
        popup ? popup->FakeTopBar() : Engyn::Ref<Engyn::Transform>{}, [self] {
          if (!self) return;
          // Tracked before Finish, as Finish hands control to the caller's callback.
          self.Get()->TrackReward();
          self.Get()->Finish();
        });
  });
}

// Sends one economy event per entry of the pool, so two kinds of resource make two events. The
// board is null when the popup is gone.
void EndLevelProgressBarWidget::TrackReward() {
  if (!_trackingManager || !_reward) return;
  const Engyn::Ref<EndLevelPopupController> popup = _endLevelPopupController.Lock();
  IBoardTrackingInfoHelper* board = popup ? popup->BaseBoard() : nullptr;
  const std::string& category = _trackingCategory;
  for (const auto& [name, amount] : *_reward)
    _trackingManager->Economy.EconomyTrack(
        {QPResourcesUtils::ResourceNameToType(name), name, amount, board, category, RewardSubcategory, ""});
}

void EndLevelProgressBarWidget::Finish() {
  // Set before the callback, so a FinishNow made from inside it returns at once.
  _finished = true;
  // Moved into a local first, so the callback can replace the member while it is running.
  if (auto done = std::move(_onRewardAnimationFinished)) done();
}
