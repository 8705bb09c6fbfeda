/*
 * Runs two popups that can follow one another before the next level. The first offers up to two
 * regions, drives its look from groups of one timeline, and closes only after a choice; the second
 * welcomes the player to the region for a fixed time and closes itself. The action that goes on to
 * the next level is handed from one to the other and runs after the last of them has disappeared.
 * With a board, backgrounds go to its scene; without one, the main menu found on the stack takes
 * them.
 */
#include "game/collection/ui/ChooseRegionPopupController.hpp"

#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/RescueRoad.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

// The first main menu on the stack, from the top.
void ChangeMainMenuBackground(const std::shared_ptr<Lanternfold::GUIControl::UIStackController>& stack,
                              const std::string& regionId) {
  if (!stack) return;
  const auto& nodes = stack->Stack();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (*it && (*it)->Controller)
      if (auto* menu = dynamic_cast<MainMenuController*>((*it)->Controller.Get())) {
        menu->OnChangeRegionBackground(regionId);
        return;
      }
}

// The board's own stack comes first, and the injected one serves when there is no board or the
// board has none.
std::shared_ptr<Lanternfold::GUIControl::UIStackController> StackOf(
    ::BaseBoardController* board, const std::shared_ptr<Lanternfold::GUIControl::UIStackController>& root) {
  if (board && board->StackController()) return board->StackController();
  return root;
}

}  // namespace

void ChooseRegionPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ChooseRegionPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ChooseRegionPopupController::_regions, OptionalDependency());
  d.Field(&ChooseRegionPopupController::_player, OptionalDependency());
  d.Field(&ChooseRegionPopupController::_tracking, OptionalDependency());
  d.Field(&ChooseRegionPopupController::_appEvents, OptionalDependency());
  d.Field(&ChooseRegionPopupController::_stack, OptionalDependency());
}

void ChooseRegionPopupController::OnAwake() {
  UIViewController::OnAwake();
  Lanternfold::Dependency::Services::Inject(*this);
  // Only the flag is set here: OnDisappeared reads it and then does not load a level in the middle
  // of a restart.
  if (_appEvents)
    _restartHook = Lanternfold::AppEvents::AppEventsHook(
        _appEvents, &Lanternfold::AppEvents::IAppEvents::GameWillRestart, kRestartPriority, _life.Guard(),
        [this] { isRestarting = true; });
}

void ChooseRegionPopupController::OnDestroy() {
  _restartHook.Reset();
  if (_btnClose) _btnClose->OnClick().RemoveAllListeners();
  _life.Revoke();
  UIViewController::OnDestroy();
}

void ChooseRegionPopupController::Init(std::function<void()> goOnNextLevel, std::string lastRegionId,
                                       ::BaseBoardController* board, bool fromHomeScreen) {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_btnClose) {
    _btnClose->OnClick().RemoveAllListeners();
    Engyn::WeakRef<ChooseRegionPopupController> self(Engyn::Ref<ChooseRegionPopupController>(this));
    _btnClose->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->Close();
    });
  }
  _goOnNextLevel = std::move(goOnNextLevel);
  // Passed to GetSelectableRegions when the regions are set up, so Init must run before the first
  // OnAppeared.
  _lastRegionId = std::move(lastRegionId);
  _board = board;
  // Kept for callers; the board's presence decides where backgrounds go.
  _fromHomeScreen = fromHomeScreen;
  // Hold keeps the final pose of a group, such as an expanded card, on screen after the timeline
  // has run out.
  if (_director) _director->SetWrapMode(Engyn::DirectorWrapMode::Hold);
  isClickedChooseRegion = false;
}

std::shared_ptr<Lanternfold::GUIControl::UIStackController> ChooseRegionPopupController::Stack() const {
  return StackOf(_board, _stack);
}

float ChooseRegionPopupController::Fraction(const RegionDataModel& region) const {
  if (!_regions) return 0.f;
  const int32_t total = _regions->GetCountAllAnimalsInRegion(region.RegionId);
  // A region without animals stays at the start.
  if (total <= 0) return 0.f;
  // Three rescued out of twelve give 0.25; the cast keeps the division from being cut to 0.
  return static_cast<float>(_regions->GetCountRescuedAnimalsInRegion(region.RegionId)) /
         static_cast<float>(total);
}

void ChooseRegionPopupController::Mute(const char* track, bool muted) {
  if (_director && _director->PlayableAsset())
    PlayableDirectorExtensions::MuteTrack(*_director, track, muted);
}

void ChooseRegionPopupController::PlayGroup(const char* group) {
  if (!_director || !_director->PlayableAsset()) return;
  // Every group runs over the same stretch of the timeline, from its start.
  _director->SetTime(0.0);
  _director->RebuildGraph();
  PlayableDirectorExtensions::PlayGroup(*_director, group);
}

// The time is compared as well because a held timeline rests at its end without having to stop;
// the state alone could then keep blocking clicks.
bool ChooseRegionPopupController::TimelinePlaying() const {
  return _director && _director->PlayableAsset() && _director->State() == Engyn::PlayState::Playing &&
         _director->Time() < _director->Duration();
}

void ChooseRegionPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  // Appearing a second time must not ask for a new offer or put the cards back to their first
  // state.
  if (_setUp) return;
  _setUp = true;
  SetUpRegions();
}

void ChooseRegionPopupController::SetUpRegions() {
  if (!_regions) return;
  const auto offered = _regions->GetSelectableRegions(2, _lastRegionId);
  _firstRegion = offered.size() > 0 ? offered[0] : nullptr;
  _secondRegion = offered.size() > 1 ? offered[1] : nullptr;
  if (!_firstRegion) return;
  Engyn::WeakRef<ChooseRegionPopupController> self(Engyn::Ref<ChooseRegionPopupController>(this));
  auto choose = [self](const std::string& id) {
    if (auto popup = self.Lock()) popup->OnChooseRegion(id);
  };
  auto select = [self](int index) {
    if (auto popup = self.Lock()) popup->OnClickRegion(index);
  };
  const float first = Fraction(*_firstRegion);
  if (_containers[0]) _containers[0]->Init(_firstRegion, choose, select, 0);
  if (_containers[1]) _containers[1]->GetSceneObject().SetActive(_secondRegion != nullptr);
  // A lone region takes the middle.
  if (!_secondRegion && _containers[0])
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&_containers[0]->GetTransform()))
      rect->SetAnchoredPosition({0.f, 0.f});
  using Ext = PlayableDirectorExtensions;
  if (_secondRegion) {
    const float second = Fraction(*_secondRegion);
    if (_containers[1]) _containers[1]->Init(_secondRegion, choose, select, 1);
    if (_director && _director->PlayableAsset()) {
      // The x value runs from 0 to the region's share of kFullProgress, a quarter of it at 0.25.
      // The targets are set before PlayGroup rebuilds the graph.
      Ext::SetRectTransformTweening(*_director, "ProgressRegion10", {0, 0}, {first * kFullProgress, 0});
      Ext::SetRectTransformTweening(*_director, "ProgressRegion11", {0, 0}, {first * kFullProgress, 0});
      Ext::SetRectTransformTweening(*_director, "ProgressRegion20", {0, 0}, {second * kFullProgress, 0});
    }
    PlayGroup("AppearTwo");
    // No progress, no glow.
    Mute("ActiveGlowVFX10", first <= 0.f);
    Mute("ActiveLightVFX10", first <= 0.f);
    Mute("ActiveGlowVFX20", second <= 0.f);
    Mute("ActiveLightVFX20", second <= 0.f);
    // Neither card is open yet, so the first click on either plays a PreviewToExpand group.
    _states = {RegionSelectionState::Preview, RegionSelectionState::Preview};
  } else {
    if (_director && _director->PlayableAsset()) {
      Ext::SetRectTransformTweening(*_director, "ProgressRegion10", {0, 0}, {first * kFullProgress, 0});
      Ext::SetRectTransformTweening(*_director, "ProgressRegion11", {0, 0}, {first * kFullProgress, 0});
    }
    PlayGroup("AppearOne");
    Mute("ActiveGlowVFX11", first <= 0.f);
    Mute("ActiveLightVFX10", first <= 0.f);
    // A lone region counts as open from the start; OnClickRegion ignores clicks without a second
    // region.
    _states[0] = RegionSelectionState::Expand;
  }
  // The mutes came after the rebuild in PlayGroup, so the graph is built once more to include
  // them.
  if (_director && _director->PlayableAsset()) _director->RebuildGraph();
}

void ChooseRegionPopupController::OnClickRegion(int index) {
  // Clicks during a running transition are dropped, so a group is not cut off halfway and _states
  // agrees with what is shown.
  if (!_secondRegion || TimelinePlaying()) return;
  const int other = index == 0 ? 1 : 0;
  const int chosen = index == 0 ? 0 : 1;
  if (_states[chosen] == RegionSelectionState::Expand) return;
  // From the preview, clicking the lower card plays BottomPreviewToExpand and leaves the upper one
  // in Shrink; clicking the upper one next plays TopShrinkToExpand.
  const bool shrunk = _states[chosen] == RegionSelectionState::Shrink;
  if (chosen == 1)
    PlayGroup(shrunk ? "BottomShrinkToExpand" : "BottomPreviewToExpand");
  else
    PlayGroup(shrunk ? "TopShrinkToExpand" : "TopPreviewToExpand");
  _states[chosen] = RegionSelectionState::Expand;
  _states[other] = RegionSelectionState::Shrink;
  const auto& region = chosen == 0 ? _firstRegion : _secondRegion;
  if (region) ShowRegionBackground(*region);
}

// A board without a scene controller changes nothing, rather than reaching for the main menu.
void ChooseRegionPopupController::ShowRegionBackground(const RegionDataModel& region) {
  if (::BoardSceneController* screen = _board ? _board->BoardSceneController() : nullptr)
    screen->Background.LoadRegionBackground(region.BackgroundBundle);
  else if (!_board)
    ChangeRegionBackgroundOnMainScreen(region.RegionId);
}

