/*
 * Runs the popup of a completed level: score count, chapter reward, piggy bank and the mode's own
 * animation, then on to the next level or the screen before. Init must come first;
 * OnSignalStartScoreAnimation starts EndLevelRoutine, which leads to OnAnimationsComplete, and a
 * tap cuts it short through FinishCounting. _movedPoints, _movedPointsTracked and _rewardSettled
 * record what is already done, so that the routine, a tap and the popup's going away do not repeat
 * each other's work. OnNextLevel hides the popup, and OnDisappeared goes on from there.
 */
#include "game/board-screens/ui/EndLevelPopupController.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/IEndLevelInfoIconDataProvider.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/BundlePreloadManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/OfferManager.hpp"
#include "game/tutorials/ui/ScoreTutorialPopupController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Base::Log;
using Lanternfold::GUIControl::UIStackController;
using Type = QPResourcesUtils::ResourceType;

// The value is in seconds, as WaitForSeconds takes it.
EndLevelPopupController::EndLevelPopupController() : Wait100Milliseconds(0.1f) {}

void EndLevelPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EndLevelPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&EndLevelPopupController::_player, OptionalDependency());
  // These three are required, yet their uses below still test for null, because Init clears them
  // before each injection.
  d.Field(&EndLevelPopupController::_trackingManager, RequiredDependency());
  d.Field(&EndLevelPopupController::_offerManager, RequiredDependency());
  d.Field(&EndLevelPopupController::_interstitialAdsManager, RequiredDependency());
  // Into the record of its other services.
  auto given = [&d](auto EndLevelServices::*member, ServiceDependencyAttribute mark) {
    using V = std::remove_reference_t<decltype(std::declval<EndLevelServices&>().*member)>;
    // Capturing a pointer to member lets one lambda register services of different types; V is
    // deduced from the member itself.
    d.Property([member](EndLevelPopupController& c) { return c._services.*member; },
               [member](EndLevelPopupController& c, V v) { c._services.*member = std::move(v); }, mark);
  };
  given(&EndLevelServices::Notifications, OptionalDependency());
  given(&EndLevelServices::PiggyStatus, OptionalDependency());
  given(&EndLevelServices::PiggyBank, OptionalDependency());
  given(&EndLevelServices::PiggySchedule, OptionalDependency());
  // Collected as a list, so several providers can each add an icon in ShowInfoIcons.
  given(&EndLevelServices::InfoIcons, {.AsList = true});
  given(&EndLevelServices::Regions, OptionalDependency());
  given(&EndLevelServices::Bundles, OptionalDependency());
  given(&EndLevelServices::Preload, OptionalDependency());
  d.Property(
      [](EndLevelPopupController& c) {
        // The stack is held weakly, so it is locked for the read. The returned pointer shares the
        // owner's count while pointing at the controller.
        Engyn::Ref<UIStackController> stack = c._services.Stack.Lock();
        return stack ? std::shared_ptr<UIStackController>(stack.Owner(), stack.Get())
                     : std::shared_ptr<UIStackController>();
      },
      [](EndLevelPopupController& c, std::shared_ptr<UIStackController> stack) {
        c._services.Stack = Engyn::Ref<UIStackController>(std::move(stack));
      },
      OptionalDependency());
}

