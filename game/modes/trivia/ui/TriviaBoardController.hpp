#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/features/ui/TriviaTrackingManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class RewardedAdsManager;
class TriviaBucketManager;
class TriviaQuestionsPanelController;
class TriviaFeatureActiveEventModel;
class TriviaFeatureModel;
class TriviaLevelProvider;
class TriviaLevelTrackingHandler;

// The board of a trivia run: one question after another, each a campaign board of the trivia
// game type without combos or bonus words. A time-out opens the continue offer (its price doubles
// with every paid continue of the run, one video per run); a solved question leads to the next,
// possibly after an interstitial; the last one completes the bucket.
class TriviaBoardController : public NormalBoardController {
 public:
  static constexpr const char* SuccessSound = "sfx_trivia_question_success";
  static constexpr const char* FailSound = "sfx_trivia_question_fail";
  static constexpr const char* WatchdogText =
      "Tried to play a videoAd in between Trivia questions but failed";
  static constexpr float kWatchdogSeconds = 5.f;

  TriviaBoardController(std::shared_ptr<::HintManager> hintManager,
                        ::BoardSceneController* boardSceneController);

  void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
            ::GameModeScreen& eventModeHandlers) override;
  void OnLevelLoaded() override;
  void FailLevel() override;
  void ShowReplayTimePopup(std::function<void()> noPressed, std::function<void()> yesPressed) override;
  void OnVideoAdsStateUpdated(AdState oldState, AdState newState) override;
  AdsSource GetAdsSource() const override { return AdsSource::PushLevelEndTrivia; }
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;
  bool HasOwnBackground() const override { return true; }
  void LoadOwnBackground(BoardBackgroundLoader& loader) const override;

  // The question ended (the mode's end popup view calls it): the interstitial between questions,
  // then DoEndLevel.
  void ShowQuestionEnd(BoardResult result);
  // The continue offer, the next question, or the run's end.
  void DoEndLevel();
  // The continue popup's answer.
  void OnContinueDecision(TriviaContinueAction decision);

  int32_t CurrentQuestionRetries() const { return _currentQuestionRetries; }
  bool PlayedRetryVideo() const { return _playedRetryVideo; }
  BoardResult CurrentQuestionResult() const { return _currentQuestionResult; }
  bool WatchdogRunning() const { return static_cast<bool>(_interstitialVideoAdTimeOutEnumerator); }
  int32_t QuestionIndex() const;
  int32_t TotalQuestions() const;
  TriviaLevelProvider* Provider() const;
  Engyn::Event<> OnVideoAdPlayed;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<TriviaBoardController>& d);

 private:
  TriviaLevelTrackingHandler* Tracking() const;
  // The board screen's questions panel; none without one.
  const Engyn::Ref<TriviaQuestionsPanelController>& Panel() const;
  void ConfigureMode();
  void ShowRetryPopup();
  void OnRetryQuestion();
  void StartWatchdog();
  void StopWatchdog();
  // Runs `then` on the board's runner once `done` holds (at once without a runner); kept by Routines.
  void RunWhenIdle(std::function<bool()> done, std::function<void()> then);
  // The time-out arrived during a reveal or the finish: asked again once they end.
  void RecheckTimeOutLater();
  static void PlaySound(const char* name);

  std::shared_ptr<TriviaTrackingManager> _trackingManager;
  std::shared_ptr<TriviaFeatureActiveEventModel> _triviaModel;
  std::shared_ptr<TriviaFeatureModel> _featureModel;
  std::shared_ptr<RewardedAdsManager> _rewardedAds;
  int32_t _currentQuestionRetries = 0;
  bool _playedRetryVideo = false;
  BoardResult _currentQuestionResult = BoardResult::None;
  Engyn::Routine _interstitialVideoAdTimeOutEnumerator;
  bool _runOutOfTime = false;
  bool _replacedQuestion = false;
  bool _timeOutPending = false;
  // The interstitial's state as last reported.
  AdState _lastAdState = AdState::IDLE;
  Engyn::Subscription _successSound;
};
