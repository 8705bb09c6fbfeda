#include "game/map/ui/MapViewController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"
#include "game/ads-notifications/ui/RatePopupInserter.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/EventModeHandlers.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/ui/AvatarRewardPopupInserter.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TimedOfferPopupInserter.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/PiggyBankPopupInserter.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

void Fade(const Engyn::Ref<Engyn::CanvasGroup>& group, float to, float seconds) {
  if (!group) return;
  if (seconds <= 0.f) {
    group->SetAlpha(to);
    return;
  }
  Engyn::tween::Fade(*group, to, seconds);
}

bool ConfigFlag(const char* key) {
  auto config = RootServices::TryResolve<ConfigModel>();
  return config && config->GetGlobal(key)->AsValue()->ToBool();
}

}  // namespace

Engyn::Ref<MapViewController> MapViewController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<MapViewController>() : Engyn::Ref<MapViewController>();
}

void MapViewController::OnLoad() {
  UIViewController::OnLoad();
  InitReferences();
}

void MapViewController::InitReferences() {
  if (_initialized) return;
  _initialized = true;
  _playerModel = RootServices::TryResolve<PlayerModel>();
  SetUpLiveOpsIcons();
}

// No feature icon is bound yet, so no feature button is made and nothing waits for the player's
// level; the subscription is still the screen's own, dropped with it.
void MapViewController::SetUpLiveOpsIcons() {
  _levelChanged.Reset();
}

void MapViewController::SetupView(bool unlockingWorld, Engyn::Ref<Engyn::Sprite> background,
                                  bool isInfiniteContent) {
  _unlockingWorld = unlockingWorld;
  _background = background;
  _isInfiniteContent = isInfiniteContent;
  if (_mapScrollList) _mapScrollList->InitializeBackground(background);
  InitReferences();
  _refreshEventHandlerAtLevelLaunch = true;
  _eventModeHandlers = StandardMapViewEventHandleFactory::CreateEventHandler(isInfiniteContent);
  auto map = RootServices::TryResolve<MapModel>();
  auto levels = RootServices::TryResolve<LevelManager>();
  if (_mapScrollList && map && _eventModeHandlers)
    _mapScrollList->Initialize(map, _eventModeHandlers, levels);
}

void MapViewController::SetupEventView(bool, std::shared_ptr<LevelModelCollection> levels,
                                       std::shared_ptr<EventModeHandlers> eventModeHandlers) {
  _unlockingWorld = false;
  _refreshEventHandlerAtLevelLaunch = false;
  _eventModeHandlers = std::move(eventModeHandlers);
  InitReferences();
  std::shared_ptr<MapModel> map =
      _eventModeHandlers ? _eventModeHandlers->MapModelProvider().MapModel() : nullptr;
  if (_mapScrollList && map) _mapScrollList->Initialize(map, _eventModeHandlers, std::move(levels));
  if (_leftButtonCanvas) _leftButtonCanvas->GetSceneObject().SetActive(false);
}

void MapViewController::SetupEnableComingFromLevelChecks(int32_t levelCompleted, bool firstTime) {
  _comingFromLevelChecks = true;
  _comingFromLevelNumber = levelCompleted;
  _comingFromLevelFirstTime = firstTime;
}

void MapViewController::SetupDisableComingFromLevelChecks() {
  _comingFromLevelChecks = false;
}

void MapViewController::Update() {
  _popupPool.Update();
}

void MapViewController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_mapScrollList) _mapScrollList->Refresh(false, false);
  // Not kept: the routine's frame holds the screen. Hidden, the screen's routines stop by themselves.
  StartCoroutine(AppearRoutine(Engyn::Ref<MapViewController>(this)));
  if (!ConfigFlag(kCommunityButtonKey) && _communityButton) {
    if (_facebookButton)
      _facebookButton->GetTransform().SetPosition(_communityButton->GetTransform().Position());
    _communityButton->SetActive(false);
  }
}

