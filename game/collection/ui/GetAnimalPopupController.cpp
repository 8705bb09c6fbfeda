/*
 * Shows what the last level did for the animal being rescued: new puzzle pieces drop in, then
 * either the progress counts up or the full rescue timeline plays. Init copies the rescue record
 * and sets the screen to its state before those pieces. OnAppeared starts the drop, whose end
 * leads through any daily goal popups to ShowProgress. Continue stays blocked until the animation
 * has ended. Leaving fixes a route and clears the player's record, and OnDisappeared then opens
 * the next screen or runs the go-on action, which is used once.
 */
#include "game/collection/ui/GetAnimalPopupController.hpp"

#include <algorithm>
#include <utility>

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/ads-notifications/ui/RatePopupInserter.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/CollectionListRules.hpp"
#include "game/collection/ui/DescriptionRoll.hpp"
#include "game/collection/ui/RegionListItemDataModel.hpp"
#include "game/collection/ui/RescueRoad.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/progression/DailyGoalDataModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {
constexpr const char* kMinLevelForChooseRegion = "min_level_for_choose_region_intro";
constexpr const char* kCompleteSound = "stg_fernhaven_animal_complete";
constexpr const char* kPointsSound = "sfx_travel_points";
constexpr const char* kFullImageSound = "sfx_daily_reward_collect";
constexpr int kTutorialArrowOrder = 202;

std::string Localized(const std::shared_ptr<Lanternfold::Locale::ILocalizationManager>& localization,
                      const std::string& key) {
  return Lanternfold::Locale::LocalizeTextKey(key).Localize(localization);
}

// Without a player the first level is assumed.
int32_t NextLevel(PlayerModel* player) {
  return player ? player->HighestLevelNotCompleted() : 1;
}

// Takes a share of the container and limits it to 0 to 1: with a container 400 wide, 0.75 gives
// 300 and 1.2 gives the full 400. The height is set along with it so the bar fills the container.
void SetBarWidth(const GetAnimalPopupController::Parts& parts, float fraction) {
  if (!parts.progressBar || !parts.progressContainer) return;
  const Engyn::Rect box = parts.progressContainer->GetRect();
  parts.progressBar->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal,
                                               box.width * std::clamp(fraction, 0.f, 1.f));
  parts.progressBar->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical, box.height);
}

void WriteProgress(const GetAnimalPopupController::Parts& parts,
                   const std::shared_ptr<Lanternfold::Locale::ILocalizationManager>& localization,
                   int32_t count, int32_t required) {
  if (parts.progressText)
    parts.progressText->SetText(Lanternfold::Utils::Format(
        Localized(localization, GetAnimalPopupValues::kProgressKey), count, required));
}

// The rescue's description waits out of sight, transparent, for its roll: the view at its top and
// the content one viewport and a lead below it. Returns the content's height there.
float PrepareDescription(const GetAnimalPopupController::Parts& parts) {
  if (parts.descriptionGroup) parts.descriptionGroup->SetAlpha(0.f);
  Engyn::ScrollView* scroll = parts.descriptionScroll.Get();
  if (!scroll || !scroll->Content()) return 0.f;
  scroll->SetVerticalNormalizedPosition(1.f);
  // Held still out of its bounds until the roll: the view would pull it back in first.
  scroll->SetEnabled(false);
  Engyn::RectTransform& content = *scroll->Content();
  const float viewport = scroll->Viewport() ? scroll->Viewport()->GetRect().height : 0.f;
  // With a viewport of 600 and the content at 0 this is 700. PlayRescue keeps the value, because
  // StartTweenDescription works out the roll's duration from it.
  const float start = CollectionListRules::RollStart(viewport, content.AnchoredPosition().y);
  content.SetAnchoredPosition({content.AnchoredPosition().x, start});
  return start;
}

// Another screen is above the popup on the stack (it comes back when that one leaves).
bool Covered(const std::shared_ptr<Lanternfold::GUIControl::UIStackController>& stack,
             const Lanternfold::GUIControl::UIViewController* popup) {
  if (!stack) return false;
  const auto& nodes = stack->Stack();
  // The last node is the top of the stack and is left out, since a popup at the top is not
  // covered. Writing i + 1 < size, not i < size - 1, keeps an empty stack from wrapping the
  // unsigned size around.
  for (size_t i = 0; i + 1 < nodes.size(); ++i)
    if (nodes[i] && nodes[i]->Controller.Get() == popup) return true;
  return false;
}

// Today's goal is of `type` and has a step or a reward to show.
bool ShowsDailyGoal(const PlayerModel* player, DailyGoalType type) {
  // A player without a daily section, progress or current goal has nothing to show, and each of
  // these is checked before the next is read.
  const PlayerDailyGoalSection* daily = player ? PlayerDailyGoalSection::Find(*player) : nullptr;
  const auto& progress = daily ? daily->DailyGoalProgress() : nullptr;
  const auto goal = progress ? progress->CurrentDailyGoal() : nullptr;
  if (!goal || goal->Type != type) return false;
  return (progress->DailyGoalInProgress() && progress->LastSaveDailyGoal()) ||
         progress->LastSaveDailyGoalHasRewards();
}

