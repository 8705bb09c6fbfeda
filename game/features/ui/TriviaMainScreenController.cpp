/*
 * Runs the trivia event's main screen: it claims reached milestones, starts question boards, spins
 * the prize wheel and shows one layout per state. Init injects the services and prepares the wheel
 * before OnLoad subscribes to events and draws the first state. Events, closed popups and finished
 * animations then lead back to UpdateState, which works the state out afresh from schedule,
 * tickets and milestones. A return from a board goes through OnExitBoard, which claims or closes.
 * TriviaMainScreenFlow holds the steps; its delayed work checks through a weak reference or a life
 * guard that the screen still exists.
 */
#include "game/features/ui/TriviaMainScreenController.hpp"

#include <utility>

#include "framework/ads/AdState.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/ui/FeatureMilestonesBarController.hpp"
#include "game/features/ui/FeatureTutorialController.hpp"
#include "game/features/ui/TriviaTrackingManager.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameType.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/modes/ModeServices.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaModeHandlers.hpp"
#include "game/shell/ui/DownloadableUiAssetController.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIGrayscaleController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/SpinningWheelTheme.hpp"
#include "game/store/ui/SpinningWheelController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using Lanternfold::Base::Log;

std::span<const Engyn::EnumName> EngynEnumNames(TriviaScreenState*) {
  static const Engyn::EnumName names[] = {
      {"Undefined", 0}, {"Preview", 1}, {"NoSpin", 2}, {"Spin", 3}, {"Completed", 4}};
  return names;
}

// The screen's steps that are no part of its interface.
class TriviaMainScreenFlow {
 public:
  using Screen = TriviaMainScreenController;
  using State = TriviaScreenState;
  using MilestonePtr = Screen::MilestonePtr;

  static FeatureMilestonesManager* Milestones(const Screen& s) {
    return s._bucketManager ? s._bucketManager->FeatureMilestonesManager().get() : nullptr;
  }
  static bool InPreview(const Screen& s) {
    return s._scheduleManager && s._scheduleManager->IsScheduleInPreview();
  }
  static bool Running(const Screen& s) {
    return s._scheduleManager && s._scheduleManager->IsScheduleRunning();
  }
  // Animation and popup callbacks keep this weak reference rather than the screen, so one that
  // fires after the screen is gone gets nothing from Lock and returns.
  static Engyn::WeakRef<Screen> Self(Screen& s) { return Engyn::WeakRef<Screen>(Engyn::Ref<Screen>(&s)); }

  static void SetTop(Screen& s, const char* key) {
    if (s._view._topDesc) s._view._topDesc->SetTextKey(key);
  }
  static void Show(const Engyn::Component* c, bool shown) {
    if (c) c->GetSceneObject().SetActive(shown);
  }
  static void StartRoutine(Screen& s, Engyn::Routine body) {
    // The body works with a plain pointer to the screen, and the app's runner can outlive the
    // screen, so the routine is wrapped to stop once OnDestroyed revokes the life.
    Engyn::Routine guarded = WhileAlive(s.Life().Guard(), std::move(body));
    // The app's runner keeps running while the screen is hidden below a board.
    if (s._coroutineRunner)
      s._coroutineRunner->StartCoroutine(std::move(guarded));
    else
      s.StartCoroutine(std::move(guarded));
  }

  // Disabling takes every listener off the five buttons; enabling puts them back.
  static void SetButtons(Screen& s, bool enabled) {
    s._buttonsEnabled = enabled;
    Screen::Parts& v = s._view;
    // The listeners go first even when enabling, so a second call with true does not make one
    // press fire twice.
    for (const auto& button :
         {v._spinButton, v._closeButton, v._previewOkButton, v._infoButton, v._questionsButton})
      if (button) button->OnClick().RemoveAllListeners();
    if (!enabled) return;
    if (v._spinButton)
      v._spinButton->OnClick().AddListener(Engyn::Action<>::Bind(&s, &Screen::SpinButtonOnClick));
    if (v._closeButton) v._closeButton->OnClick().AddListener(Engyn::Action<>::Bind(&s, &Screen::Close));
    if (v._previewOkButton)
      v._previewOkButton->OnClick().AddListener(Engyn::Action<>::Bind(&s, &Screen::Close));
    if (v._infoButton)
      v._infoButton->OnClick().AddListener(Engyn::Action<>::Bind(&s, &Screen::OnInfoPressed));
    if (v._questionsButton) {
      v._questionsButton->OnClick().AddListener(Engyn::Action<>::Bind(&s, &Screen::OnQuestionsPressed));
      // A run without questions (tab not loaded, every bucket done) cannot start: shown disabled.
      v._questionsButton->SetInteractable(s._bucketManager && s._bucketManager->ActiveBucket());
    }
  }