Engyn::Routine MapViewController::AppearRoutine(Engyn::Ref<MapViewController> self) {
  if (!self) co_return;
  // 1.
  self->SetBlocker(true);
  self->_popupPool.Clear();
  if (self->_scrollCanvas) self->_scrollCanvas->SetAlpha(0.f);
  // 2. A list that never reports its data keeps the blocker up.
  while (self && self->_mapScrollList && !self->_mapScrollList->IsDataLoaded) co_yield nullptr;
  if (!self) co_return;
  MapViewController& map = *self.Get();
  // 3.
  if (auto layers = map.LayersController()) layers->RefreshCameras();
  if (map._mapScrollList) {
    Engyn::Ref<Engyn::Canvas> canvas = map._scrollCanvas
                                           ? map._scrollCanvas->GetComponentInParent<Engyn::Canvas>()
                                           : Engyn::Ref<Engyn::Canvas>();
    map._mapScrollList->UpdateCanvasOrder((canvas ? canvas->SortingOrder() : 0) + 1);
    map._mapScrollList->CenterScrollViewOn(map._unlockingWorld ? MapScrollList::CenterViewType::ON_WORLD
                                                               : MapScrollList::CenterViewType::ON_LEVEL);
  }
  // 4.
  if (map._unlockingWorld && map._mapScrollList) {
    map.CanvasAppearAnimation();
    co_yield nullptr;
    if (!self) co_return;
    map._mapScrollList->ForceWorldLock();
    co_yield Engyn::WaitForSeconds{0.75f};
    if (!self) co_return;
    map.UnlockWorldAnimationFinished = false;
    if (map._mapScrollList->TryAnimateWorldUnlock(&map))
      while (self && !self->UnlockWorldAnimationFinished) co_yield nullptr;
    if (!self) co_return;
    map._mapScrollList->CenterOnCurrentLevel(true);
    map._popupPool.Add(std::make_shared<RatePopupInserter>(), kRatePriority);
  }
  // 5.
  map._popupPool.Add(std::make_shared<TimedOfferPopupInserter>(), kTimedOfferPriority);
  map._popupPool.Add(std::make_shared<PiggyBankPopupInserter>(), kPiggyBankPriority);
  // 6.
  map._popupPool.BlockCondition = [] {
    auto tutorials = RootServices::TryResolve<ITutorialManager>();
    return tutorials && tutorials->HasActive();
  };
  // 7.
  if (map._comingFromLevelChecks)
    map._popupPool.Add(std::make_shared<AvatarRewardPopupInserter>(map._comingFromLevelNumber,
                                                                   map._comingFromLevelFirstTime),
                       kAvatarRewardPriority);
  // 8. No game-type reminder popup is built yet: its manager queues nothing.
  // 9.
  map._popupPool.Add(std::make_shared<GameNotificationPopupInserter>(), kGameNotificationPriority);
  // 10.
  map.AppearAnimations();
  // 11.
  if (map._eventModeHandlers) map._eventModeHandlers->MusicHandler().PlayMapMusic();
  // 12.
  map._unlockingWorld = false;
  map._comingFromLevelChecks = false;
  // 13. The shipped template sets no side button, so none is told.
  // 14.
  co_yield Engyn::WaitForSeconds{1.f};
  if (!self) co_return;
  self->SetBlocker(false);
  self->OnMapStabilized.Raise();
}

void MapViewController::LoadLevel(int32_t level) {
  // A second press while the first launch's animations run would push a second board.
  if (Blocked()) return;
  const bool isInfiniteContent = _mapScrollList && _mapScrollList->CellIndexFromLevel(level) == 0;
  DisappearAnimations(DisappearDuration);
  if (Engyn::Ref<::TopBarView> bar = TopBarView()) bar->PrepareGameplayState();
  PushLevel(level, isInfiniteContent);
}

void MapViewController::PushLevel(int32_t levelToLoad, bool isInfiniteContent) {
  InitReferences();
  // Resolved at each launch: a handle kept here would hold the stack's object from its own screen.
  auto stack = RootServices::TryResolve<UIStackController>();
  Engyn::Ref<BoardSceneController> board = _boardScenePrefab
                                               ? _boardScenePrefab->GetComponent<BoardSceneController>()
                                               : Engyn::Ref<BoardSceneController>();
  if (!stack || !board) return;
  if (_refreshEventHandlerAtLevelLaunch)
    _eventModeHandlers = StandardMapViewEventHandleFactory::CreateEventHandler(isInfiniteContent);
  std::shared_ptr<EventModeHandlers> bundle = _eventModeHandlers;
  Engyn::Ref<Engyn::Sprite> background = CurrentBackground();
  std::shared_ptr<PlayerStatistics> statistics = _playerModel ? _playerModel->GetPlayerStatistics() : nullptr;
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *stack, board,
      [levelToLoad, background, bundle, isInfiniteContent, statistics](BoardSceneController& board) {
        board.Init(levelToLoad, background, bundle, isInfiniteContent);
        if (statistics)
          board.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
}

void MapViewController::DisappearAnimations(float duration) {
  SetBlocker(true);
  Fade(_scrollCanvas, 0.f, duration);
  Fade(_leftButtonCanvas, 0.f, duration);
  Fade(_rightButtonCanvas, 0.f, duration);
  if (Engyn::Ref<::TopBarView> bar = TopBarView()) bar->OnDisappear();
}

void MapViewController::AppearAnimations() {
  Fade(_leftButtonCanvas, 1.f, 0.f);
  Fade(_rightButtonCanvas, 1.f, 0.f);
  if (!_unlockingWorld) CanvasAppearAnimation();
  if (Engyn::Ref<::TopBarView> bar = TopBarView()) bar->OnAppear();
}

void MapViewController::CanvasAppearAnimation() {
  Fade(_scrollCanvas, 1.f, kCanvasFadeSeconds);
}

void MapViewController::ReloadData() {
  if (_mapScrollList) _mapScrollList->RetrieveDataAndCenterOnCurrentLevel();
}

void MapViewController::Close() {
  if (Blocked()) return;
  if (Engyn::Ref<::TopBarView> bar = TopBarView())
    bar->OnBackPressed();
  else
    OnButtonBack();
}

void MapViewController::OnButtonBack() {
  _levelChanged.Reset();
  HideImmediate(false);
  SoundPlayer::Play("btn_close");
}

void MapViewController::OnDestroyed() {
  _levelChanged.Reset();
  _popupPool.Clear();
  UIViewController::OnDestroyed();
}

void MapViewController::SetBlocker(bool shown) {
  _blocked = shown;
  if (_blockerImage) _blockerImage->SetActive(shown);
}

bool MapViewController::Blocked() const {
  return _blocked;
}

Engyn::Ref<Engyn::Sprite> MapViewController::CurrentBackground() const {
  if (_mapScrollList && _mapScrollList->Background()) return _mapScrollList->Background()->GetSprite();
  return _background;
}

Engyn::Ref<TopBarView> MapViewController::TopBarView() const {
  return _topBarController ? _topBarController->TopBarView() : Engyn::Ref<::TopBarView>();
}