void EndLevelPopupController::Init(std::shared_ptr<LevelModel> level, Engyn::Ref<IBoardTopBar> topBar,
                                   BaseBoardController* baseBoard, GameModeScreen* eventModeHandlers) {
  // The services the popup uses, and no notice over it.
  // Each Init takes the root's services of now (a restart makes new ones).
  _player = nullptr;
  // Cleared first, so that an optional service absent from the new root ends as null instead of
  // keeping the old object.
  _trackingManager = nullptr;
  _offerManager = nullptr;
  _interstitialAdsManager = nullptr;
  _services = {};
  Lanternfold::Dependency::Services::Inject(*this);
  if (const auto& notifications = _services.Notifications) notifications->ClearVisualNotifications();
  // The level, the bar and the board the popup ends.
  _levelModel = std::move(level);
  _topBar = Engyn::RefCast<::TopBarView>(topBar);
  _baseBoard = baseBoard;
  _eventModeHandlers = eventModeHandlers;
  // The bundle is the board screen's; a restart may free the screen before this popup, whose
  // going away still marks a reward in flight through it.
  if (_baseBoard && _baseBoard->BoardSceneController() &&
      _baseBoard->BoardSceneController()->Handlers().get() == _eventModeHandlers)
    _handlersUntilComplete = _baseBoard->BoardSceneController()->Handlers();
  // FinishCounting reads this: a tap before Init is forgotten, a tap after it is remembered until
  // the sequence starts.
  _initialized = true;
  if (_topBar) _topBar->GetSceneObject().SetActive(false);
  // The intro plays once; the timeline holds its last frame.
  if (_introAnimation && _introAnimation->WrapMode() != Engyn::DirectorWrapMode::None)
    _introAnimation->SetWrapMode(Engyn::DirectorWrapMode::None);
  if (_director) {
    // Play on awake goes off as well, because ScoreRoutine activates the director's object and
    // then plays it itself.
    _director->SetWrapMode(Engyn::DirectorWrapMode::Hold);
    _director->SetPlayOnAwake(false);
  }
  // The advert manager counts the level's end.
  if (_interstitialAdsManager) _interstitialAdsManager->OnLevelEnded(AdsSource::PushLevelEnd);
  // The mode's title for the level.
  if (_eventModeHandlers && _levelTitle && _levelModel)
    _levelTitle->SetLocalizedTextKey(
        _eventModeHandlers->Definition().EndLevelPopupHandler().EndLevelTitle(*_levelModel));
  // Everything the animations show starts hidden.
  if (_chapterRewardWidget) _chapterRewardWidget->GetSceneObject().SetActive(false);
  if (_scoreFx) _scoreFx->SetActive(false);
  // AppendAppear refuses an element that is already active, so the score and chapter widgets have
  // to be hidden here or they would not be animated.
  if (_scoreWidget) _scoreWidget->SetActive(false);
  if (_nextButton) _nextButton->GetSceneObject().SetActive(false);
  TopBarActive(false);
  // The chapter of the level and its levels with a reward.
  const int32_t levelNumber = _levelModel ? _levelModel->Level() : 0;
  // Without a mode screen the chapter is this one level with no rewards, which leads to the branch
  // that skips the chapter step.
  int32_t first = levelNumber;
  int32_t last = levelNumber;
  std::vector<int32_t> levelsWithRewards;
  if (_eventModeHandlers) {
    LevelProvider& provider = _eventModeHandlers->Definition().LevelProvider();
    std::tie(first, last) = provider.GetFirstAndLastLevelInChapter(levelNumber);
    levelsWithRewards = provider.GetLevelsWithRewards(first, last);
  }
  if (!levelsWithRewards.empty()) {
    // The chapter's last level should have the reward.
    if (last != levelsWithRewards.back())
      Log::e("Last level of the chapter " + std::to_string(last) +
             " should have a reward. Last reward found at level " + std::to_string(levelsWithRewards.back()));
    std::shared_ptr<ResourcePool> reward;
    // The reward is looked up only when this level is the first rewarded one of the chapter. With
    // rewards at levels 5 and 10, level 5 passes its pool and level 10 passes null.
    if (levelsWithRewards.front() == levelNumber && _eventModeHandlers)
      if (auto rewarding = _eventModeHandlers->Definition().LevelProvider().GetLevel(levelNumber, 0))
        reward = rewarding->Reward();
    // The lower bounds are one less than the level. For a chapter from 11 to 20 at level 15 the
    // widget gets 10 and 20 for the chapter, 14 and 15 for the progress. Widening to 64 bits comes
    // before the subtraction, so it cannot overflow.
    if (_chapterRewardWidget)
      _chapterRewardWidget->Init(
          this, _eventModeHandlers ? &_eventModeHandlers->Definition().LevelTrackingHandler() : nullptr,
          int64_t{first} - 1, last, int64_t{levelNumber} - 1, levelNumber, std::move(reward),
          std::move(levelsWithRewards));
  } else {
    // No chapter reward to show.
    _skipChapterRewards = true;
    // Logged only when the chapter reaches the player's highest uncompleted level; replaying an
    // older chapter without rewards stays silent.
    if (_player && last >= _player->HighestLevelNotCompleted()) Log::e(NoRewardPerChapterText);
  }
  // The piggy bank's contribution waits for its turn.
  if (_piggyContributionController) {
    // EndLevelRoutine activates the object when its turn comes, and OnAnimationsComplete enables
    // the button.
    _piggyContributionController->GetSceneObject().SetActive(false);
    _piggyContributionController->ToggleButton(false);
  }
}