// The daily goal's step popup, then its reward's when the step reached it; each waited for.
Engyn::Routine DailyGoalSteps(std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack,
                              std::shared_ptr<DailyGoalProgressModel> progress,
                              Engyn::Ref<Engyn::SceneObject> progressPrefab,
                              Engyn::Ref<Engyn::SceneObject> goalPrefab,
                              Engyn::Ref<PuzzlePieceGenerator> generator);
}  // namespace

// All services are optional; the methods below check each for null and fall back to a simpler
// course.
void GetAnimalPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<GetAnimalPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&GetAnimalPopupController::_player, OptionalDependency());
  d.Field(&GetAnimalPopupController::_game, OptionalDependency());
  d.Field(&GetAnimalPopupController::_regions, OptionalDependency());
  d.Field(&GetAnimalPopupController::_tracking, OptionalDependency());
  d.Field(&GetAnimalPopupController::_deviceInfo, OptionalDependency());
  d.Field(&GetAnimalPopupController::_localization, OptionalDependency());
  d.Field(&GetAnimalPopupController::_tutorials, OptionalDependency());
  d.Field(&GetAnimalPopupController::_stack, OptionalDependency());
  d.Field(&GetAnimalPopupController::_banners, OptionalDependency());
}

// Both continue buttons share one handler, so the normal and the rescue ending leave the same way.
// The timeline's stop is what unblocks continue after a rescue.
void GetAnimalPopupController::OnAwake() {
  UIViewController::OnAwake();
  if (_parts.continueButton)
    _parts.continueButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickContinue));
  if (_parts.rescueContinueButton)
    _parts.rescueContinueButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickContinue));
  if (_parts.collectionButton)
    _parts.collectionButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickCollection));
  if (_parts.descriptionButton)
    _parts.descriptionButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickAnimalDesription));
  if (_parts.puzzleComplete)
    _parts.puzzleComplete->Stopped().Add(
        Engyn::Action<Engyn::Director&>::Bind(this, &GetAnimalPopupController::OnPuzzleAnimalStopped));
  _puzzleAnimalAnimCompleted = false;
}

// Listeners are removed by binding the same object and method again, so these pairs must match the
// ones in OnAwake exactly.
void GetAnimalPopupController::OnDestroy() {
  if (_parts.continueButton)
    _parts.continueButton->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickContinue));
  if (_parts.rescueContinueButton)
    _parts.rescueContinueButton->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickContinue));
  if (_parts.collectionButton)
    _parts.collectionButton->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickCollection));
  if (_parts.descriptionButton)
    _parts.descriptionButton->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &GetAnimalPopupController::OnClickAnimalDesription));
  if (_parts.puzzleComplete)
    _parts.puzzleComplete->Stopped().Remove(
        Engyn::Action<Engyn::Director&>::Bind(this, &GetAnimalPopupController::OnPuzzleAnimalStopped));
  // Ends the tweens that have this popup as their target: the count, the delayed point sounds and
  // the bouncing arrow. The description's roll moves the scroll content and is killed separately
  // below.
  Engyn::tween::Kill(this);
  if (_parts.descriptionScroll && _parts.descriptionScroll->Content())
    Engyn::tween::Kill(_parts.descriptionScroll->Content().Get(), false);
  UIViewController::OnDestroy();
}

void GetAnimalPopupController::Update() {
  _popupPool.Update();
}

// Injection has to come first, since the record, the texts and the tutorial check all read the
// services it fills in.
void GetAnimalPopupController::Init(std::function<void()> goOnNextLevel, ::BaseBoardController* board) {
  Lanternfold::Dependency::Services::Inject(*this);
  _goOnNextLevel = std::move(goOnNextLevel);
  _board = board;
  std::weak_ptr<Lanternfold::Tutorial::ITutorialManager> tutorials = _tutorials;
  // The pool holds its popups back while a tutorial is active. The manager is captured weakly, so
  // the condition does not prolong its life; once it is gone nothing blocks.
  _popupPool.BlockCondition = [tutorials] {
    auto manager = tutorials.lock();
    return manager && manager->HasActive();
  };
  const SavingAnimalModel* rescue =
      _player ? PlayerCollectionSection::Of(*_player).SavingAnimal().get() : nullptr;
  // The other methods test this flag before they follow AnimalData, so it must stay true only when
  // the record and its animal are both present.
  _hasRecord = rescue && rescue->LastSavingAnimal && rescue->LastSavingAnimal->AnimalData;
  if (_hasRecord) {
    // A copy, because TakeContinue clears the player's record while this popup still needs the
    // animal, its region and the counts.
    _lastSaveAnimal = *rescue->LastSavingAnimal;
    _isRescued = static_cast<int32_t>(_lastSaveAnimal.EarnedPieces.size()) >= _lastSaveAnimal.RequiredPieces;
    SetUI();
  }
  if (_parts.descriptionPanel) _parts.descriptionPanel->GetSceneObject().SetActive(false);
  if (::BoardSceneController* screen = _board ? _board->BoardSceneController() : nullptr)
    screen->Background.BlurBackground(true);
  isOpenFromEndLevel = true;
}

