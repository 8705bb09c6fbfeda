/*
 * Plays a run of timed questions on one board. A question's end enters ShowQuestionEnd and reaches
 * DoEndLevel, directly or after an advert watched by a timer. DoEndLevel then loads the next
 * question, offers a retry or finishes the run. A time-out raises _runOutOfTime before failing the
 * level, and that flag turns the failure into the retry offer. Callbacks that can outlast the
 * board hold a Guarded copy and test it first.
 */
#include "game/modes/trivia/ui/TriviaBoardController.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/TriviaLevelModel.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/trivia/TriviaContinuePrice.hpp"
#include "game/modes/trivia/TriviaGameModeManager.hpp"
#include "game/modes/trivia/TriviaLevelProvider.hpp"
#include "game/modes/trivia/TriviaLevelTrackingHandler.hpp"
#include "game/modes/trivia/TriviaMode.hpp"
#include "game/modes/trivia/ui/TriviaBoardModifier.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupHandler.hpp"
#include "game/modes/trivia/ui/TriviaPayOrVideoPopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

// Both routines take their callables by value: a coroutine lives on after the call that created
// it, so reference parameters could dangle once it suspends.
Engyn::Routine WaitThen(float seconds, std::function<void()> then) {
  co_yield Engyn::WaitForSeconds{seconds};
  then();
}

// Tests `done` before the first yield, so a condition that already holds runs `then` without a
// wait.
Engyn::Routine WaitUntilThen(std::function<bool()> done, std::function<void()> then) {
  while (!done()) co_yield nullptr;
  then();
}

}  // namespace

// Each dependency is optional, so each use has to allow for null. Without _triviaModel there is no
// advert between questions and no price; without _rewardedAds no retry video counts as available.
void TriviaBoardController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TriviaBoardController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&TriviaBoardController::_trackingManager, OptionalDependency());
  d.Field(&TriviaBoardController::_triviaModel, OptionalDependency());
  d.Field(&TriviaBoardController::_featureModel, OptionalDependency());
  d.Field(&TriviaBoardController::_rewardedAds, OptionalDependency());
}

TriviaBoardController::TriviaBoardController(std::shared_ptr<::HintManager> hintManager,
                                             ::BoardSceneController* boardSceneController)
    : NormalBoardController(std::move(hintManager), boardSceneController) {
  // Type and traits are set at construction, so they can be read from a controller on which Init
  // has not run.
  Model().SetCurrentGameType(GameType::TRIVIA);
  Model().SetModeTraits(TriviaModeTraits);
  Lanternfold::Dependency::Services::Inject(*this);
  _successSound = LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe([] { PlaySound(SuccessSound); });
}