void EndLevelPopupController::TopBarActive(bool enabled) {
  // The popup's own raycaster and the real bar are switched together, so that neither takes input
  // while the animations run.
  if (_fakeTopBarRaycaster) _fakeTopBarRaycaster->SetEnabled(enabled);
  if (_topBar) _topBar->SetInteractable(enabled);
}

void EndLevelPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  // The sound and the sorting belong to the first appearance; a later one stops here.
  if (!_firstAppeared) return;
  _firstAppeared = false;
  SoundPlayer::Play("stg_mp_win");
  if (_introAnimation) _introAnimation->SetPlayOnAwake(false);
  // The orders build on the popup's canvas. With 10 there, the impact effect gets 11, the rescue
  // effects 12, the main area 13, the glow 14 and the bar's canvas 15, so the bar draws above the
  // rest.
  const int s = _canvas ? _canvas->SortingOrder() : 0;
  if (_rendererGlowVFX) _rendererGlowVFX->SetSortingOrder(s + 4);
  if (_rendererImpactVFX) _rendererImpactVFX->SetSortingOrder(s + 1);
  if (_rendererRescueVFX) _rendererRescueVFX->SetSortingOrder(s + 2);
  if (_rendererRescue2VFX) _rendererRescue2VFX->SetSortingOrder(s + 2);
  if (_canvasMainArea) _canvasMainArea->SetSortingOrder(s + 3);
  if (_fakeTopBarCanvas) _fakeTopBarCanvas->SetSortingOrder(s + 5);
}

void EndLevelPopupController::OnSignalStartScoreAnimation() {
  // The signal has two uses: before the intro has finished it starts the sequence, afterwards it
  // makes the director jump to the marker track and starts nothing.
  if (_isIntroFinished) {
    if (_director) PlayableDirectorExtensions::JumpTo(*_director, MarkerTrackName);
    return;
  }
  // A repeated signal must not start a second routine, which would play the steps twice.
  if (_sequenceStarted) return;
  _sequenceStarted = true;
  Engyn::Ref<EndLevelPopupController> self(this);
  // The handle is kept so that FinishCounting can stop the routine.
  _endLevelRoutine = StartCoroutine(WhileAlive(self, EndLevelRoutine(self)));
  // Tapped during the intro.
  if (_finishWhenStarted) FinishCounting();
}

void EndLevelPopupController::OnIntroFinished() {
  _isIntroFinished = true;
}

// Queues a grow and fade for one element and tells whether it did. The element must be inactive
// and carry a CanvasGroup; otherwise the problem is logged and the element stays as it is.
bool EndLevelPopupController::AppendAppear(Engyn::tween::Sequence& sequence, Engyn::SceneObject* element) {
  if (!element) return false;
  if (element->ActiveSelf()) {
    Log::e(NotInactiveText);
    return false;
  }
  Engyn::Ref<Engyn::CanvasGroup> group = element->GetComponent<Engyn::CanvasGroup>();
  if (!group) {
    Log::e(NoCanvasGroupText);
    return false;
  }
  Engyn::Transform& transform = element->GetTransform();
  // Zeroed while the element is still inactive, so it cannot flash at full size before its tween
  // begins.
  transform.SetLocalScale({0.f, 0.f, 0.f});
  group->SetAlpha(0.f);
  // The callback runs later, so it holds its own reference and tests it in case the element has
  // gone by then.
  Engyn::Ref<Engyn::SceneObject> target{element};
  sequence.AppendCallback([target] {
    if (target) target->SetActive(true);
  });
  sequence.Append(Engyn::tween::LocalScale(transform, 1.f, ElementAppearAnimDuration));
  // Join runs the fade beside the scale; the next element's appended steps follow after both.
  sequence.Join(Engyn::tween::Fade(*group, 1.f, ElementAppearAnimDuration));
  return true;
}