void ChooseRegionPopupController::ChangeRegionBackgroundOnMainScreen(const std::string& regionBundle) {
  // Named for a bundle, it passes the region's id, which the title reads.
  ChangeMainMenuBackground(Stack(), regionBundle);
}

void ChooseRegionPopupController::OnChooseRegion(const std::string& regionId) {
  // One choice per opening: a second click while the popup closes would track and close again.
  if (isClickedChooseRegion) return;
  // With regions A and B offered, choosing A reports B and choosing B reports A; choosing a lone
  // region reports an empty id.
  std::string notChosen;
  if (_firstRegion && regionId == _firstRegion->RegionId)
    notChosen = _secondRegion ? _secondRegion->RegionId : std::string();
  else if (_firstRegion)
    notChosen = _firstRegion->RegionId;
  if (_board)
    _board->TrackChooseRegion(notChosen);
  else if (_tracking)
    _tracking->Levels.ChooseRegion(_player ? _player->HighestLevelNotCompleted() : 0, notChosen);
  SoundPlayer::Play("btn_close");
  Fernhaven::Utils::PreloadCurrentAnimalImage();
  // Has to come before Close, which returns at once while this is false.
  isClickedChooseRegion = true;
  Close();
}

void ChooseRegionPopupController::Close() {
  // The popup demands a choice, so the close button does nothing until one is made.
  if (!isClickedChooseRegion) return;
  DestroyOnHide = true;
  UIViewController::Close();
}

void ChooseRegionPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  // Only a choice goes on; disappearing for a restart or without a choice leaves the action
  // unused.
  if (isRestarting || !isClickedChooseRegion) return;
  // Once: the action loads a level.
  std::function<void()> goOn = std::exchange(_goOnNextLevel, nullptr);
  const auto stack = Stack();
  if (_player && PlayerCollectionSection::Of(*_player).ShouldShowRegionWelcomePopup() && _welcomePrefab &&
      stack) {
    ::BaseBoardController* board = _board;
    // The welcome popup takes over the action and runs it when it has finished. The callback
    // captures copies and not this, as this popup is set to be destroyed once hidden.
    UIStackControllerExtension::InstantiateAndPushView<WelcomeRegionPopupController>(
        *stack, _welcomePrefab,
        [goOn, board](WelcomeRegionPopupController& popup) { popup.Init(goOn, board); });
    return;
  }
  // No welcome is due, or there is no prefab or stack to show it with: go on directly, so the next
  // level is still reached.
  GoOnAfterLeaving(std::move(goOn));
}

void WelcomeRegionPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<WelcomeRegionPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&WelcomeRegionPopupController::_player, OptionalDependency());
  d.Field(&WelcomeRegionPopupController::_stack, OptionalDependency());
  d.Field(&WelcomeRegionPopupController::_localization, OptionalDependency());
}

void WelcomeRegionPopupController::Init(std::function<void()> goOnNextLevel, ::BaseBoardController* board) {
  Lanternfold::Dependency::Services::Inject(*this);
  _goOnNextLevel = std::move(goOnNextLevel);
  _board = board;
}

void WelcomeRegionPopupController::ChangeRegionBackgroundOnMainScreen(const std::string& regionId) {
  ChangeMainMenuBackground(StackOf(_board, _stack), regionId);
}

void WelcomeRegionPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  // A negative time means not shown yet; from the first appearance on it counts up, so appearing
  // again does not restart it.
  if (_shownFor >= 0.f) return;
  _shownFor = 0.f;
  const SavingAnimalModel* rescue =
      _player ? PlayerCollectionSection::Of(*_player).SavingAnimal().get() : nullptr;
  std::shared_ptr<RegionDataModel> region = rescue ? rescue->GetCurrentRegion() : nullptr;
  if (region) {
    if (::BoardSceneController* screen = _board ? _board->BoardSceneController() : nullptr) {
      screen->Background.LoadRegionBackground(region->BackgroundBundle);
      screen->Background.BlurBackground(false);
    } else if (!_board) {
      ChangeRegionBackgroundOnMainScreen(region->RegionId);
    }
  }
  // No region: no name, the same three seconds.
  if (_regionName)
    _regionName->SetText(
        region ? Lanternfold::Locale::LocalizeTextKey(region->DisplayName).Localize(_localization)
               : std::string());
}

void WelcomeRegionPopupController::Update() {
  // Timed here rather than by a routine of its own: closing would end that routine mid-step.
  if (_shownFor < 0.f || State() != ViewState::Shown) return;
  _shownFor += Engyn::Time::deltaTime();
  if (_shownFor < kShowSeconds) return;
  // A frame that takes the time from 2.99 to 3.01 is cut back to 3, which the less-than test in
  // OnDisappeared still lets through.
  _shownFor = kShowSeconds;
  DestroyOnHide = true;
  Close();
}

void WelcomeRegionPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  // Hidden early, the popup does not go on; only the full time counts as finished.
  if (_shownFor < kShowSeconds) return;
  GoOnAfterLeaving(std::exchange(_goOnNextLevel, nullptr));
}