  // Layout: the state's timeline shown and played, the others hidden. False for Undefined.
  static bool ApplyLayout(Screen& s, State state) {
    if (state == State::Undefined) {
      Log::e(Screen::kUndefinedStateText);
      return false;
    }
    // An unchanged state still counts as success: the caller goes on to refresh texts, bar and
    // wheel, but the timeline is not played again. After NoSpin, two updates that both give Spin
    // play the Spin timeline once.
    if (state == s._currentState) return true;
    s._currentState = state;
    for (const auto& entry : s._view._stateTimelines) {
      if (!entry.Director) continue;
      const bool shown = entry.State == state;
      entry.Director->GetSceneObject().SetActive(shown);
      if (shown) entry.Director->Play();
    }
    return true;
  }

  // The bar over the manager's milestones; hidden when there are none to show.
  static void InitBar(Screen& s) {
    auto& bar = s._view._featureMilestonesBarController;
    if (!bar) return;
    const auto& manager = s._bucketManager ? s._bucketManager->FeatureMilestonesManager() : nullptr;
    const bool shown = manager && !manager->Milestones().empty();
    Show(bar.Get(), shown);
    if (shown) bar->Init(manager);
  }

  static void SetMilestoneText(Screen& s) {
    auto& text = s._view._milestoneRemaining;
    if (!text) return;
    FeatureMilestonesManager* manager = Milestones(s);
    // Without a manager or milestones the text shows 0. Otherwise it is the manager's distance to
    // the next one, so 15 points left gives the parameter "15".
    const int32_t points =
        manager && !manager->Milestones().empty() ? manager->GetPointsToNextMilestone() : 0;
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(Screen::kNextMilestoneKey);
    key->AddParamText(std::to_string(points));
    text->SetLocalizedTextKey(std::move(key));
  }

  static void UpdateSpin(Screen& s) {
    SetTop(s, Screen::kDescKey);
    SetMilestoneText(s);
    InitBar(s);
    auto& wheel = s._view._spinningWheelController;
    // An unlocked wheel needs no animation, so button and listeners come back at once. A missing
    // wheel takes the same path, as no animation would ever bring them back.
    if (!wheel || !wheel->IsLocked()) {
      Show(s._view._spinButton.Get(), true);
      SetButtons(s, true);
      return;
    }
    // Until the lock animation ends the five buttons do not react; the callback given to
    // PlayUnlock is what restores them.
    Show(s._view._spinButton.Get(), false);
    SetButtons(s, false);
    Engyn::WeakRef<Screen> self = Self(s);
    wheel->PlayUnlock([self] {
      auto screen = self.Lock();
      if (!screen) return;
      Show(screen->_view._spinButton.Get(), true);
      SetButtons(*screen, true);
    });
  }