// The reference is taken by value so that it lives in the coroutine's frame across the waits.
Engyn::Routine EndLevelPopupController::EndLevelRoutine(Engyn::Ref<EndLevelPopupController> self) {
  // Appear.
  {
    auto sequence = Engyn::tween::MakeSequence();
    // With the popup as target, FinishCounting can end this sequence by killing the popup's
    // tweens.
    sequence->SetTarget(self.Get());
    self->AppendAppear(*sequence, self->_scoreWidget.Get());
    if (!self->_skipChapterRewards && self->_chapterRewardWidget)
      self->AppendAppear(*sequence, &self->_chapterRewardWidget->GetSceneObject());
  }
  // A fixed wait, not tied to the end of the sequence: if ElementAppearAnimDuration changes, these
  // constants need checking against it.
  co_yield Engyn::WaitForSeconds{self->_skipChapterRewards ? kAppearWaitWithoutChapter : kAppearWait};
  // Score.
  co_yield WhileAlive(self, ScoreRoutine(self));
  // Chapter reward.
  if (!self->_skipChapterRewards && self->_chapterRewardWidget) {
    // The flag is shared because the widget's callback may outlive this routine, which
    // FinishCounting can stop halfway.
    auto done = std::make_shared<bool>(false);
    self->_chapterRewardWidget->StartProgressBarAnimation([done] { *done = true; });
    while (!*done) {
      // Polling at this interval means the next step can start up to 0.1 seconds after the widget
      // is done.
      co_yield Engyn::WaitForSeconds{self->Wait100Milliseconds};
    }
  }
  // Piggy bank.
  if (self->HasToShowPiggyContribution() && self->_piggyContributionController) {
    auto done = std::make_shared<bool>(false);
    self->_piggyContributionController->GetSceneObject().SetActive(true);
    // Subscribed before Play, so that a finish raised inside Play is not missed; the subscription
    // stays in scope until the wait is over.
    Engyn::Subscription finished =
        self->_piggyContributionController->ContributionAnimationFinished.Subscribe([done] { *done = true; });
    self->_piggyContributionController->Play(self->_services.PiggyBank.get());
    while (!*done) {
      co_yield nullptr;
    }
  }
  // The mode's own animation.
  bool handled = false;
  // If the mode supplies an action, completion is left to it: OnAnimationsComplete runs when the
  // action calls the function it is given. With no action, handled stays false and the routine
  // completes the popup itself.
  if (self->_eventModeHandlers) {
    self->_eventModeHandlers->EndLevelPopupView().DoWithEndLevelAndAnimationAction(
        [&self, &handled](const EndLevelPopupView::EndLevelAndAnimation& action) {
          handled = true;
          Engyn::Ref<EndLevelPopupController> popup = self;
          action(*self.Get(), [popup] {
            if (popup) popup.Get()->OnAnimationsComplete();
          });
        });
  }
  if (!handled && self) self->OnAnimationsComplete();
}