// The base class takes `config` and `level` by move, so the steps after it must go through
// Config() and the model, not the parameters.
void TriviaBoardController::Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
                                 ::GameModeScreen& eventModeHandlers) {
  NormalBoardController::Init(std::move(config), std::move(level), eventModeHandlers);
  if (Config() && Config()->ComboController) Config()->ComboController->SetEnabled(false);
  // Trivia's rules refuse bonus words and travel score, so their top bar elements are hidden.
  if (auto view = Layout.TopBarView()) {
    if (auto bonus = view->GetBonusWordsButton()) bonus->GetSceneObject().SetActive(false);
    if (const auto* points =
            view->GetResourceContainer(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
        points && points->Container)
      points->Container->GetSceneObject().SetActive(false);
  }
  if (const auto& panel = Panel()) panel->Init(TotalQuestions());
  ConfigureMode();
}

// Returns a reference, so the case without a config needs a static empty Ref to refer to.
const Engyn::Ref<TriviaQuestionsPanelController>& TriviaBoardController::Panel() const {
  static const Engyn::Ref<TriviaQuestionsPanelController> none;
  return Config() ? Config()->TriviaQuestionsPanelController : none;
}

// Connects the mode's rules to this board through callbacks. Does nothing when the model's mode
// manager is not trivia's.
void TriviaBoardController::ConfigureMode() {
  auto mode = std::dynamic_pointer_cast<TriviaGameModeManager>(Model().GameModeManager());
  if (!mode) return;
  // The callbacks are stored outside the board, so they capture this guard, which tests false once
  // the board is gone, instead of `this`.
  Guarded<TriviaBoardController> self(*this);
  TriviaGameModeManager::Services services;
  services.Feature = _featureModel;
  services.QuestionIndex = [self] { return self ? self->QuestionIndex() : 0; };
  services.ConfirmExit = [self](int32_t index, TriviaGameModeManager::Callback leave) {
    auto popup = ConfirmationPopupController::SpawnPopup();
    if (!popup || !self) {
      // With no popup to ask in, the quit goes ahead unconfirmed instead of being lost.
      leave();
      return;
    }
    // Shared by the leave button and OnClose: the button only records the choice and OnClose acts
    // on it. A popup closed in another way finds false, and the player stays on the question.
    auto leaving = std::make_shared<bool>(false);
    popup
        ->SetTitleAndDescription("trivia_question_exit_confirmation_title",
                                 "trivia_question_exit_confirmation_desc", {std::to_string(index)})
        .SetSecondActionConfirmationCallback([leaving] { *leaving = true; }, "confirmation_leave_button")
        .SetConfirmationCallback([] {}, "confirmation_cancel_button")
        .HideCloseButton();
    // The board leaves once the popup is off the stack: leaving under it would pop the popup
    // in the board's place.
    Engyn::WeakRef<ConfirmationPopupController> weak(popup);
    // Captures `weak`, not `popup`: a strong reference in the popup's own handler could keep the
    // popup alive.
    popup->OnClose = [self, leaving, weak, leave = std::move(leave)] {
      if (!*leaving || !self) return;
      // True once the popup is released, hidden, or in a state from Destroying on. The >= depends
      // on the order of the ViewState values.
      auto gone = [weak] {
        auto p = weak.Lock();
        return !p || p->State() == Lanternfold::GUIControl::UIViewController::ViewState::Hidden ||
               p->State() >= Lanternfold::GUIControl::UIViewController::ViewState::Destroying;
      };
      // A hidden popup left on the stack would keep the board from the top: it goes first.
      self->RunWhenIdle(gone, [weak, leave] {
        if (auto p = weak.Lock();
            p && p->State() == Lanternfold::GUIControl::UIViewController::ViewState::Hidden)
          p->HideImmediate(true);
        leave();
      });
    };
  };
  // Stores the quit reason on the mode manager before tracking the end, so both carry PLAYER_QUIT.
  services.TrackQuit = [self] {
    if (!self) return;
    if (const auto& m = self->Model().GameModeManager()) m->SetQuitReason(::QuitReason::PLAYER_QUIT);
    self->TrackLevelEnd(BoardResult::Quit, ::QuitReason::PLAYER_QUIT);
  };
  mode->SetServices(std::move(services));
  // Without a panel the view keeps no back board of its own and falls back to the base view's.
  if (const auto& panel = Panel()) mode->TriviaView().SetBackBoard(panel->BackBoard());
}

// Looked up on each call and null when there is no mode definition or its provider is of another
// type, so callers have to check. The const_cast is there to reach the definition from a const
// method.
TriviaLevelProvider* TriviaBoardController::Provider() const {
  auto* handlers = const_cast<TriviaBoardController*>(this)->Model().GameModeDefinition();
  return handlers ? dynamic_cast<TriviaLevelProvider*>(&handlers->LevelProvider()) : nullptr;
}

TriviaLevelTrackingHandler* TriviaBoardController::Tracking() const {
  auto* handlers = const_cast<TriviaBoardController*>(this)->Model().GameModeDefinition();
  return handlers ? dynamic_cast<TriviaLevelTrackingHandler*>(&handlers->LevelTrackingHandler()) : nullptr;
}

// The screen's level number comes first. The provider's index, which moves only when GetLevel
// succeeds, stands in when there is no screen.
int32_t TriviaBoardController::QuestionIndex() const {
  if (auto* screen = BoardSceneController()) return screen->CurrentLevel;
  const auto* provider = Provider();
  return provider ? provider->CurrentQuestionIndex() : 0;
}

int32_t TriviaBoardController::TotalQuestions() const {
  const auto* provider = Provider();
  return provider ? static_cast<int32_t>(provider->Questions().size()) : 0;
}

void TriviaBoardController::OnLevelLoaded() {
  NormalBoardController::OnLevelLoaded();
  if (auto* tracking = Tracking()) tracking->SetCurrentQuestion(QuestionIndex(), Model().Level());
  if (const auto& panel = Panel()) {
    // A level that is not a trivia question gives the panel an empty text id.
    const auto* question = dynamic_cast<const TriviaLevelModel*>(Model().Level().get());
    panel->OnLevelLoaded(QuestionIndex(), question ? question->QuestionTid : std::string());
  }
  // A retried question keeps the earlier result until ShowQuestionEnd overwrites it. The flag
  // covers one load only, so the load after that clears the result again.
  if (!_replacedQuestion) _currentQuestionResult = BoardResult::None;
  _replacedQuestion = false;
  // A recheck still waiting from the previous question finds this cleared and does nothing.
  _timeOutPending = false;
}

// The modifier gets the name before the load and the texture after it, since LoadedTexture() is
// read once the load call has returned. Without a trivia modifier the default background is
// loaded.
void TriviaBoardController::LoadOwnBackground(BoardBackgroundLoader& loader) const {
  auto* handlers = const_cast<TriviaBoardController*>(this)->Model().GameModeDefinition();
  auto* modifier = handlers ? dynamic_cast<TriviaBoardModifier*>(&handlers->BoardModifier()) : nullptr;
  const std::string name = modifier ? modifier->BackgroundName() : TriviaBoardModifier::kDefaultBackground;
  if (modifier) modifier->SetLevelBackground(name);
  loader.LoadLevelBackground(name);
  if (modifier) modifier->SetLevelBackground(loader.LoadedTexture());
}

void TriviaBoardController::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  NormalBoardController::FillGameTrackingInformation(gameData);
  if (auto* tracking = Tracking()) tracking->FillWithCurrentQuestionData(gameData);
}