// Needs a valid record. It shows the state before the latest pieces, so the animation that follows
// has something to add, and it hides both continue buttons until that animation is over.
void GetAnimalPopupController::SetUI() {
  const AnimalDataModel& animal = *_lastSaveAnimal.AnimalData;
  std::shared_ptr<RegionDataModel> region = _regions ? _regions->GetRegionData(animal.RegionId) : nullptr;
  const bool regionCompleted = _lastSaveAnimal.CompletedRegion != nullptr;
  // An unknown region shows no name.
  if (_parts.title)
    _parts.title->SetText(region ? Localized(_localization, region->DisplayName) : std::string());
  const std::string picture = animal.PictureBundle;
  if (_parts.fullAnimalImage) {
    TextureLoadManager::LoadTexture(picture, _parts.fullAnimalImage, ShowSpinner::TRUE, 0.5f);
    _parts.fullAnimalImage->GetSceneObject().SetActive(false);
  }
  if (_parts.animalImage) {
    // Loading may finish after the popup is gone, hence the weak reference in the callback.
    Engyn::WeakRef<GetAnimalPopupController> self(Engyn::Ref<GetAnimalPopupController>(this));
    TextureLoadManager::LoadTexture(picture, _parts.animalImage, ShowSpinner::TRUE, 0.5f, {}, [self] {
      if (auto popup = self.Lock()) popup->TrackFailedPicture();
    });
  }
  if (_parts.animalName) _parts.animalName->SetText(Localized(_localization, animal.DisplayName));
  if (_parts.animalDescription) {
    // A description the locale table lacks would show its bare key: none then.
    const std::string description = Localized(_localization, animal.Description);
    _parts.animalDescription->SetText(description == animal.Description ? std::string() : description);
  }
  if (_parts.gradientImage) _parts.gradientImage->SetColor(animal.Color());
  if (_parts.rescuePointText) _parts.rescuePointText->SetText(std::to_string(animal.Score));
  // Pieces held before this level: 5 earned with 2 just added gives 3. The count and the rescue
  // timeline both start from here. The clamp below keeps a record that lists more added than
  // earned pieces from going under zero.
  _lastPieceEarned = static_cast<int32_t>(_lastSaveAnimal.EarnedPieces.size()) -
                     static_cast<int32_t>(_lastSaveAnimal.LastAddedAnimalPieces.size());
  _lastPieceEarned = std::max(0, _lastPieceEarned);
  const int32_t required = _lastSaveAnimal.RequiredPieces;
  const std::string nextLevel =
      Lanternfold::Utils::Format(Localized(_localization, "level_num_title"), NextLevel(_player.get()));
  if (_parts.progressContainer) _parts.progressContainer->GetSceneObject().SetActive(true);
  if (_parts.rescuedText) _parts.rescuedText->GetSceneObject().SetActive(false);
  if (_parts.continueButton) _parts.continueButton->GetSceneObject().SetActive(false);
  // A requirement of 0 would divide by zero, so the bar is left empty in that case.
  SetBarWidth(_parts,
              required > 0 ? static_cast<float>(_lastPieceEarned) / static_cast<float>(required) : 0.f);
  // A rescue that also completed the region says plain "next" on its button, because the region's
  // completion screen comes before any level; otherwise the button names the level ahead.
  if (_isRescued) {
    if (_parts.progressText)
      _parts.progressText->SetText(Lanternfold::Utils::Format("{0}/{1}", _lastPieceEarned, required));
    if (_parts.nextLevelText)
      _parts.nextLevelText->SetText(Localized(_localization, "level_complete_next_button"));
    if (_parts.rescueContinueText)
      _parts.rescueContinueText->SetText(
          regionCompleted ? Localized(_localization, "level_complete_next_button") : nextLevel);
  } else {
    WriteProgress(_parts, _localization, _lastPieceEarned, required);
    if (_parts.nextLevelText) _parts.nextLevelText->SetText(nextLevel);
  }
  if (_parts.rescueContinueButton) _parts.rescueContinueButton->GetSceneObject().SetActive(false);
}

void GetAnimalPopupController::TrackFailedPicture() {
  // The image is enabled again on each failure, even when the report below has already been sent.
  if (_parts.animalImage) _parts.animalImage->SetEnabled(true);
  // Once per popup, however many of its images ask.
  if (_pictureFailureTracked || !_tracking || !_hasRecord) return;
  _pictureFailureTracked = true;
  _tracking->Screens.TrackFailImageDownload(GetAnimalPopupValues::kImageSource,
                                            _deviceInfo ? _deviceInfo->String() : "",
                                            _lastSaveAnimal.AnimalData->PictureBundle);
}