  static void ShowMilestoneReward(Screen& s, const MilestonePtr& milestone) {
    Engyn::WeakRef<Screen> self = Self(s);
    // Ends a claim: clears the flag, gives the buttons back and draws the state as it is now. It
    // runs when the popup closes, or directly below when no popup can be shown, since the screen
    // would otherwise stay without working buttons.
    auto closed = [self] {
      auto screen = self.Lock();
      if (!screen) return;
      screen->_claimRunning = false;
      SetButtons(*screen, true);
      screen->UpdateState();
    };
    Engyn::Ref<RewardInstantPopupController> popupTemplate = RewardInstantPopupController::LoadTemplate();
    if (!popupTemplate || !s._stackController) {
      closed();
      return;
    }
    const ResourcePool reward = milestone->Reward();
    UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *s._stackController, popupTemplate,
        [&](RewardInstantPopupController& popup) { popup.Init(reward, closed); }, true);
  }

  static void OnBarFilled(Screen& s, const MilestonePtr& milestone) {
    // No milestone means the bar only moved to the new points: there is no popup to wait for, so
    // the buttons return here.
    if (!milestone) {
      SetButtons(s, true);
      s.UpdateState();
      return;
    }
    auto& lock = s._view._bigIconLockController;
    // The lock animation is played only if the big icon is really on screen. When the milestone
    // has no big icon, or the icon is hidden, the reward popup follows directly.
    if (milestone->IconBig && lock && s._view._bigIconAsset &&
        s._view._bigIconAsset->GetSceneObject().ActiveInHierarchy()) {
      Engyn::WeakRef<Screen> self = Self(s);
      lock->PlayUnlock([self, milestone] {
        if (auto screen = self.Lock()) ShowMilestoneReward(*screen, milestone);
      });
      return;
    }
    ShowMilestoneReward(s, milestone);
  }

  static Engyn::Routine WaitAndDoProgress(Screen* s, MilestonePtr milestone) {
    if (milestone) {
      // Taken off before the wait, so that no press can start a board or close the screen between
      // the claim and its reward.
      SetButtons(*s, false);
      if (s->_trackingManager) s->_trackingManager->TrackMilestoneClaimed(*milestone);
    }
    co_yield Engyn::WaitForSeconds{TriviaMainScreenTiming::kBarDelay};
    FeatureMilestonesManager* manager = Milestones(*s);
    auto& bar = s->_view._featureMilestonesBarController;
    // Without a visible bar there is no fill to wait for; calling OnBarFilled directly lets a
    // claim still reach its reward and the buttons return.
    if (!bar || !manager || !bar->GetSceneObject().ActiveInHierarchy()) {
      OnBarFilled(*s, milestone);
      co_return;
    }
    Engyn::WeakRef<Screen> self = Self(*s);
    bar->PlayTo(
        manager->MilestonePoints(),
        [self, milestone] {
          if (auto screen = self.Lock()) OnBarFilled(*screen, milestone);
        },
        milestone);
  }

  static void AskAdsReminder(Screen& s) {
    s._showNoAdsPopup = false;
    if (s._adsReminderManager) s._adsReminderManager->TryShowAdsReminder({});
  }

  static Engyn::Routine InterstitialAfterRun(Screen* s) {
    co_yield Engyn::WaitForSeconds{TriviaMainScreenTiming::kInterstitialDelay};
    const bool played =
        s->_interstitialManager && s->_interstitialManager->PlayVideo(AdsSource::PushLevelEndTrivia,
                                                                      static_cast<int32_t>(GameType::TRIVIA),
                                                                      Screen::kInterstitialLevel);
    // With a video playing, the reminder waits for the first change to a state other than SHOWING.
    // Without one it is asked for at once, but only if a video was played between the questions of
    // the run.
    if (played) {
      s->_interstitialState = s->_interstitialManager->OnVideoAdsStateUpdate.Subscribe(
          [s](Lanternfold::Ads::AdState, Lanternfold::Ads::AdState now) {
            if (now == Lanternfold::Ads::AdState::SHOWING) return;
            s->_interstitialState.Reset();
            AskAdsReminder(*s);
          });
    } else if (s->_showNoAdsPopup) {
      AskAdsReminder(*s);
    }
  }

  static void Listen(Screen& s) {
    // Dropping the old subscriptions first keeps a repeated OnLoad from handling one event twice.
    // The handlers hold the screen by reference, so the list must be cleared before the screen
    // goes, as OnDestroyed does.
    s._subscriptions.clear();
    if (s._stackController)
      s._subscriptions.push_back(s._stackController->ActionEvent.Subscribe(
          [&s](Lanternfold::GUIControl::UIViewController& view,
               Lanternfold::GUIControl::UIStackController::ActionType action, int) {
            // Only the tutorial popup matters here: its push hides the screen's content, and any
            // other action on it shows the content again.
            if (!Engyn::RefCast<FeatureTutorialController>(
                    Engyn::Ref<Lanternfold::GUIControl::UIViewController>(&view)))
              return;
            if (auto& container = s._view._screenContainer)
              container->GetSceneObject().SetActive(
                  action != Lanternfold::GUIControl::UIStackController::ActionType::Push);
          }));
    if (s._spinningWheelManager)
      s._subscriptions.push_back(s._spinningWheelManager->RewardsUpdated().Subscribe(
          [&s](const SpinningWheelList&) { SetMilestoneText(s); }));
    if (auto& wheel = s._view._spinningWheelController)
      s._subscriptions.push_back(wheel->OnRewardsClaimed.Subscribe([&s] {
        if (Running(s))
          s.UpdateState();
        else
          s.Close();
      }));
    if (s._scheduleManager) {
      s._subscriptions.push_back(s._scheduleManager->ScheduleStarted.Subscribe(
          [&s](const FeatureScheduleTracker::SchedulePtr&, int32_t) { s.UpdateState(); }));
      s._subscriptions.push_back(s._scheduleManager->ScheduleFinished.Subscribe([&s] {
        // During a board the screen stays, because a milestone reached there is still to be
        // claimed; OnExitBoard looks at the schedule again afterwards and closes then if need be.
        if (!s._playingBoard) s.Close();
      }));
    }
  }
};