// Refuses to fail while a found word or the finish is still animating, since that word may have
// won the question. It does not try again by itself; ShowReplayTimePopup arranges the wait.
void TriviaBoardController::FailLevel() {
  if (Reveal.WordFoundAnimPlaying()) return;
  if (const auto& animations = BaseBoardAnimationManager(); animations && animations->IsPlayingFinishLevel())
    return;
  NormalBoardController::FailLevel();
}

// Both callbacks are ignored: a time-out fails the level here, and the offer to continue follows
// from DoEndLevel.
void TriviaBoardController::ShowReplayTimePopup(std::function<void()>, std::function<void()>) {
  const auto& animations = BaseBoardAnimationManager();
  if (Reveal.WordFoundAnimPlaying() || (animations && animations->IsPlayingFinishLevel())) {
    RecheckTimeOutLater();
    return;
  }
  // A question already won or failed cannot time out as well.
  if (LevelEnd.LevelResult() != BoardResult::None) return;
  Popups.ClosePopups();
  PlaySound(FailSound);
  // Raised before FailLevel, so that the end of the question already finds it. The animation
  // checks above match those in FailLevel, which would otherwise return early and leave the flag
  // standing.
  _runOutOfTime = true;
  FailLevel();
}

// Without a runner no routine can be started, so `then` runs at once and `done` is not asked.
// Otherwise WhileAlive ties the wait to the board's life.
void TriviaBoardController::RunWhenIdle(std::function<bool()> done, std::function<void()> then) {
  if (Given().Runner)
    Routines.StartBoardRoutine(WhileAlive(Life().Guard(), WaitUntilThen(std::move(done), std::move(then))));
  else
    then();
}