// Also runs when the popup comes back from under another screen, so whatever must happen only once
// is guarded by a flag.
void GetAnimalPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  _popupPool.Clear();
  if (_parts.tutorialArrow) _parts.tutorialArrow->SetActive(false);
  if (!_hasRecord) {
    // Nothing to show: continue at once.
    _puzzleAnimalAnimCompleted = true;
    _animationCompleted = true;
    if (_parts.continueButton) _parts.continueButton->GetSceneObject().SetActive(true);
    return;
  }
  if (!puzzleGeneratorInitialized) {
    // Set before the generator starts, so a later appearance takes the other branch and the drop
    // is not played twice.
    puzzleGeneratorInitialized = true;
    if (_parts.generator) {
      Engyn::WeakRef<GetAnimalPopupController> self(Engyn::Ref<GetAnimalPopupController>(this));
      _parts.generator->Init(
          _lastSaveAnimal, _parts.canvas ? _parts.canvas->SortingOrder() : 0,
          [self] {
            if (auto popup = self.Lock()) popup->OnPieceDropComplete();
          },
          true, false, this);
    } else {
      // With no generator there are no pieces to wait for, and the sequence moves on as if they
      // had dropped.
      OnPieceDropComplete();
    }
  } else if (_parts.generator) {
    // Back from the animal list: the pieces only come back, nothing is replayed.
    _parts.generator->OnAppearedAgain();
  }
  // Lifts the top layer five steps above the popup's own canvas: a popup at 100 puts it at 105.
  if (_parts.topLayer && _parts.canvas) _parts.topLayer->SetSortingOrder(_parts.canvas->SortingOrder() + 5);
}

// Runs its body once per Init: the flag set there is used up here, so a repeated report from the
// generator does not restart the progress or the daily goal popups.
void GetAnimalPopupController::OnPieceDropComplete() {
  if (!isOpenFromEndLevel) return;
  isOpenFromEndLevel = false;
  if (ShowsDailyGoal(_player.get(), DailyGoalType::COLLECT_ANIMAL_PIECE))
    StartCoroutine(DropSequence());
  else
    ShowProgress();
}

// Holds the progress back until the daily goal popups have gone, so that the count is not played
// out underneath them.
Engyn::Routine GetAnimalPopupController::DropSequence() {
  // Named first: this compiler destroys a temporary made inside a co_yield twice, and a shared
  // pointer destroyed twice frees what the player still holds.
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack = Stack();
  std::shared_ptr<DailyGoalProgressModel> progress =
      _player ? PlayerDailyGoalSection::Of(*_player).DailyGoalProgress() : nullptr;
  co_yield DailyGoalSteps(stack, progress, _parts.dailyGoalProgressPrefab, _parts.dailyGoalPrefab,
                          _parts.generator);
  ShowProgress();
}

namespace {
// Over the popup, which stays shown beneath: hidden, it would stop the routine that waits.
template <class T>
Engyn::Ref<T> PushOver(Lanternfold::GUIControl::UIStackController& stack,
                       const Engyn::Ref<Engyn::SceneObject>& tpl, const std::function<void(T&)>& init,
                       bool initBeforePush) {
  // Returns an empty reference when the prefab is unset or its copy lacks the component, and
  // callers then simply have nothing to wait for. initBeforePush picks the order: the daily goal's
  // step popup is initialised after it is on the stack, its reward popup before.
  if (!tpl) return {};
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(tpl);
  Engyn::Ref<T> popup = copy ? copy->GetComponent<T>() : Engyn::Ref<T>();
  if (!popup) return {};
  if (initBeforePush) init(*popup);
  stack.Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup), false);
  if (!initBeforePush) init(*popup);
  return popup;
}
}  // namespace

namespace {
Engyn::Routine DailyGoalSteps(std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack,
                              std::shared_ptr<DailyGoalProgressModel> progress,
                              Engyn::Ref<Engyn::SceneObject> progressPrefab,
                              Engyn::Ref<Engyn::SceneObject> goalPrefab,
                              Engyn::Ref<PuzzlePieceGenerator> generator) {
  // Ends at once without a stack or progress, and the waiting caller continues.
  if (!stack || !progress) co_return;
  // Stays empty when no step popup could be opened. The loop below then ends immediately;
  // otherwise it checks once per frame until the popup's object is gone.
  Engyn::Ref<Engyn::SceneObject> shown;
  if (stack->IsTop<DailyGoalProgressPopupController>()) {
    // Already up for another step: it shows this one too.
    auto top = stack->Top();
    Engyn::RefCast<DailyGoalProgressPopupController>(top->Controller)->Init(nullptr, progress, true);
    shown = top->Object();
  } else if (auto popup = PushOver<DailyGoalProgressPopupController>(
                 *stack, progressPrefab,
                 [&](DailyGoalProgressPopupController& p) { p.Init(nullptr, progress, true); }, false)) {
    shown = Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject());
  }
  while (shown) co_yield Engyn::NextFrame{};
  // Asked only after the step popup has closed, so the reward never covers the step that earned
  // it.
  if (progress->LastSaveDailyGoalHasRewards()) {
    auto reward = PushOver<DailyGoalPopupController>(
        *stack, goalPrefab,
        [&](DailyGoalPopupController& p) { p.Init(progress, nullptr, ProgressState::COMPLETE, true); }, true);
    // Cleared after the popup has been given the progress; left in place, the same reward would be
    // found again by the next check.
    progress->ResetLastRewardResource();
    Engyn::Ref<Engyn::SceneObject> rewardShown =
        reward ? Engyn::Ref<Engyn::SceneObject>(&reward->GetSceneObject()) : Engyn::Ref<Engyn::SceneObject>();
    while (rewardShown) co_yield Engyn::NextFrame{};
  }
  // Put back only when both popups are gone, since the pieces share the screen with them until
  // then.
  if (generator) generator->ResetAnimationPieceSortingOrder();
}
}  // namespace