using Flow = TriviaMainScreenFlow;

void TriviaMainScreenController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TriviaMainScreenController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  using S = TriviaMainScreenController;
  d.Field(&S::_stackController, OptionalDependency());
  d.Field(&S::_playerModel, OptionalDependency());
  d.Field(&S::_scheduleManager, OptionalDependency());
  d.Field(&S::_bucketManager, OptionalDependency());
  d.Field(&S::_triviaFeatureActiveEventModel, OptionalDependency());
  d.Field(&S::_trackingManager, OptionalDependency());
  d.Field(&S::_interstitialManager, OptionalDependency());
  d.Field(&S::_spinningWheelManager, OptionalDependency());
  d.Field(&S::_gameModel, OptionalDependency());
  d.Field(&S::_adsReminderManager, OptionalDependency());
  d.Field(&S::_tutorialComponent, OptionalDependency());
  d.Field(&S::_coroutineRunner, OptionalDependency());
}

Engyn::Ref<TriviaMainScreenController> TriviaMainScreenController::LoadPrefab() {
  return Engyn::Resources::Load<TriviaMainScreenController>(kTemplateName);
}

void TriviaMainScreenController::Init() {
  // The engine makes the screen from its template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_gameModel && _gameModel->SpinningWheelModel() && _triviaFeatureActiveEventModel)
    _theme = _gameModel->SpinningWheelModel()->GetTheme(_triviaFeatureActiveEventModel->SpinningWheelId);
  if (auto& wheel = _view._spinningWheelController) {
    wheel->Init(_theme);
    // Locked from the start, so that the first update in the Spin state finds a lock to open and
    // plays its animation.
    wheel->SetLocked(true);
  }
  if (auto& lock = _view._bigIconLockController) {
    Engyn::Ref<Engyn::Transform> icon =
        _view._bigIconAsset ? Engyn::Ref<Engyn::Transform>(&_view._bigIconAsset->GetTransform())
                            : Engyn::Ref<Engyn::Transform>();
    Engyn::Ref<UIGrayscaleController> gray = _view._bigIconGrayscaleController;
    lock->Init(icon, [gray](bool locked) {
      if (gray) gray->SetGrayMaterialEnabled(locked);
    });
  }
  // Comes last because it needs the injected services and, through SetBigReward, locks the big
  // icon whose lock was set up just above.
  TryClaimCurrentMilestone();
}

void TriviaMainScreenController::OnLoad() {
  UIViewController::OnLoad();
  Flow::Listen(*this);
  // A claim started at Init holds the buttons until its reward popup closes.
  if (!_claimRunning) Flow::SetButtons(*this, true);
  UpdateState();
}