void TriviaBoardController::RecheckTimeOutLater() {
  // One waiting recheck is enough; further time-outs during the same animation are dropped.
  if (_timeOutPending) return;
  _timeOutPending = true;
  Guarded<TriviaBoardController> self(*this);
  // A board that is gone counts as idle, which ends the wait; `recheck` then returns on its own
  // test.
  auto idle = [self] {
    if (!self) return true;
    const auto& animations = self->BaseBoardAnimationManager();
    return !self->Reveal.WordFoundAnimPlaying() && !(animations && animations->IsPlayingFinishLevel());
  };
  auto recheck = [self] {
    if (!self || !self->_timeOutPending) return;
    // Lowered before the call below, which may meet another animation and has to be able to queue
    // a new recheck.
    self->_timeOutPending = false;
    // A word that finished the question won it: the time-out no longer counts.
    if (self->LevelEnd.LevelResult() == BoardResult::None) self->ShowReplayTimePopup({}, {});
  };
  RunWhenIdle(idle, recheck);
}

void TriviaBoardController::ShowQuestionEnd(BoardResult result) {
  // Stored because DoEndLevel may run only after an advert, when `result` is out of reach.
  _currentQuestionResult = result;
  const auto& interstitial = Adverts.InterstitialManager();
  if (interstitial) interstitial->OnLevelEnded(AdsSource::PushLevelEndTrivia);
  // Only a won question is followed by an advert. The call that tries to play it stands last, so
  // it is made only when the other conditions hold.
  if (result == BoardResult::Success && _triviaModel && _triviaModel->PlayInterstitialBetweenQuestions &&
      Adverts.TryPlayInterstitialAds()) {
    // From here the run goes on when the advert stops showing, or through the watchdog if it is
    // not showing when the wait is over.
    OnVideoAdPlayed.Raise();
    StartWatchdog();
    return;
  }
  DoEndLevel();
}

// Stops an earlier watchdog first, so that at most one handle is tracked.
void TriviaBoardController::StartWatchdog() {
  StopWatchdog();
  Guarded<TriviaBoardController> self(*this);
  auto timeOut = [self] {
    if (!self) return;
    // The advert's end continues the run itself while it shows.
    if (self->_lastAdState == AdState::SHOWING) return;
    Lanternfold::Base::Log::e(WatchdogText);
    self->DoEndLevel();
  };
  _interstitialVideoAdTimeOutEnumerator =
      Routines.StartBoardRoutine(WhileAlive(Life().Guard(), WaitThen(kWatchdogSeconds, timeOut)));
}

// Clearing the handle matters beyond stopping the routine: OnVideoAdsStateUpdated takes a set
// handle as the sign that a question's end is waiting for an advert.
void TriviaBoardController::StopWatchdog() {
  if (!_interstitialVideoAdTimeOutEnumerator) return;
  if (const auto& runner = Given().Runner) runner->StopCoroutine(_interstitialVideoAdTimeOutEnumerator);
  _interstitialVideoAdTimeOutEnumerator = nullptr;
}

void TriviaBoardController::OnVideoAdsStateUpdated(AdState oldState, AdState newState) {
  _lastAdState = newState;
  // Only leaving SHOWING with a watchdog set continues the run. A watchdog that fires during the
  // advert returns without clearing the handle, so a long advert still gets here.
  if (oldState == AdState::SHOWING && _interstitialVideoAdTimeOutEnumerator) DoEndLevel();
}

void TriviaBoardController::DoEndLevel() {
  // Stopped first, so the watchdog and the advert's end do not both end the same question.
  StopWatchdog();
  if (_runOutOfTime) {
    // Lowered before the offer, because closing it calls DoEndLevel again, possibly from within
    // ShowRetryPopup. That second pass has to get beyond this branch to finish the run.
    _runOutOfTime = false;
    ShowRetryPopup();
    return;
  }
  auto* screen = BoardSceneController();
  const auto* provider = Provider();
  // In a run of 5 questions, a success at index 0 to 3 loads the next one and index 4 finishes. A
  // failure, or a missing screen or provider, finishes too.
  if (screen && _currentQuestionResult == BoardResult::Success && provider && !provider->IsLastQuestion()) {
    screen->Exits.PlayNextLevel();
    return;
  }
  TriviaEndLevelPopupView::Finish(*this, _currentQuestionResult);
}