Engyn::Routine EndLevelPopupController::ScoreRoutine(Engyn::Ref<EndLevelPopupController> self) {
  EndLevelPopupController& popup = *self.Get();
  // The points of the level, if any.
  const int64_t points =
      QPResourcesUtils::GetResource(popup._player.get(), Type::CURRENT_LEVEL_TRAVEL_POINTS);
  // Without points or a player the whole step is skipped, including the effect and the tracking.
  if (points <= 0 || !popup._player) co_return;
  // The score's effect and timeline.
  if (popup._scoreFx) popup._scoreFx->SetActive(true);
  if (popup._director) {
    popup._director->GetSceneObject().SetActive(true);
    popup._director->Play();
  }
  // One sound per point, up to the limit.
  const int sounds = static_cast<int>(std::min<int64_t>(MaxScoreTextAnimDuration, points));
  // The level's points move to the travel points.
  QPResourcesUtils::ModifyResource(*popup._player, Type::TRAVEL_POINTS, points, false);
  // Takes away exactly what was added: 12 level points become 0 while the travel points rise by
  // 12.
  QPResourcesUtils::ModifyResource(*popup._player, Type::CURRENT_LEVEL_TRAVEL_POINTS, -points, false);
  // Recorded with no wait after the move, so a tap during the later waits does not add the points
  // a second time.
  popup._movedPoints = points;
  // What the rescue adds is counted by its own popup.
  int64_t start = QPResourcesUtils::GetResource(popup._player.get(), Type::TRAVEL_POINTS) - points;
  // The rescue's scores are already in the total and have to come off it. With a total of 140, 12
  // points from the level, 20 for the region and 8 for the animal, the start is 100 and the count
  // ends at 112.
  if (const auto& rescue = PlayerCollectionSection::Of(*popup._player).SavingAnimal();
      rescue && rescue->LastSavingAnimal) {
    if (rescue->LastSavingAnimal->CompletedRegion) start -= rescue->LastSavingAnimal->CompletedRegion->Score;
    if (rescue->LastSavingAnimal->RescuedAnimal) start -= rescue->LastSavingAnimal->RescuedAnimal->Score;
  }
  // The count starts from the points before this level.
  if (popup._scoreText) popup._scoreText->SetText(std::to_string(start));
  co_yield Engyn::WaitForSeconds{kScoreHold};
  // The count is a float tween over what is added, written as whole numbers.
  if (self->_scoreText) {
    Engyn::Ref<Engyn::TextLabel> text = self->_scoreText;
    // Shared by the tween's getter and setter, which go on using it after this block has ended.
    auto counted = std::make_shared<float>(0.f);
    // The duration follows the capped number of sounds, so beyond the limit a larger score counts
    // faster instead of longer.
    auto tween =
        Engyn::tween::To([counted] { return *counted; },
                         [counted, text, start](const float& value) {
                           *counted = value;
                           // Whole numbers counted up: the total shows only once the count ends.
                           if (text)
                             text->SetText(std::to_string(start + static_cast<int64_t>(std::floor(value))));
                         },
                         static_cast<float>(points), static_cast<float>(sounds) * kScoreSoundInterval);
    // The label is the target here, which is why FinishCounting kills its tweens separately from
    // the popup's.
    tween->SetTarget(text.Get());
    tween->SetEase(Engyn::Ease::Linear);
  }
  // Comes after the hold: a tap during the hold stops the routine before this point, and
  // FinishCounting then tracks the points instead.
  if (self->_trackingManager)
    self->_trackingManager->Economy.EconomyTrack({.ResourceType = Type::TRAVEL_POINTS,
                                                  .Amount = points,
                                                  .BaseBoard = self->_baseBoard,
                                                  .Category = "map"});
  self->_movedPointsTracked = true;
  // The sounds, one every 100 milliseconds.
  for (int i = 0; i < sounds; ++i) {
    // The sounds also pace the step: five of them keep the routine here for about half a second,
    // alongside the count.
    SoundPlayer::Play("sfx_travel_points");
    co_yield Engyn::WaitForSeconds{self->Wait100Milliseconds};
  }
}

bool EndLevelPopupController::HasToShowPiggyContribution() const {
  const auto& status = _services.PiggyStatus;
  const auto& bank = _services.PiggyBank;
  const auto& schedule = _services.PiggySchedule;
  // All three services must exist, and the fill amount must be above zero, so a level that adds
  // nothing skips the step.
  return status && bank && schedule && status->Active() && bank->LevelBankFillAmount() > 0 &&
         schedule->IsScheduleRunning();
}

void EndLevelPopupController::OnAnimationsComplete() {
  // The routine, the mode's action and the chapter widget can each lead here; whichever comes
  // later must not give the reward again.
  if (AlreadyComplete) return;
  // The level's reward, once.
  if (_eventModeHandlers && _levelModel && _levelModel->SharedData()) {
    EndLevelPopupHandler& handler = _eventModeHandlers->Definition().EndLevelPopupHandler();
    // SettleChapterReward may have given the reward already, if the popup was disabled while the
    // reward was in flight.
    if (!_rewardSettled && handler.DoesLevelHasReward(*_levelModel->SharedData()))
      handler.OnRewarded(*_levelModel);
  }
  // Set even when the level has no reward, so that disabling or destroying the popup later settles
  // nothing more.
  _rewardSettled = true;
  // The screen was kept for the reward alone and can be let go now.
  _handlersUntilComplete.reset();
  // The next button and the piggy bank's button can be used.
  AlreadyComplete = true;
  if (_nextButton) _nextButton->GetSceneObject().SetActive(true);
  if (_piggyContributionController) _piggyContributionController->ToggleButton(true);
  // The info icons of the rewards.
  ShowInfoIcons();
  // The top bar back, and notices may show again.
  TopBarActive(true);
  if (const auto& notifications = _services.Notifications) notifications->CheckShowMessage();
}

