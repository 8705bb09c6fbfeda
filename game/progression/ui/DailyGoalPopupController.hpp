#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ProgressState.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class DailyGoalManager;
class DailyGoalProgressModel;
class PlayerModel;
class RewardedAdsManager;
class TrackingManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}

// The popup's animation groups.
enum class AnimState : int32_t { DROPDOWN = 0, IDLE = 1, COMPLETE = 2 };

// The daily-goal popup's texts and timing.
namespace DailyGoalPopupKeys {
inline constexpr const char* DAILY_GOAL_TITLE_TEXT = "daily_goal_title_text";
inline constexpr const char* DAILY_GOAL_PREVIEW_DESCRIPTION = "daily_goal_description_preview";
inline constexpr const char* DAILY_GOAL_END_IN = "daily_goal_ends_in";
inline constexpr const char* DAILY_GOAL_NEXT_GOAL = "daily_goal_next_goal";
inline constexpr const char* _kRewardSource = "daily_goal";
inline constexpr const char* DAILY_GOAL_BONUS_TEXT = "daily_goal_watch_ads_button_bonus";
inline constexpr const char* DAILY_GOAL_DOUBLE_TEXT = "daily_goal_watch_ads_button_double";
inline constexpr float TIME_COUNTDOWN_INTERVAL = 1.f;
}  // namespace DailyGoalPopupKeys