void TriviaMainScreenController::OnAppeared() {
  UIViewController::OnAppeared();
  // The flag is set when a board is pushed, so the first appearance and a return from a popup stop
  // here; only a return from a board leads to the interstitial.
  if (!_playingBoard) return;
  _playingBoard = false;
  Flow::StartRoutine(*this, Flow::InterstitialAfterRun(this));
}

void TriviaMainScreenController::OnDestroyed() {
  // Ends routines that are still waiting, which the app's runner would otherwise carry on with
  // after the screen is gone. The subscriptions below go for the same reason, as handlers among
  // them use the screen by plain pointer.
  _life.Revoke();
  _interstitialState.Reset();
  _boardSubscriptions.clear();
  _subscriptions.clear();
  UIViewController::OnDestroyed();
}

void TriviaMainScreenController::Update() {
  if (!_view._timeLeftText || !_scheduleManager) return;
  const bool timed = _scheduleManager->IsScheduleRunning() || _scheduleManager->IsScheduleInPreview();
  _view._timeLeftText->SetText(
      DateUtils::GetLocalizedTimeWithTypes(timed ? _scheduleManager->RemainingActiveScheduleSeconds() : 0));
}

TriviaScreenState TriviaMainScreenController::GetScreenState() const {
  TriviaScreenFacts facts;
  facts.InPreview = Flow::InPreview(*this);
  // A ticket is the resource the theme names as its cost: a player holding 3 of it gives Tickets =
  // 3. Without a player or a theme the fact keeps its default.
  if (_playerModel && _theme) facts.Tickets = _playerModel->Resources().Get(_theme->Cost());
  facts.Milestones = Flow::Milestones(*this);
  return GetTriviaScreenState(facts);
}

void TriviaMainScreenController::UpdateState() {
  const ScreenState state = GetScreenState();
  // Undefined stops here, before any lock, text or picture is touched, so the last layout stays.
  if (!Flow::ApplyLayout(*this, state)) return;
  auto& wheel = _view._spinningWheelController;
  switch (state) {
    case ScreenState::Preview:
      Flow::SetTop(*this, kDescKey);
      if (wheel) wheel->SetLocked(false);
      break;
    case ScreenState::NoSpin:
      Flow::SetTop(*this, kDescKey);
      // Locked again, so that the next ticket, and with it the Spin state, plays the unlock
      // animation in UpdateSpin.
      if (wheel) wheel->SetLocked(true);
      Flow::SetMilestoneText(*this);
      SetBigReward();
      Flow::InitBar(*this);
      break;
    case ScreenState::Spin:
      Flow::UpdateSpin(*this);
      break;
    case ScreenState::Completed:
      if (wheel) wheel->SetLocked(true);
      Flow::Show(_view._bigIconAsset.Get(), false);
      Flow::SetTop(*this, kCompletedDescKey);
      break;
    case ScreenState::Undefined:
      break;
  }
}

void TriviaMainScreenController::SetBigReward() {
  MilestonePtr next;
  FeatureMilestonesManager* manager = Flow::Milestones(*this);
  // Wheel and big icon take turns. A next milestone with an IconBig switches the icon on and the
  // wheel off; with no manager, no next milestone or no IconBig it is the other way round, and the
  // lock is left alone.
  const bool big = manager && manager->TryGetNextMilestoneToClaim(next) && next && next->IconBig;
  Flow::Show(_view._spinningWheelController.Get(), !big);
  Flow::Show(_view._bigIconAsset.Get(), big);
  if (!big) return;
  if (_view._bigIconAsset) _view._bigIconAsset->Init(next->IconBig);
  if (_view._bigIconLockController) _view._bigIconLockController->SetLocked(true);
}