void EndLevelPopupController::OnPointerClick(Engyn::PointerEventData&) {
  FinishCounting();
}

void EndLevelPopupController::FinishCounting() {
  // _finishingNow bars a second tap while the chapter widget is still finishing and
  // AlreadyComplete is not yet set.
  if (AlreadyComplete || _finishingNow) return;
  if (!_sequenceStarted) {
    // OnSignalStartScoreAnimation picks this up and calls back here as soon as the routine exists.
    _finishWhenStarted = _initialized;
    return;
  }
  _finishingNow = true;
  // Stopped before anything else, so that the routine cannot start another step while the tap
  // settles the points.
  StopCoroutine(_endLevelRoutine);
  // The appear sequence and the count end where they would have.
  Engyn::tween::Kill(this);
  if (_scoreText) Engyn::tween::Kill(_scoreText.Get());
  // Killed tweens can leave an element inactive, small or half faded, so the end state is written
  // directly.
  for (Engyn::SceneObject* element :
       {_scoreWidget.Get(),
        _skipChapterRewards || !_chapterRewardWidget ? nullptr : &_chapterRewardWidget->GetSceneObject()}) {
    if (!element) continue;
    element->SetActive(true);
    element->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
    if (Engyn::Ref<Engyn::CanvasGroup> group = element->GetComponent<Engyn::CanvasGroup>())
      group->SetAlpha(1.f);
  }
  // The score step's own moves and tracking, when the tap came before them.
  if (_player && !_movedPoints) {
    // _movedPoints is still zero here, so ScoreRoutine has not moved anything; a level without
    // points also gets here and adds nothing.
    const int64_t points = QPResourcesUtils::GetResource(_player.get(), Type::CURRENT_LEVEL_TRAVEL_POINTS);
    if (points > 0) {
      QPResourcesUtils::ModifyResource(*_player, Type::TRAVEL_POINTS, points, false);
      QPResourcesUtils::ModifyResource(*_player, Type::CURRENT_LEVEL_TRAVEL_POINTS, -points, false);
      _movedPoints = points;
    }
  }
  // Covers points moved just above as well as points moved by a routine that was stopped during
  // its hold.
  if (_movedPoints > 0 && !_movedPointsTracked) {
    if (_trackingManager)
      _trackingManager->Economy.EconomyTrack({.ResourceType = Type::TRAVEL_POINTS,
                                              .Amount = _movedPoints,
                                              .BaseBoard = _baseBoard,
                                              .Category = "map"});
    _movedPointsTracked = true;
  }
  // The count's last value: the total less what the rescue's own popup counts.
  if (_scoreText && _player && _movedPoints > 0) {
    // With a total of 140, 20 for the region and 8 for the animal, this shows 112, the same number
    // the full count reaches.
    int64_t shown = QPResourcesUtils::GetResource(_player.get(), Type::TRAVEL_POINTS);
    if (const auto& rescue = PlayerCollectionSection::Of(*_player).SavingAnimal();
        rescue && rescue->LastSavingAnimal) {
      if (rescue->LastSavingAnimal->CompletedRegion)
        shown -= rescue->LastSavingAnimal->CompletedRegion->Score;
      if (rescue->LastSavingAnimal->RescuedAnimal) shown -= rescue->LastSavingAnimal->RescuedAnimal->Score;
    }
    _scoreText->SetText(std::to_string(shown));
  }
  if (!_skipChapterRewards && _chapterRewardWidget) {
    Engyn::Ref<EndLevelPopupController> self{this};
    // The widget ends the chapter step and calls back, so the next button waits for it. The piggy
    // bank step and the mode's own animation are passed over after a tap.
    _chapterRewardWidget->FinishNow([self] {
      if (self) self.Get()->OnAnimationsComplete();
    });
    return;
  }
  OnAnimationsComplete();
}