// Picks one of three endings: the timeline for a rescue that has one, the final state at once for
// a rescue without one, and the count for an animal that still lacks pieces. The middle case has
// to set by hand everything the timeline would have led to, including the flag that lets the
// player continue.
void GetAnimalPopupController::ShowProgress() {
  if (!_isRescued || !_parts.puzzleComplete || !_parts.puzzleComplete->PlayableAsset()) {
    if (_isRescued) {
      _puzzleAnimalAnimCompleted = true;
      // No rescue timeline to run: the rescue is shown at its end.
      if (_parts.rescuedText) _parts.rescuedText->GetSceneObject().SetActive(true);
      if (_parts.rescueContinueButton) _parts.rescueContinueButton->GetSceneObject().SetActive(true);
      if (_parts.fullAnimalImage) _parts.fullAnimalImage->GetSceneObject().SetActive(true);
      if (_parts.progressText)
        _parts.progressText->SetText(Lanternfold::Utils::Format("{0}/{1}", _lastSaveAnimal.RequiredPieces,
                                                                _lastSaveAnimal.RequiredPieces));
      SetBarWidth(_parts, 1.f);
      OnAnimationCompleted();
      return;
    }
    CountProgress();
    return;
  }
  PlayRescue();
}

void GetAnimalPopupController::CountProgress() {
  const int32_t required = _lastSaveAnimal.RequiredPieces;
  const auto earned = static_cast<int32_t>(_lastSaveAnimal.EarnedPieces.size());
  Engyn::WeakRef<GetAnimalPopupController> self(Engyn::Ref<GetAnimalPopupController>(this));
  // The count's own value, kept by the tween's two ends.
  auto shown = std::make_shared<float>(static_cast<float>(_lastPieceEarned));
  Engyn::tween::To([shown] { return *shown; },
                   [self, required, shown](const float& value) {
                     auto popup = self.Lock();
                     if (!popup) return;
                     *shown = value;
                     // The cast drops the fraction, so 3.9 still reads 3 while the bar moves
                     // smoothly. The end callback writes the exact count.
                     WriteProgress(popup->_parts, popup->_localization, static_cast<int32_t>(value),
                                   required);
                     SetBarWidth(popup->_parts, required > 0 ? value / static_cast<float>(required) : 0.f);
                   },
                   static_cast<float>(earned), GetAnimalPopupValues::kCountSeconds)
      ->SetTarget(this)
      .OnComplete([self, earned, required] {
        auto popup = self.Lock();
        if (!popup) return;
        WriteProgress(popup->_parts, popup->_localization, earned, required);
        // Continue only once the count has ended: its button shows now.
        popup->_puzzleAnimalAnimCompleted = true;
        if (popup->_parts.continueButton) popup->_parts.continueButton->GetSceneObject().SetActive(true);
        popup->OnAnimationCompleted();
      });
}

// Fills the timeline's tracks with this rescue's numbers and starts it. ShowProgress calls it only
// when the director and its asset exist, so the director is used here without a check. The end is
// handled in OnPuzzleAnimalStopped.
void GetAnimalPopupController::PlayRescue() {
  const AnimalDataModel& animal = *_lastSaveAnimal.AnimalData;
  const int64_t total =
      _player ? QPResourcesUtils::GetResource(_player.get(), ResourceType::TRAVEL_POINTS) : 0;
  const int64_t regionScore = _lastSaveAnimal.CompletedRegion ? _lastSaveAnimal.CompletedRegion->Score : 0;
  // The player's total already contains the new points, so the earlier values are worked out
  // backwards. With a total of 1000, an animal worth 50 and a completed region worth 200, the
  // counter runs from 750 to 800; the region's 200 are left out of it.
  _points.before = total - animal.Score - regionScore;
  _points.after = total - regionScore;
  if (_parts.rescuePointText) _parts.rescuePointText->SetText(std::to_string(_points.before));
  Engyn::Director& director = *_parts.puzzleComplete;
  const auto before = static_cast<double>(static_cast<int32_t>(_points.before));
  const auto after = static_cast<double>(static_cast<int32_t>(_points.after));
  const int32_t required = _lastSaveAnimal.RequiredPieces;
  // The first counter has equal ends and holds the old total still; the second one does the
  // counting up.
  PlayableDirectorExtensions::SetInkwellCounter(director, "TrackRescuePoint", before, before, "{0}", {});
  PlayableDirectorExtensions::SetInkwellCounter(director, "TrackRescuePoint1", before, after, "{0}", {});
  PlayableDirectorExtensions::SetInkwellCounter(director, "TrackProgress", _lastPieceEarned, required,
                                                "{0}/" + std::to_string(required), {});
  float width = 0.f;
  float height = 0.f;
  if (_parts.progressContainer) {
    width = _parts.progressContainer->GetRect().width;
    height = _parts.progressContainer->GetRect().height;
  }
  // The width that matches the old count: 3 of 4 pieces on a bar 400 wide starts at 300 and grows
  // to 400.
  const float from =
      required > 0 ? width * static_cast<float>(_lastPieceEarned) / static_cast<float>(required) : 0.f;
  PlayableDirectorExtensions::SetRectTransformWidthTweening(director, "TrackProgressBar", {from, height},
                                                            {width, height});
  _startDescriptionPosY = PrepareDescription(_parts);
  // Comes after the tracks are changed and before playing, so the graph that runs is built from
  // the new numbers.
  director.RebuildGraph();
  director.SetWrapMode(Engyn::DirectorWrapMode::None);
  director.Play();
  SoundPlayer::Play(kCompleteSound);
  if (_parts.rescuedText) _parts.rescuedText->GetSceneObject().SetActive(true);
}