// The daily goal in one of four states: unlocked (once, on the board), in progress (from the
// title's button, with a button to the next level), complete (claim, or a video for the bonus)
// and preview (no goal runs: the countdown to the next one).
class DailyGoalPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DailyGoalPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The view objects set in the template.
  struct Parts {
    Engyn::Ref<Engyn::Canvas> _canvas;
    Engyn::Ref<Engyn::TextLabel> _textTitle;
    Engyn::Ref<Engyn::SceneObject> _goCountDown;
    Engyn::Ref<Engyn::TextLabel> _textDescription;
    Engyn::Ref<Engyn::TextLabel> _textProgress;
    Engyn::Ref<Engyn::TextLabel> _textGotIt;
    Engyn::Ref<Engyn::RectTransform> _rectProgress;
    Engyn::Ref<Engyn::Button> _buttonGotIt;
    Engyn::Ref<Engyn::Button> _buttonLevel;
    Engyn::Ref<Engyn::TextLabel> _textLevel;
    Engyn::Ref<Engyn::SceneObject> _goProgress;
    Engyn::Ref<Engyn::Button> _buttonClose;
    Engyn::Ref<Engyn::CanvasGroup> _imageBoxCanvasGroup;
    Engyn::Ref<Engyn::Image> _imageBox;
    Engyn::Ref<Engyn::Material> _grayscaleMaterial;
    Engyn::Ref<Engyn::SceneObject> _goEndsInContainer;
    Engyn::Ref<Engyn::TextLabel> _textCountDownEndIn;
    Engyn::Ref<Engyn::TextLabel> _textEndsIn;
    Engyn::Ref<Engyn::SceneObject> _goNextGoalContainer;
    Engyn::Ref<Engyn::TextLabel> _textCountDownNextGoal;
    Engyn::Ref<Engyn::TextLabel> _textNextGoal;
    Engyn::Ref<Engyn::Director> _vfxTimeline;
    Engyn::Ref<RewardsWidget> _rewardsWidget;
    Engyn::Ref<Engyn::SceneObject> _rewardsContainer;
    Engyn::Ref<Engyn::SceneObject> _boxGlowVFX;
    Engyn::Ref<Engyn::SceneObject> _boxParticlesVFX;
    Engyn::Ref<Engyn::Button> _buttonWatchAds;
    Engyn::Ref<Engyn::TextLabel> _buttonWatchAdsText;
    Engyn::Ref<Engyn::TextLabel> _textPreviewDescription;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_canvas", _view._canvas);
    v("_textTitle", _view._textTitle);
    v("_goCountDown", _view._goCountDown);
    v("_textDescription", _view._textDescription);
    v("_textProgress", _view._textProgress);
    v("_textGotIt", _view._textGotIt);
    v("_rectProgress", _view._rectProgress);
    v("_buttonGotIt", _view._buttonGotIt);
    v("_buttonLevel", _view._buttonLevel);
    v("_textLevel", _view._textLevel);
    v("_goProgress", _view._goProgress);
    v("_buttonClose", _view._buttonClose);
    v("_imageBoxCanvasGroup", _view._imageBoxCanvasGroup);
    v("_imageBox", _view._imageBox);
    v("_grayscaleMaterial", _view._grayscaleMaterial);
    v("_goEndsInContainer", _view._goEndsInContainer);
    v("_textCountDownEndIn", _view._textCountDownEndIn);
    v("_textEndsIn", _view._textEndsIn);
    v("_goNextGoalContainer", _view._goNextGoalContainer);
    v("_textCountDownNextGoal", _view._textCountDownNextGoal);
    v("_textNextGoal", _view._textNextGoal);
    v("_vfxTimeline", _view._vfxTimeline);
    v("_rewardsWidget", _view._rewardsWidget);
    v("_rewardsContainer", _view._rewardsContainer);
    v("_boxGlowVFX", _view._boxGlowVFX);
    v("_boxParticlesVFX", _view._boxParticlesVFX);
    v("_buttonWatchAds", _view._buttonWatchAds);
    v("_buttonWatchAdsText", _view._buttonWatchAdsText);
    v("_textPreviewDescription", _view._textPreviewDescription);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnAppearRewards", &DailyGoalPopupController::OnAppearRewards);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<DailyGoalPopupController>& d);

  void Init(std::shared_ptr<DailyGoalProgressModel> dailyGoalProgressModel,
            std::function<void()> onCloseAction, ProgressState progressState, bool isAutoOpen);
  // A copy of the template's popup initialised and pushed on the stack; none without a template.
  static Engyn::Ref<DailyGoalPopupController> Push(Lanternfold::GUIControl::UIStackController& stack,
                                                   const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
                                                   std::shared_ptr<DailyGoalProgressModel> progress,
                                                   std::function<void()> onCloseAction, ProgressState state,
                                                   bool isAutoOpen);

  // The two effects go at once, then the view closes.
  void Close() override;
  // The close action when there is one, then Close.
  void OnClose();
  void OnClickButtonGotIt();
  void OnClickWatchAds();
  bool ShouldShowEnableWatchAdsBtn() const;
  void TriggerAnim(AnimState animState);
  // Shows the rewards row: the base pool, with the bonus pool once the video paid it.
  void OnAppearRewards();

  ProgressState State() const { return _state; }
  bool IsAutoOpen() const { return _isAutoOpen; }
  bool ShowsBonusReward() const { return shouldShowBonusReward; }
  const std::shared_ptr<DailyGoalProgressModel>& Progress() const { return _dailyGoalProgressModel; }
  // The group last asked of the timeline; empty before any.
  const std::string& LastGroup() const { return _lastGroup; }

 protected:
  void OnAwake() override;
  void OnDestroyed() override;
  void OnAppeared() override;
  void Update() override;

 private:
  void InitDependencies();
  void InitUnLock();
  void InitInprogress();
  void InitComplete();
  void InitPreview();
  void OnUpdateInProgress();
  void OnUpdatePreview();
  void OnUpdateComplete();
  void GiveReward();
  void RewardFailed();
  void OnRewardedVideoStateUpdated(AdState oldState, AdState newState);
  void UnregisterAdsCallbacks();
  void OnDropDownAnimEnd();
  void LoopIdleAnim();
  void OnCompleteAnimEnd();
  void FadeOutClaimButton();
  // The progress and description texts of a running or just completed goal.
  void SetGoalTexts(const char* progressSuffix, const char* descriptionSuffix);
  void SetBar(float fraction);
  void SetBox(bool grey);
  // The animation's delayed calls, ticked in Update (a routine that closed the popup would end
  // itself): seconds left, below 0 when none is pending.
  struct DelayedCall {
    float Left = -1.f;
    void (DailyGoalPopupController::*Call)() = nullptr;
    bool Pending() const { return Left >= 0.f; }
  };
  void Schedule(DelayedCall& slot, float seconds, void (DailyGoalPopupController::*call)());
  static void Cancel(DelayedCall& slot) { slot.Left = -1.f; }
  // True when a call ran.
  bool TickDelayedCalls();
  std::string Localize(const char* key) const;

  Parts _view;

  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _iLocalizationManager;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RewardedAdsManager> _videoAdsManager;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<TrackingManager> _trackingManager;
  std::shared_ptr<DailyGoalProgressModel> _dailyGoalProgressModel;
  bool _initialized = false;
  std::function<void()> _onCloseAction;
  float _timeUpdate = 0.f;
  ProgressState _state = ProgressState::NONE;
  std::optional<ResourcePool> _bonusRewards;
  std::optional<ResourcePool> _baseRewards;
  bool shouldShowBonusReward = false;
  bool _isAutoOpen = false;
  // Only the video this popup asked for pays its bonus, once.
  bool _videoPending = false;
  Engyn::Subscription _videoStateChanged;
  Engyn::Subscription _rewardGiven;
  Engyn::Subscription _rewardFailed;
  DelayedCall _dropDownEnd;
  DelayedCall _idleLoop;
  DelayedCall _completeEnd;
  std::string _lastGroup;
};