void EndLevelPopupController::ShowInfoIcons() {
  for (const auto& provider : _services.InfoIcons) {
    if (!provider || !provider->IsActive()) continue;
    // Any position other than LEFT goes to the right.
    const Engyn::Ref<Engyn::CanvasGroup>& container =
        provider->Position() == EndLevelInfoIconPosition::LEFT ? _leftIconsContainer : _rightIconsContainer;
    Engyn::Ref<Engyn::SceneObject> icon = provider->IconTemplate();
    // A provider lacking a template or a container is passed over without holding up the others.
    if (!container || !icon) continue;
    Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(icon, &container->GetTransform(), false);
    copy->SetActive(true);
    _infoIcons.push_back(copy);
  }
  // Faded as whole containers once the icons are in place, so that the icons appear together.
  for (const auto* group : {&_leftIconsContainer, &_rightIconsContainer}) {
    if (!*group) continue;
    (*group)->SetAlpha(0.f);
    Engyn::tween::Fade(*group->Get(), 1.f, kInfoIconsAppearAnimDuration);
  }
}

void EndLevelPopupController::RewardsAnimations(const std::shared_ptr<ResourcePool>& rewards,
                                                RewardsWidget& rewardsWidget,
                                                std::function<void()> onFinish) {
  RewardWidgetAnimationHelper::Animate(rewardsWidget, rewards, _topBar, _fakeTopBar, std::move(onFinish));
}

void EndLevelPopupController::OnNextLevel() {
  // _tapToContinue blocks a second press and also tells OnDisappeared that the popup left in order
  // to go on.
  if (_tapToContinue) return;
  if (_director) _director->GetSceneObject().SetActive(false);
  _tapToContinue = true;
  // A highest uncompleted level of 2 means that level 1 is done and level 2 is not.
  if (_player && _player->HighestLevelNotCompleted() == 2 && _trackingManager)
    _trackingManager->TrackFunnelStep(FunnelStep::TAP_TO_CONTINUE_LEVEL_1);
  Hide();
  SoundPlayer::Play("btn_close");
}

void EndLevelPopupController::OnClickRescuePoint() {
  // The exact comparison with 1 ignores taps while the element is still fading in.
  if (!_canvasGroupRescuePoint || _canvasGroupRescuePoint->Alpha() != 1.f) return;
  // The next button becomes active in OnAnimationsComplete, so its state shows whether the
  // animations are over.
  if (!_nextButton || !_nextButton->GetSceneObject().ActiveSelf()) return;
  if (Engyn::Ref<UIStackController> stack = _services.Stack.Lock())
    UIStackControllerExtension::InstantiateAndPushView<ScoreTutorialPopupController>(
        *stack, ScoreTutorialPopupController::LoadPrefab());
  SoundPlayer::Play("btn_main");
}

void EndLevelPopupController::Close() {
  // A close request acts as the next button once that is active; before then it is ignored, so the
  // animations cannot be left halfway this way.
  if (_nextButton && _nextButton->GetSceneObject().ActiveSelf()) OnNextLevel();
}

namespace {
// Where the go-on given to the rescue's popups stands.
struct RescueRoad {
  // Waiting lasts until the go-on is called, Later means ShowGetAnimalPopup returned without
  // calling it, and Done means it has run.
  enum Step { Waiting, Done, Later } step = Waiting;
};
}  // namespace

void EndLevelPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  // Without a press of the next button, disappearing does not lead on to a level.
  if (!_tapToContinue) return;
  TopBarActive(true);
  if (_player && PlayerCollectionSection::Of(*_player).JustSavedAnimal() && _eventModeHandlers &&
      _baseBoard) {
    Engyn::Ref<EndLevelPopupController> self{this};
    // Going on later, from the rescue's popups: until then this popup is kept, hidden, for the
    // go-on it holds, and destroyed after it.
    auto road = std::make_shared<RescueRoad>();
    _eventModeHandlers->EndLevelPopupView().ShowGetAnimalPopup(
        [self, road] {
          // Read before the step is overwritten. A go-on called inside ShowGetAnimalPopup finds
          // Waiting and leaves the hiding to the normal course; a later one finds Later and has to
          // remove the kept popup itself.
          const bool later = road->step == RescueRoad::Later;
          road->step = RescueRoad::Done;
          if (!self) return;
          self.Get()->GoOnNextLevel();
          // The reference is tested again because going on may have destroyed the popup.
          if (later && self) self.Get()->HideImmediate(true);
        },
        *_baseBoard);
    // Checked after the call, since the go-on may already have run inside it; the step is then
    // Done and the popup need not be kept.
    if (road->step == RescueRoad::Waiting) {
      road->step = RescueRoad::Later;
      DestroyOnHide = false;
    }
  } else {
    GoOnNextLevel();
  }
  _tapToContinue = false;
}