void GetAnimalPopupController::OnPuzzleAnimalStopped(Engyn::Director&) {
  // From here on continue works; until the timeline has stopped, both the buttons and the back key
  // are refused.
  _puzzleAnimalAnimCompleted = true;
  // The timeline's stop puts its activations back: the end of the rescue stays on screen.
  if (_parts.fullAnimalImage) _parts.fullAnimalImage->GetSceneObject().SetActive(true);
  if (_parts.rescuePointText) {
    _parts.rescuePointText->GetSceneObject().SetActive(true);
    _parts.rescuePointText->SetText(std::to_string(_points.after));
  }
  if (_parts.progressText)
    _parts.progressText->SetText(Lanternfold::Utils::Format("{0}/{1}", _lastSaveAnimal.RequiredPieces,
                                                            _lastSaveAnimal.RequiredPieces));
  SetBarWidth(_parts, 1.f);
  if (_parts.rescueContinueButton) _parts.rescueContinueButton->GetSceneObject().SetActive(true);
  // The guard keeps the rating popup from being added to the pool a second time if the timeline
  // stops again.
  if (!_animationCompleted) OnAnimationCompleted();
  // This is the goal for whole animals; the one for single pieces was dealt with in
  // OnPieceDropComplete, before the progress.
  if (ShowsDailyGoal(_player.get(), DailyGoalType::COMPLETE_ANIMAL))
    StartCoroutine(DailyGoalSteps(Stack(), PlayerDailyGoalSection::Of(*_player).DailyGoalProgress(),
                                  _parts.dailyGoalProgressPrefab, _parts.dailyGoalPrefab, _parts.generator));
}

void GetAnimalPopupController::OnAnimationCompleted() {
  // Also tells OnDisappeared that the generator may be informed of the leaving.
  _animationCompleted = true;
  _popupPool.Add(std::make_shared<RatePopupInserter>(), GetAnimalPopupValues::kRatePriority);
}

void GetAnimalPopupController::PlayRescuePointIncreaseSound() {
  // Five ticks, 0.05 s apart.
  SoundPlayer::Play(kPointsSound);
  // The delayed calls may run after the manager is gone, so they hold it weakly.
  std::weak_ptr<BannerAdsManager> banners = _banners;
  // The first tick has already sounded above; these four follow at 0.05, 0.1, 0.15 and 0.2
  // seconds, and the last one hides the banner.
  for (int i = 1; i < 5; ++i)
    Engyn::tween::DelayedCall(0.05f * static_cast<float>(i), [banners, last = i == 4] {
      SoundPlayer::Play(kPointsSound);
      // The rescue's points take the screen's bottom.
      if (auto manager = banners.lock(); manager && last) manager->HideBanner(AdsSource::LevelBanner);
    })->SetTarget(this);
}

void GetAnimalPopupController::OnClickCollection() {
  SoundPlayer::Play("btn_close");
  if (!_hasRecord) return;
  // Stored before the checks, so the region is remembered even if the list cannot be opened.
  lastRegionId = _lastSaveAnimal.AnimalData->RegionId;
  std::shared_ptr<RegionDataModel> region = _regions ? _regions->GetRegionData(lastRegionId) : nullptr;
  const auto stack = Stack();
  if (!region || !stack || !_parts.animalListPrefab) return;
  // The popup stays beneath and comes back, record kept, when the list closes.
  AnimalsListPopupController::CacheOpeningRegionId = region->RegionId;
  // Copied into the callback below, which keeps the region alive until the list has taken it.
  const RegionListItemDataModel item{region, _regions->IsRegionCompleted(region->RegionId)
                                                 ? ProgressState::COMPLETE
                                                 : ProgressState::HAS_PROGRESS};
  UIStackControllerExtension::InstantiateAndPushView<AnimalsListPopupController>(
      *stack, _parts.animalListPrefab, [item](AnimalsListPopupController& list) { list.Init(item); });
}