void TriviaBoardController::ShowRetryPopup() {
  TriviaPayOrVideoPopupController::TriviaConfig config;
  // The index counts from 0, so it equals the number of questions before this one: a time-out at
  // index 3 reports 3.
  config.QuestionPassed = QuestionIndex();
  config.TotalQuestions = TotalQuestions();
  config.TitleTid = "trivia_pay_or_video_title";
  config.DescriptionTid = "trivia_pay_or_video_description";
  config.TrackSubcategory = "trivia";
  config.BoardTrackingHelper = this;
  config.AdsSource = AdsSource::TriviaRetry;
  config.ForceDisableVideos = _playedRetryVideo;
  // The count covers paid continues, not videos: with a base amount of 50, one video and one
  // payment make the next price 100. Without a trivia model the empty pool gives no price.
  const auto price = _triviaModel ? TriviaContinuePrice(_triviaModel->CostContinue, _currentQuestionRetries)
                                  : TriviaContinuePrice(ResourcePool(), _currentQuestionRetries);
  if (price) config.SetResourceCost(std::make_shared<ResourcePool>(ResourcePool{*price}));
  Guarded<TriviaBoardController> self(*this);
  // The back button is hidden while the offer is up and comes back when it closes or cannot be
  // shown.
  auto setBack = [self](bool shown) {
    if (!self) return;
    if (auto view = self->Layout.TopBarView())
      if (auto back = view->GetBackButton()) back->GetSceneObject().SetActive(shown);
  };
  config.OnClose = [setBack] { setBack(true); };
  // The cast needs TriviaContinueAction and the popup's Decision to keep matching values; a change
  // to one enum has to be made in the other.
  config.DecisionCallback = [self](PayOrVideoPopupController::Decision decision) {
    if (self) self->OnContinueDecision(static_cast<TriviaContinueAction>(decision));
  };
  // Neither a price nor a video: the run ends as if the player closed the offer.
  const bool video =
      !_playedRetryVideo && _rewardedAds && _rewardedAds->CanPlayRewardedVideo(AdsSource::TriviaRetry);
  if (!price && !video) {
    OnContinueDecision(TriviaContinueAction::Close);
    return;
  }
  setBack(false);
  // An offer that cannot be shown counts as closed; otherwise no decision would arrive and the run
  // would stay on the failed question.
  if (!StackController() || !TriviaPayOrVideoPopupController::SpawnPopup(*StackController(), config)) {
    setBack(true);
    OnContinueDecision(TriviaContinueAction::Close);
  }
}

void TriviaBoardController::OnContinueDecision(TriviaContinueAction decision) {
  // Tracked before the decision is carried out, as a retry loads another question and the event
  // has to name the one that timed out.
  if (_trackingManager)
    if (const auto* question = dynamic_cast<const TriviaLevelModel*>(Model().Level().get()))
      _trackingManager->TrackQuestionTimeOut(*question, decision);
  switch (decision) {
    case TriviaContinueAction::WatchVideo:
      _playedRetryVideo = true;
      OnRetryQuestion();
      break;
    case TriviaContinueAction::PayResource:
      // Raises the next price: TriviaContinuePrice doubles once per count.
      ++_currentQuestionRetries;
      OnRetryQuestion();
      break;
    case TriviaContinueAction::Close:
      // The failure already latched: the run ends through the end of the question.
      DoEndLevel();
      break;
  }
}

void TriviaBoardController::OnRetryQuestion() {
  // The slot is replaced before the reload. The result is ignored: when no replacement can be
  // drawn, the slot keeps its question and the player gets that one again.
  if (auto* provider = Provider()) provider->ReplaceCurrentQuestion();
  // Set before LoadLevel, because OnLevelLoaded reads and clears it.
  _replacedQuestion = true;
  if (auto* screen = BoardSceneController()) screen->LoadLevel(false);
}

// Looks the audio manager up on each call; in a scene without one the sound is skipped.
void TriviaBoardController::PlaySound(const char* name) {
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>()) audio->Play(name);
}
