#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

class EndLevelPopupController;
class LevelTrackingHandler;
class ResourcePool;
class TrackingManager;

// The chapter block of the level-complete popup: a bar from the chapter's first level to its
// last with a mark per level and an icon per rewarding level, "levels done of levels", and the
// reveal and flight of the chapter reward when the level just won carries it. It shows and
// tracks the reward; granting it is the mode's.
class EndLevelProgressBarWidget : public Engyn::Behaviour {
  ENGYN_TYPE(EndLevelProgressBarWidget, (Engyn::Behaviour))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<EndLevelProgressBarWidget>& d);
  static constexpr int _kAnimationDeltaTime = 10;
  static constexpr int kSeparatorLimit = 20;
  static constexpr float kLastRewardIconScale = 1.2f;
  static constexpr float kRewardPause = 0.2f;
  static constexpr float kRewardFade = 0.5f;
  static constexpr const char* ProgressKey = "level_complete_progress";
  static constexpr const char* RewardSubcategory = "level_complete_reward";

  EndLevelProgressBarWidget();

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_progressBar", _progressBar);
    v("_progressBarText", _progressBarText);
    v("_rewardsWidget", _rewardsWidget);
    v("_barSeparator", _barSeparator);
    v("_separatorParent", _separatorParent);
    v("_progressBarRewardIcon", _progressBarRewardIcon);
    v("_scoreVisuals", _scoreVisuals);
    v("_rewardIconBig", _rewardIconBig);
    v("_rewardIconBigGroup", _rewardIconBigGroup);
  }

  void Init(EndLevelPopupController* controller, LevelTrackingHandler* levelTrackingHandler,
            int64_t baseScore, int64_t targetScore, int64_t currentScore, int64_t finalScore,
            std::shared_ptr<ResourcePool> reward, std::vector<int32_t> levelsWithRewards);
  // The bar's routine; the callback runs once at its very end (after the reward's flight).
  void StartProgressBarAnimation(std::function<void()> onRewardAnimationFinished);
  // The bar at its end at once and the reward's own animation and flight (which pay it) started
  // if they have not; `onFinished` runs when the reward has landed, or at once without one.
  void FinishNow(std::function<void()> onFinished);
  // (score − base) / (target − base), at most 1; 1 for a chapter without levels.
  float GetPercentage(int64_t score) const;
  void UpdateText(int64_t levelCompleted, int64_t totalLevels);

  // The reward's items have started their flight to the top bar.
  bool RewardFlightStarted() const { return _rewardFlightStarted; }
  const std::vector<Engyn::Ref<Engyn::RectTransform>>& Separators() const { return _separators; }
  const std::vector<Engyn::Ref<Engyn::RectTransform>>& RewardIcons() const { return _rewardIcons; }
  const Engyn::Ref<Engyn::Slider>& ProgressBar() const { return _progressBar; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ProgressBarText() const {
    return _progressBarText;
  }
  const Engyn::Ref<RewardsWidget>& Rewards() const { return _rewardsWidget; }
  const std::shared_ptr<ResourcePool>& Reward() const { return _reward; }

 private:
  static Engyn::Routine BarRoutine(Engyn::Ref<EndLevelProgressBarWidget> self);
  void PlaceSeparators(int limit);
  void PlaceRewardIcons();
  void StartRewardAnimation();
  void TrackReward();
  void Finish();
  int64_t LevelsInChapter() const { return _targetScore - _baseScore; }

  Engyn::Ref<Engyn::Slider> _progressBar;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _progressBarText;
  Engyn::Ref<RewardsWidget> _rewardsWidget;
  Engyn::Ref<Engyn::CanvasGroup> _rewardGroup;
  Engyn::Ref<Engyn::RectTransform> _barSeparator;
  Engyn::Ref<Engyn::RectTransform> _separatorParent;
  Engyn::Ref<Engyn::RectTransform> _progressBarRewardIcon;
  Engyn::Ref<Engyn::CanvasGroup> _scoreVisuals;
  Engyn::Ref<Engyn::Image> _rewardIconBig;
  Engyn::Ref<Engyn::CanvasGroup> _rewardIconBigGroup;

  int64_t _baseScore = 0;
  int64_t _targetScore = 0;
  int64_t _currentScore = 0;
  int64_t _finalScore = 0;
  std::shared_ptr<ResourcePool> _reward;
  std::vector<int32_t> _levelsWithRewards;
  // The popup this bar sits in: held weakly, as the popup holds the bar.
  Engyn::WeakRef<EndLevelPopupController> _endLevelPopupController;
  // The level's tracking category, read at Init: the handler lives in the mode's bundle, which may
  // go before the bar's reward animation ends.
  std::string _trackingCategory;
  std::shared_ptr<TrackingManager> _trackingManager;
  std::function<void()> _onRewardAnimationFinished;
  const float _wait200Milliseconds;
  std::vector<Engyn::Ref<Engyn::RectTransform>> _separators;
  std::vector<Engyn::Ref<Engyn::RectTransform>> _rewardIcons;
  bool _rewardFlightStarted = false;
  bool _rewardAnimationStarted = false;
  bool _finished = false;
};