void GetAnimalPopupController::ShowTutorialArrow() {
  if (!_parts.tutorialArrow) return;
  _parts.tutorialArrow->SetActive(true);
  if (_parts.tutorialArrowCanvas) _parts.tutorialArrowCanvas->SetSortingOrder(kTutorialArrowOrder);
  Engyn::Transform& arrow = _parts.tutorialArrow->GetTransform();
  // Moves half a unit up in half a second and back again, without end. It stops when OnDestroy
  // kills the tweens aimed at this popup.
  Engyn::tween::Position(arrow, arrow.Position() + Engyn::Vector3{0.f, 0.5f, 0.f}, 0.5f)
      ->SetLoops(-1, Engyn::tween::LoopType::Yoyo)
      .SetTarget(this);
}

// Second half of the roll that PrepareDescription set up: the content travels from its waiting
// place to 0 while the text fades in. Without a scroll view and content the method stops after
// making the group transparent.
void GetAnimalPopupController::StartTweenDescription() {
  if (_parts.descriptionGroup) _parts.descriptionGroup->SetAlpha(0.f);
  Engyn::ScrollView* scroll = _parts.descriptionScroll.Get();
  if (!scroll || !scroll->Content()) return;
  scroll->SetEnabled(false);
  Engyn::RectTransform& content = *scroll->Content();
  // A start of 700 gives 2.975 seconds for the roll, and the fade below takes one and a half times
  // that, about 4.46 seconds.
  const float duration = CollectionListRules::RollDuration(_startDescriptionPosY);
  // Weak, so that a roll ending after the view is destroyed does nothing.
  Engyn::WeakRef<Engyn::ScrollView> weak(_parts.descriptionScroll);
  Engyn::tween::AnchorPos(content, {content.AnchoredPosition().x, 0.f}, duration)
      ->SetEase(Engyn::Ease::OutExpo)
      .OnComplete([weak] {
        if (auto view = weak.Lock()) view->SetEnabled(true);
      });
  if (_parts.descriptionGroup)
    Engyn::tween::Fade(*_parts.descriptionGroup, 1.f, 1.5f * duration)->SetEase(Engyn::Ease::OutExpo);
}

void GetAnimalPopupController::StopAutoScroll() {
  DescriptionRoll::Stop(_parts.descriptionScroll);
}

void GetAnimalPopupController::OnClickAnimalDesription() {
  if (!_hasRecord || !_parts.descriptionPanel) return;
  // The puzzle pieces are hidden while the panel is open, and the callback passed to the panel
  // brings them back.
  if (_parts.generator) _parts.generator->GetSceneObject().SetActive(false);
  Engyn::WeakRef<GetAnimalPopupController> self(Engyn::Ref<GetAnimalPopupController>(this));
  _parts.descriptionPanel->Show(*_lastSaveAnimal.AnimalData, [self] {
    auto popup = self.Lock();
    // A rescued animal shows its full picture instead.
    if (popup && !popup->_isRescued && popup->_parts.generator)
      popup->_parts.generator->GetSceneObject().SetActive(true);
  });
}

void GetAnimalPopupController::PlayAnimalShowFullImageSound() {
  SoundPlayer::Play(kFullImageSound);
}

void GetAnimalPopupController::OnClickContinue() {
  if (_puzzleAnimalAnimCompleted) Close();
}

// Refuses until the animation has ended. The check is repeated from OnClickContinue because a
// close can also come by another way, such as the back key.
void GetAnimalPopupController::Close() {
  if (!_puzzleAnimalAnimCompleted) return;
  // A second continue, or the back key after the first, finds the popup already leaving.
  if (State() != ViewState::Shown || isClickContinueButton) return;
  // Must precede the base class's close: by the time OnDisappeared runs, the route and the region
  // have to be settled.
  TakeContinue();
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}

// Settles everything about leaving while the data is still there. The route is worked out before
// the last record is cleared, because ContinueRoute reads the player's rescue as well as the
// popup's copy. Close and OnDisappeared both come here, and the flag set first keeps it to one
// run.
void GetAnimalPopupController::TakeContinue() {
  isClickContinueButton = true;
  // Destroyed once it has left; a screen covering it (the animal list) hides it and brings it back.
  DestroyOnHide = true;
  _route = ContinueRoute();
  if (_hasRecord) lastRegionId = _lastSaveAnimal.AnimalData->RegionId;
  if (SavingAnimalModel* rescue =
          _player ? PlayerCollectionSection::Of(*_player).SavingAnimal().get() : nullptr)
    rescue->ClearLastSavingAnimal();
}

std::shared_ptr<Lanternfold::GUIControl::UIStackController> GetAnimalPopupController::Stack() const {
  // The board's own stack comes first; the injected one serves when there is no board or it has
  // none.
  if (_board && _board->StackController()) return _board->StackController();
  return _stack;
}