void EndLevelPopupController::GoOnNextLevel() {
  if (!_baseBoard) return;
  ::BoardSceneController* screen = _baseBoard->BoardSceneController();
  // The background sharp again and the top bar back.
  if (screen) screen->Background.BlurBackground(false);
  SoundPlayer::Play("btn_main");
  if (_topBar) _topBar->GetSceneObject().SetActive(true);
  // The rating prompt hears of the level.
  const bool firstTime = !_baseBoard->Model().IsRepeatingLevel();
  if (const auto& rater = _baseBoard->Given().Rater) rater->OnLevelCompleted(firstTime);
  // The next level, when the mode has one.
  if (_eventModeHandlers && _levelModel &&
      _eventModeHandlers->Definition().EndLevelPopupHandler().CanPlayNextLevel(*_levelModel, firstTime)) {
    // An exception from the offer, the level start or the downloads is logged, and the method
    // still returns without falling back to the screen before.
    try {
      if (_offerManager) _offerManager->TryTriggerOffer();
      if (screen) {
        // Activated first, so that the next level starts on an active screen.
        screen->GetSceneObject().SetActive(true);
        screen->Exits.PlayNextLevel();
      }
      PreDownloadRegions();
    } catch (const std::exception& e) {
      Log::e(e.what());
    }
    return;
  }
  // Otherwise back to the screen before.
  SoundPlayer::Play("btn_close");
  // The board's own stack is preferred and the injected one is the fallback, so at most one view
  // is popped.
  if (const auto& stack = _baseBoard->StackController())
    stack->PopImmediate();
  else if (Engyn::Ref<UIStackController> bound = _services.Stack.Lock())
    bound->PopImmediate();
  if (screen) screen->Exits.QuitLevelWithVictoryCheck();
}

// Queues the background bundles of the regions that unlock next, leaving out those already
// downloaded.
void EndLevelPopupController::PreDownloadRegions() {
  const auto& regions = _services.Regions;
  if (!regions || !_player) return;
  const auto next = regions->GetNextUnlockRegion(_player->GetLanguagesProgressionData().MaxLevel());
  if (next.empty()) return;
  const auto& bundles = _services.Bundles;
  const auto& preload = _services.Preload;
  for (const auto& region : next) {
    // A region without a background name has nothing to bring.
    if (!region || region->BackgroundBundle.empty()) continue;
    // The check needs the full name, while the queue takes name and suffix apart: "forest" is
    // checked as "forest_png" and queued as "forest" with "_png".
    const std::string bundle = region->BackgroundBundle + "_png";
    // Without the bundle service nothing counts as downloaded, and the region is queued.
    if (bundles && bundles->IsAssetBundleDownloaded(bundle)) continue;
    if (preload) preload->AddBundleToQueue(region->BackgroundBundle, "_png");
  }
}

// Gives the level's reward when the popup goes away with the chapter reward in flight, before
// OnAnimationsComplete could do so. If the flight has not started, nothing is given here.
void EndLevelPopupController::SettleChapterReward() {
  if (_rewardSettled || AlreadyComplete) return;
  if (!_chapterRewardWidget || !_chapterRewardWidget->RewardFlightStarted()) return;
  // Set before OnRewarded, so that OnDestroy following OnDisable, or a call back into this method,
  // does not give the reward twice.
  _rewardSettled = true;
  if (_eventModeHandlers && _levelModel && _levelModel->SharedData()) {
    EndLevelPopupHandler& handler = _eventModeHandlers->Definition().EndLevelPopupHandler();
    if (handler.DoesLevelHasReward(*_levelModel->SharedData())) handler.OnRewarded(*_levelModel);
  }
}

void EndLevelPopupController::OnDisable() {
  // Settled before the base class handles the disabling.
  SettleChapterReward();
  UIViewController::OnDisable();
}

void EndLevelPopupController::OnDestroy() {
  // The routine holds the popup: its handle must not outlive it.
  _endLevelRoutine = {};
  // After an OnDisable that settled the reward this does nothing; otherwise it is the last chance
  // to settle it.
  SettleChapterReward();
  // Released after settling, which still uses the screen that this pointer keeps alive.
  _handlersUntilComplete.reset();
  UIViewController::OnDestroy();
}