bool TriviaMainScreenController::TryClaimCurrentMilestone() {
  if (Flow::InPreview(*this)) return false;
  // Has to come before the claim: it picks the picture by the manager's next milestone to claim,
  // which the claim may move on, while OnBarFilled unlocks the picture for the milestone just
  // claimed.
  SetBigReward();
  FeatureMilestonesManager* manager = Flow::Milestones(*this);
  MilestonePtr milestone;
  // An empty list has nothing to claim, though the manager counts it completed.
  const bool claimed = manager && !manager->Milestones().empty() &&
                       manager->TryGetMilestonePendingClaim(milestone) && manager->TryClaimNextMilestone();
  // The milestone may have been found although the claim then failed. Emptied, it lets the routine
  // below fill the bar without tracking or rewarding anything.
  if (!claimed) milestone = {};
  // A claim holds the buttons from here to its reward popup's close, also over the screen's load.
  if (claimed) _claimRunning = true;
  // Started without a claim as well, because points won on a board still have to move the bar.
  Flow::StartRoutine(*this, Flow::WaitAndDoProgress(this, milestone));
  return claimed;
}

void TriviaMainScreenController::SpinButtonOnClick() {
  auto& wheel = _view._spinningWheelController;
  if (!wheel || !wheel->Spin()) return;
  Flow::Show(_view._spinButton.Get(), false);
  if (!_trackingManager) return;
  FeatureMilestonesManager* manager = Flow::Milestones(*this);
  MilestonePtr current = manager ? manager->GetCurrentMilestone() : nullptr;
  _trackingManager->TrackWheelSpin(current.get());
}

void TriviaMainScreenController::OnQuestionsPressed() {
  // A new run drops the wait for the last ad's end, so its reminder does not come up over the
  // board.
  _interstitialState.Reset();
  auto handlers = _bucketManager
                      ? std::make_shared<TriviaModeHandlers>(_bucketManager, ModeServices::FromRoot())
                      : nullptr;
  if (!handlers || !handlers->HasQuestions()) {
    if (!_noQuestionsLogged) Log::e(kNoQuestionsText);
    _noQuestionsLogged = true;
    if (_view._questionsButton) _view._questionsButton->SetInteractable(false);
    return;
  }
  SoundPlayer::Play(kMainSound);
  Engyn::Ref<BoardSceneController> prefab =
      _view._boardScenePrefab ? _view._boardScenePrefab
                              : Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
  if (!prefab || !_stackController) return;
  _boardSubscriptions.clear();
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *_stackController, prefab,
      [&](BoardSceneController& board) {
        // Tells OnAppeared that the next appearance is a return from a board, and keeps the
        // ScheduleFinished handler from closing the screen meanwhile.
        _playingBoard = true;
        board.Init(0, {}, handlers, false);
        std::shared_ptr<PlayerStatistics> statistics =
            _playerModel ? _playerModel->GetPlayerStatistics() : nullptr;
        if (statistics)
          _boardSubscriptions.push_back(board.PowerUpActions.OnPowerUpUsed().Subscribe(
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
        _boardSubscriptions.push_back(board.Exits.OnExitBoard().Subscribe([this] { OnExitBoard(); }));
        // Only the trivia board reports a video between its questions; this screen opens no other.
        if (auto trivia = std::dynamic_pointer_cast<TriviaBoardController>(board.BaseBoardController()))
          _boardSubscriptions.push_back(
              trivia->OnVideoAdPlayed.Subscribe([this] { _showNoAdsPopup = true; }));
      },
      true);
}

void TriviaMainScreenController::OnInfoPressed() {
  if (_tutorialComponent) FeatureTutorialController::SpawnPopup(_tutorialComponent->FeatureTutorialModel());
}

void TriviaMainScreenController::OnExitBoard() {
  // The claim is tried first even if the schedule has ended, so a milestone reached on the last
  // board is still rewarded. The screen closes only when nothing was claimed and the schedule is
  // not running.
  if (!TryClaimCurrentMilestone() && !Flow::Running(*this)) Close();
}

void TriviaMainScreenController::Close() {
  // The listeners go first, so a second press while the screen is hiding does nothing.
  Flow::SetButtons(*this, false);
  SoundPlayer::Play(kCloseSound);
  // Closed while it still appears (the schedule ended at once): only an immediate hide removes it.
  DestroyOnHide = true;
  const ViewState view = UIViewController::State();
  if (view == ViewState::Initial || view == ViewState::Appearing) {
    HideImmediate(true);
    return;
  }
  UIViewController::Close();
}