// Decides where continue leads, first match first. An unfinished animal, or no animal left to
// rescue, simply goes on. A completed region gets its own screen. Otherwise the player may choose
// once the next level reaches the configured minimum or the last region is done, and stays in the
// same region if neither holds. With a minimum of 30, level 29 stays and level 30 chooses.
GetAnimalRoute GetAnimalPopupController::ContinueRoute() const {
  if (!_isRescued || !_hasRecord || !_regions || _regions->GetAvailableAnimal().empty())
    return GetAnimalRoute::GoOn;
  const std::string& region = _lastSaveAnimal.AnimalData->RegionId;
  if (_regions->IsRegionCompleted(region)) return GetAnimalRoute::RegionComplete;
  // Stays 0 when the setting is absent. Since the next level is at least that in normal play, the
  // choice is then open from the start.
  int32_t minLevel = 0;
  if (_game && _game->Config())
    if (auto node = _game->Config()->GetTutorialGlobal(kMinLevelForChooseRegion); node && node->AsValue())
      minLevel = node->AsValue()->ToInt();
  const SavingAnimalModel* rescue =
      _player ? PlayerCollectionSection::Of(*_player).SavingAnimal().get() : nullptr;
  // An empty id means there was no earlier region, which does not count as done.
  const bool lastRegionDone =
      rescue && !rescue->LastRegionId.empty() && _regions->IsRegionCompleted(rescue->LastRegionId);
  if (NextLevel(_player.get()) >= minLevel || lastRegionDone) return GetAnimalRoute::ChooseRegion;
  return GetAnimalRoute::SameRegion;
}

void GetAnimalPopupController::OnDisappearing() {
  UIViewController::OnDisappearing();
  if (_parts.generator) _parts.generator->OnDisappearing();
  // Restores the button for the next time the popup is shown.
  if (_parts.rescueContinueButton) _parts.rescueContinueButton->SetInteractable(true);
}

// Tells being covered from really leaving, then hands the go-on action to exactly one follower:
// the region's completion screen, the region choice, or the direct way on. The action is taken out
// of its field first, so a further call finds nothing and does nothing.
void GetAnimalPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (_animationCompleted && _parts.generator) _parts.generator->OnDisappeared();
  // Covered by another screen it comes back; taken off the stack some other way, it counts as
  // a continue, so the level still goes on.
  if (!isClickContinueButton) {
    // The action and the record stay untouched here, ready for when the popup returns.
    if (Covered(Stack(), this)) return;
    TakeContinue();
  }
  // Once: the action loads a level or leaves the board.
  std::function<void()> goOn = std::exchange(_goOnNextLevel, nullptr);
  if (!goOn) return;
  const auto stack = Stack();
  const bool choose = _route == GetAnimalRoute::RegionComplete || _route == GetAnimalRoute::ChooseRegion;
  // Checked for both routes that end in a choice, because the completion screen leads there as
  // well.
  if (choose && _regions && _regions->GetSelectableRegions(2, lastRegionId).empty()) {
    // A choice with nothing to choose would wait for ever.
    Engyn::Debug::LogWarning("GetAnimalPopup: no region to choose from; going on");
    GoOnAfterLeaving(std::move(goOn));
    return;
  }
  // If the completion screen cannot be opened, this route falls through to the region choice, and
  // if that cannot be opened either, to the same region.
  if (_route == GetAnimalRoute::RegionComplete && stack && _parts.regionCompletePrefab && _regions) {
    // Its Next leads on to the choice.
    ::BaseBoardController* board = _board;
    // Region, board and action are captured by value, since this popup is set to be destroyed
    // after it has left.
    std::shared_ptr<RegionDataModel> region = _regions->GetRegionData(lastRegionId);
    UIStackControllerExtension::InstantiateAndPushView<RegionCompleteController>(
        *stack, _parts.regionCompletePrefab,
        [goOn, region, board](RegionCompleteController& screen) { screen.Init(region, board, goOn); });
    return;
  }
  if (choose && stack && _parts.chooseRegionPrefab) {
    ::BaseBoardController* board = _board;
    const std::string region = lastRegionId;
    UIStackControllerExtension::InstantiateAndPushView<ChooseRegionPopupController>(
        *stack, _parts.chooseRegionPrefab, [goOn, region, board](ChooseRegionPopupController& popup) {
          popup.Init(goOn, region, board, false);
        });
    return;
  }
  // Reached by the same-region route and by a choice whose stack or prefab is absent. Rescuing
  // then continues in the present region.
  if (_route != GetAnimalRoute::GoOn) {
    if (SavingAnimalModel* rescue =
            _player ? PlayerCollectionSection::Of(*_player).SavingAnimal().get() : nullptr)
      rescue->ChooseSameRegion();
    // Called after the region is settled, so that the picture fetched belongs to the animal now
    // being rescued.
    Fernhaven::Utils::PreloadCurrentAnimalImage();
  }
  GoOnAfterLeaving(std::move(goOn));
}
