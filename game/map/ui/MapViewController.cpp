/*
 * Runs the map screen from its setup to the launch of a level or another screen. SetupView or
 * SetupEventView chooses the mode's handlers and feeds the scroll list; OnAppeared then starts
 * AppearRoutine, which waits for the list's data, centres it, plays a world unlock if there is one
 * and queues the popups. One blocked flag ties the two ends together: it goes up when the map
 * starts to appear or to leave, comes down at the end of AppearRoutine, and while it is up
 * launches and Close are refused. Services are injected again at several entry points, so each use
 * tests them for null.
 */
#include "game/map/ui/MapViewController.hpp"

#include <type_traits>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"
#include "game/ads-notifications/ui/RatePopupInserter.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/events/EventModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/progression/ui/AvatarRewardPopupInserter.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TimedOfferPopupInserter.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"
#include "game/store/ui/PiggyBankPopupInserter.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

// A duration of zero or less sets the alpha at once and starts no tween, which AppearAnimations
// uses for the side buttons. An empty group is skipped, so callers pass optional canvases without
// a test.
void Fade(const Engyn::Ref<Engyn::CanvasGroup>& group, float to, float seconds) {
  if (!group) return;
  if (seconds <= 0.f) {
    group->SetAlpha(to);
    return;
  }
  Engyn::tween::Fade(*group, to, seconds);
}

void SetActive(const Engyn::Ref<Engyn::Button>& button, bool active) {
  if (button) button->GetSceneObject().SetActive(active);
}

// Without a config the flag reads as false, the same as a flag that is switched off.
bool ConfigFlag(const ConfigModel* config, const char* key) {
  return config && config->GetGlobal(key)->AsValue()->ToBool();
}

}  // namespace

// Gives the component on the loaded template itself, not a copy: nothing is instantiated here. The
// handle is empty when the template cannot be loaded.
Engyn::Ref<MapViewController> MapViewController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<MapViewController>() : Engyn::Ref<MapViewController>();
}

// Lists what Services::Inject fills in. The entries marked optional may stay empty, so the methods
// below test them at each use.
void MapViewController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MapViewController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MapViewController::_playerModel, OptionalDependency());
  d.Field(&MapViewController::_featuresMapIconComponents, {.AsList = true});
  // Turns a pointer to a MapServices member into an injected property whose getter and setter
  // reach through _services. V is the member's own type: decltype of the access gives a reference,
  // and remove_reference_t strips it so the setter can take its argument by value and move it in.
  auto given = [&d](auto MapServices::*member) {
    using V = std::remove_reference_t<decltype(std::declval<MapServices&>().*member)>;
    d.Property([member](MapViewController& c) { return c._services.*member; },
               [member](MapViewController& c, V v) { c._services.*member = std::move(v); },
               OptionalDependency());
  };
  given(&MapServices::Game);
  given(&MapServices::Config);
  given(&MapServices::Map);
  given(&MapServices::Levels);
  given(&MapServices::Tutorials);
  d.Property(
      [](MapViewController& c) {
        // The stack is kept as a weak handle, so it cannot go through the helper above. The getter
        // locks it and builds a shared_ptr that shares the owner's count while pointing at the
        // controller; a stack that is gone reads as null.
        Engyn::Ref<UIStackController> stack = c._services.Stack.Lock();
        return stack ? std::shared_ptr<UIStackController>(stack.Owner(), stack.Get())
                     : std::shared_ptr<UIStackController>();
      },
      [](MapViewController& c, std::shared_ptr<UIStackController> stack) {
        c._services.Stack = Engyn::Ref<UIStackController>(std::move(stack));
      },
      OptionalDependency());
}

void MapViewController::OnLoad() {
  UIViewController::OnLoad();
  InitReferences();
}

// Called from OnLoad, both setups and PushLevel, in whatever order they come. The injection runs
// on each call, while the part below the flag runs once per screen.
void MapViewController::InitReferences() {
  // At each use: what the root had not bound at the first is filled once it is.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_initialized) return;
  // Set before the work, so a call made from inside it would inject and return instead of building
  // the popup manager twice.
  _initialized = true;
  if (_gameTypeReminderPopupManagerPrefab) {
    _gameTypeReminderPopupManager = Engyn::Instantiate(_gameTypeReminderPopupManagerPrefab, &GetTransform());
    if (_gameTypeReminderPopupManager) _gameTypeReminderPopupManager->Init(_multiplayerButtonController);
  }
  if (_eventsButtonController) _eventsButtonController->MapLevelLoader = this;
  SetUpLiveOpsIcons();
}

// Runs once from InitReferences and again at each level change while a feature still waits for its
// level. HasFeatureIcon keeps a repeated run from making a second button for the same feature.
void MapViewController::SetUpLiveOpsIcons() {
  // Dropped first, so there is at most one subscription however often this runs, and none once no
  // icon waits.
  _levelChanged.Reset();
  const int32_t maxLevel = _playerModel ? _playerModel->GetLanguagesProgressionData().MaxLevel() : 0;
  bool waitingForLevel = false;
  for (const std::shared_ptr<IFeatureIconComponent>& icon : _featuresMapIconComponents) {
    if (!icon || !icon->IsActive()) continue;
    // With a MaxLevel of 12, a locked icon whose MinLevel is 20 falls to the branch below and asks
    // for another run. At MaxLevel 25 an icon that is still locked takes neither branch: something
    // other than the level holds it back, so a level change is not awaited for it.
    if ((icon->IsUnlocked() || icon->IsRewardToCollect()) && !HasFeatureIcon(icon)) {
      Engyn::Ref<FeatureMapButtonController> prefab = FeatureMapButtonController::LoadPrefab();
      // The feature column is preferred and the left button canvas stands in for it. With neither,
      // the icon is passed over and not recorded in the map.
      Engyn::Transform* column = _featureButtonColumn ? &_featureButtonColumn->GetTransform()
                                 : _leftButtonCanvas  ? &_leftButtonCanvas->GetTransform()
                                                      : nullptr;
      if (!prefab || !column) continue;
      Engyn::Ref<FeatureMapButtonController> button = TransformExtension::InstantiateElement(column, prefab);
      if (!button) continue;
      button->Init(icon);
      // Keyed by the icon's address, so lookups compare identity: two icon objects for the same
      // feature would count as different.
      _featureMapButtons[icon.get()] = button;
    } else if (maxLevel < icon->MinLevel()) {
      waitingForLevel = true;
    }
  }
  // The player's level may unlock the others later. The subscription is the screen's own, so a
  // map destroyed without its back button leaves no handler on the player.
  if (waitingForLevel && _playerModel)
    _levelChanged = _playerModel->OnLevelChanged.Subscribe(
        Engyn::Action<>::Bind(this, &MapViewController::SetUpLiveOpsIcons));
}

bool MapViewController::HasFeatureIcon(const std::shared_ptr<IFeatureIconComponent>& icon) const {
  return icon && _featureMapButtons.contains(icon.get());
}

Engyn::Ref<FeatureMapButtonController> MapViewController::FeatureButton(
    const std::shared_ptr<IFeatureIconComponent>& icon) const {
  // A null icon is sent to end(), so it takes the same path as an icon that has no button and
  // gives an empty handle.
  auto found = icon ? _featureMapButtons.find(icon.get()) : _featureMapButtons.end();
  return found == _featureMapButtons.end() ? Engyn::Ref<FeatureMapButtonController>() : found->second;
}

// Sets up the standard map. MakeBundle reads the injected services, so it must come after
// InitReferences; the background needs none of them and is handed to the list first.
void MapViewController::SetupView(bool unlockingWorld, Engyn::Ref<Engyn::Sprite> background,
                                  bool isInfiniteContent) {
  _unlockingWorld = unlockingWorld;
  _background = background;
  _isInfiniteContent = isInfiniteContent;
  if (_mapScrollList) _mapScrollList->InitializeBackground(background);
  InitReferences();
  // Lets PushLevel build new handlers for the level that is launched, since that level may differ
  // from this setup in whether it is infinite content.
  _refreshEventHandlerAtLevelLaunch = true;
  _eventModeHandlers = MakeBundle(isInfiniteContent);
  const std::shared_ptr<MapModel>& map = _services.Map;
  const std::shared_ptr<LevelManager>& levels = _services.Levels;
  // The LevelManager argument selects the first Initialize overload; SetupEventView passes a
  // LevelModelCollection and gets the second.
  if (_mapScrollList && map && _eventModeHandlers)
    _mapScrollList->Initialize(map, _eventModeHandlers, levels);
}

// Builds new handlers on each call. Without a game model the factory receives null for both the
// events and the player.
std::shared_ptr<GameModeScreen> MapViewController::MakeBundle(bool isInfiniteContent) const {
  const std::shared_ptr<GameModel>& game = _services.Game;
  return StandardMapViewEventHandleFactory::CreateEventHandler(
      game ? game->EventsModel().get() : nullptr, game ? game->Player() : nullptr, isInfiniteContent);
}

// Sets up the map for a running event. The map model comes from the event's handlers rather than
// the services, and the first parameter is ignored: this path never plays a world unlock.
void MapViewController::SetupEventView(bool, std::shared_ptr<LevelModelCollection> levels,
                                       std::shared_ptr<GameModeScreen> eventModeHandlers,
                                       std::shared_ptr<EventModel> runningEvent) {
  _unlockingWorld = false;
  // The event's handlers must survive to the level launch; with the flag set, PushLevel would
  // replace them with standard ones.
  _refreshEventHandlerAtLevelLaunch = false;
  _eventModeHandlers = std::move(eventModeHandlers);
  InitReferences();
  std::shared_ptr<MapModel> map =
      _eventModeHandlers ? _eventModeHandlers->Definition().MapModelProvider().MapModel() : nullptr;
  if (_mapScrollList && map) _mapScrollList->Initialize(map, _eventModeHandlers, std::move(levels));
  Engyn::Ref<::TopBarView> bar = TopBarView();
  if (bar && bar->EventTimer && runningEvent)
    bar->EventTimer->SetUp(static_cast<double>(runningEvent->EndTimestamp), false,
                           CounterComponent::DisplayType::FULL);
  if (bar && _eventModeHandlers && _eventModeHandlers->Definition().MapModifier()) {
    IMapModifier& modifier = *_eventModeHandlers->Definition().MapModifier();
    // The callbacks below hold their own handles to the image and the timer and test them when
    // they run, so they do not need the bar itself.
    Engyn::Ref<Engyn::Image> background = bar->Elements.EventTimerBackground;
    modifier.DoWithTimerBackground([background](const std::string& texture) {
      if (background) TextureLoadManager::LoadTexture(texture, background, ShowSpinner::FALSE, 0.5f);
    });
    Engyn::Ref<CounterComponent> timer = bar->EventTimer;
    modifier.DoWithTimerColor([timer](const Engyn::Color& color) {
      if (timer) timer->SetColor(color);
    });
  }
  if (_leftButtonCanvas) _leftButtonCanvas->GetSceneObject().SetActive(false);
  if (bar) {
    SetActive(bar->BackButton, true);
    // The event map shows the back button and swaps the usual settings button for the second one.
    SetActive(bar->SettingsButton, false);
    SetActive(bar->SettingsButtonBis, true);
  }
}

void MapViewController::KeepPopup(std::shared_ptr<PopupInserter> inserter, int32_t priority) {
  if (!inserter) return;
  // The inserter is copied into the kept list before the next line moves it into the pool; the
  // other order would keep a null. The kept copy matters because AppearRoutine empties the pool
  // and refills it from this list.
  _keptPopups.emplace_back(priority, inserter);
  _popupPool.Add(std::move(inserter), priority);
}

// Only records the arrival. The next AppearRoutine turns it into an avatar reward popup and then
// clears the flag, so it has to be called before that routine gets there.
void MapViewController::SetupEnableComingFromLevelChecks(int32_t levelCompleted, bool firstTime) {
  _comingFromLevelChecks = true;
  _comingFromLevelNumber = levelCompleted;
  _comingFromLevelFirstTime = firstTime;
}

void MapViewController::SetupDisableComingFromLevelChecks() {
  // The level number and the first-time mark keep their old values, which AppearRoutine reads only
  // under this flag.
  _comingFromLevelChecks = false;
}

void MapViewController::Update() {
  _popupPool.Update();
}

void MapViewController::OnAppeared() {
  UIViewController::OnAppeared();
  Lanternfold::Dependency::Services::Inject(*this);
  if (_mapScrollList) _mapScrollList->Refresh(false, false);
  // Not kept: the routine's frame holds the screen. Hidden, the screen's routines stop by themselves.
  Engyn::Ref<MapViewController> self(this);
  StartCoroutine(WhileAlive(self, AppearRoutine(self)));
  // A missing config counts as the flag being off. The Facebook button then takes the hidden
  // button's place; that button does not move, so doing this at each appearance gives the same
  // result.
  if (!ConfigFlag(_services.Config.get(), kCommunityButtonKey) && _communityButton) {
    _communityButton->GetSceneObject().SetActive(false);
    if (_facebookButton)
      _facebookButton->GetTransform().SetPosition(_communityButton->GetTransform().Position());
  }
}

// Takes the screen as a handle instead of using this, because it runs over many frames. The order
// matters: data first, then centring, the optional unlock, the popups, the appear animations and
// last the lifting of the blocker.
Engyn::Routine MapViewController::AppearRoutine(Engyn::Ref<MapViewController> self) {
  // The map blocked and hidden until its list is ready.
  self->SetBlocker(true);
  // Drops what an earlier appearance left queued, so the popups added below do not pile up each
  // time the map is shown again.
  self->_popupPool.Clear();
  for (const auto& [priority, inserter] : self->_keptPopups) self->_popupPool.Add(inserter, priority);
  if (self->_scrollCanvas) self->_scrollCanvas->SetAlpha(0.f);
  // A list that never reports its data keeps the blocker up.
  while (self && self->_mapScrollList && !self->_mapScrollList->IsDataLoaded) co_yield nullptr;
  MapViewController& map = *self.Get();
  // The cameras, the list's canvas order and the view on the current level or world.
  if (auto layers = map.LayersController()) layers->RefreshCameras();
  if (map._mapScrollList) {
    Engyn::Ref<Engyn::Canvas> canvas = map._scrollCanvas
                                           ? map._scrollCanvas->GetComponentInParent<Engyn::Canvas>()
                                           : Engyn::Ref<Engyn::Canvas>();
    // One above the canvas that holds the scroll group: a sorting order of 5 gives 6, and without
    // a canvas the result is 1.
    map._mapScrollList->UpdateCanvasOrder((canvas ? canvas->SortingOrder() : 0) + 1);
    map._mapScrollList->CenterScrollViewOn(map._unlockingWorld ? MapScrollList::CenterViewType::ON_WORLD
                                                               : MapScrollList::CenterViewType::ON_LEVEL);
  }
  // A world being unlocked plays its animation, then the rating prompt may come.
  if (map._unlockingWorld && map._mapScrollList) {
    // The list was made transparent above, so it has to fade in before the unlock or the animation
    // would play unseen. AppearAnimations skips this fade later for the same reason.
    map.CanvasAppearAnimation();
    co_yield nullptr;
    // Shows the world as locked first, so the unlock animation has a locked state to start from.
    map._mapScrollList->ForceWorldLock();
    co_yield Engyn::WaitForSeconds{0.75f};
    // Cleared before the animation starts, because the loop below waits for it to turn true.
    // Clearing it afterwards could erase a finish already reported and leave the routine waiting.
    // When no animation starts, there is no wait.
    map.UnlockWorldAnimationFinished = false;
    if (map._mapScrollList->TryAnimateWorldUnlock(&map))
      while (self && !self->UnlockWorldAnimationFinished) co_yield nullptr;
    map._mapScrollList->CenterOnCurrentLevel(true);
    map._popupPool.Add(std::make_shared<RatePopupInserter>(), kRatePriority);
  }
  // The timed offer and the piggy bank popups.
  map._popupPool.Add(std::make_shared<TimedOfferPopupInserter>(), kTimedOfferPriority);
  map._popupPool.Add(std::make_shared<PiggyBankPopupInserter>(PiggyBankPopupController::LoadPrefab()),
                     kPiggyBankPriority);
  // No popup while a tutorial is active.
  map._popupPool.BlockCondition = [tutorials = map._services.Tutorials] {
    // Asks the tutorial manager captured when the map appeared. Without one the condition is false
    // and holds no popup back.
    return tutorials && tutorials->HasActive();
  };
  // The avatar reward of the level just played.
  if (map._comingFromLevelChecks)
    map._popupPool.Add(std::make_shared<AvatarRewardPopupInserter>(map._comingFromLevelNumber,
                                                                   map._comingFromLevelFirstTime),
                       kAvatarRewardPriority);
  // The mode's game type reminders.
  if (map._gameTypeReminderPopupManager && map._eventModeHandlers &&
      map._eventModeHandlers->Definition().MapModifier() &&
      map._eventModeHandlers->Definition().MapModifier()->ShowGameTypeReminders())
    map._gameTypeReminderPopupManager->QueueAllPopups(map._popupPool);
  // The game notifications.
  map._popupPool.Add(std::make_shared<GameNotificationPopupInserter>(), kGameNotificationPriority);
  // The map's appear animations.
  map.AppearAnimations();
  // The map's music.
  if (map._eventModeHandlers) map._eventModeHandlers->Definition().MusicHandler().PlayMapMusic();
  // The level's arrival is handled.
  map._unlockingWorld = false;
  // One arrival gives one reward check: an appearance that follows without a new setup call adds
  // no avatar popup.
  map._comingFromLevelChecks = false;
  // The side buttons hear that they appeared.
  map.TellSideButtonsAppeared();
  // The popups wait a second.
  co_yield Engyn::WaitForSeconds{1.f};
  // Unblocked before the event is raised, so a handler that launches a level gets past
  // BeginLeaving instead of being refused.
  self->SetBlocker(false);
  self->OnMapStabilized.Raise();
}

void MapViewController::TellSideButtonsAppeared() {
  // The Facebook button is initialised with the map as its source on each appearance, ahead of its
  // own OnAppeared further down.
  if (_facebookButton) _facebookButton->Init(FacebookActionSource::Map);
  if (_eventsButtonController) _eventsButtonController->OnAppeared();
  if (_multiplayerButtonController) _multiplayerButtonController->OnAppeared();
  if (_dailyButtonController) _dailyButtonController->OnAppeared();
  if (_achievementsButtonController) _achievementsButtonController->OnAppeared();
  if (_tournamentPreviewController) _tournamentPreviewController->OnAppeared();
  if (_piggyBankButtonController) _piggyBankButtonController->OnAppeared();
  if (_vanityButtonController) _vanityButtonController->OnAppeared();
  if (_facebookButton) _facebookButton->OnAppeared();
  if (_timedOfferButton) _timedOfferButton->OnAppeared();
  for (const auto& [icon, button] : _featureMapButtons)
    if (button) button->OnAppeared();
}

// The gate for leaving the map. The first call raises the blocker through DisappearAnimations and
// returns true; later calls return false until AppearRoutine lowers it again.
bool MapViewController::BeginLeaving() {
  // A second press while the first launch's animations run would push a second screen.
  if (Blocked()) return false;
  DisappearAnimations(DisappearDuration);
  return true;
}

void MapViewController::LoadLevel(int32_t level) {
  // A level in cell 0 is launched as infinite content, a level in cell 3 as an ordinary one.
  // Without a list the answer is false.
  const bool isInfiniteContent = _mapScrollList && _mapScrollList->CellIndexFromLevel(level) == 0;
  if (!BeginLeaving()) return;
  if (Engyn::Ref<::TopBarView> bar = TopBarView()) bar->PrepareGameplayState();
  PushLevel(level, isInfiniteContent);
}

// The calendar handle passed in is ignored and the prefab is loaded here. BeginLeaving stands last
// in the condition, so the fade starts only once the stack and the prefab are known to exist.
void MapViewController::LoadDailyPuzzle(Engyn::Ref<CalendarController>) {
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<UIStackController> stack = _services.Stack.Lock();
  Engyn::Ref<CalendarController> prefab = CalendarController::LoadPrefab();
  // Without a calendar the map stays as it is rather than fading out over nothing.
  if (!stack || !prefab || !BeginLeaving()) return;
  UIStackControllerExtension::InstantiateAndPushView<CalendarController>(
      *stack, prefab,
      [background = CurrentBackground()](CalendarController& calendar) { calendar.Init(background); });
}

void MapViewController::LoadMultiplayerLobby(
    Engyn::Ref<Lanternfold::GUIControl::UIViewController> multiplayerLobbyPrefab) {
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<UIStackController> stack = _services.Stack.Lock();
  // Blocked is tested here, before the prefab is stored, so the BeginLeaving call below cannot
  // refuse and its result is not needed.
  if (!stack || !multiplayerLobbyPrefab || Blocked()) return;
  _multiplayerLobbyPrefab = std::move(multiplayerLobbyPrefab);
  BeginLeaving();
  UIStackControllerExtension::InstantiateAndPushView(*stack, _multiplayerLobbyPrefab);
}

// Pushes the board screen for the level. It does not look at the blocker itself; LoadLevel has
// passed that gate before calling.
void MapViewController::PushLevel(int32_t levelToLoad, bool isInfiniteContent) {
  InitReferences();
  // Held weakly: a handle kept here would hold the stack's object from its own screen.
  Engyn::Ref<UIStackController> stack = _services.Stack.Lock();
  if (!stack) return;
  const Engyn::Ref<Engyn::SceneObject>& prefab = _boardScenePrefab.Get();
  Engyn::Ref<BoardSceneController> board =
      prefab ? prefab->GetComponent<BoardSceneController>() : Engyn::Ref<BoardSceneController>();
  if (!board) return;
  // Standard maps get handlers made for this very level; an event map keeps those given to
  // SetupEventView.
  if (_refreshEventHandlerAtLevelLaunch) _eventModeHandlers = MakeBundle(isInfiniteContent);
  std::shared_ptr<GameModeScreen> bundle = _eventModeHandlers;
  Engyn::Ref<Engyn::Sprite> background = CurrentBackground();
  std::shared_ptr<PlayerStatistics> statistics = _playerModel ? _playerModel->GetPlayerStatistics() : nullptr;
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *stack, board,
      [levelToLoad, background, bundle, isInfiniteContent, statistics](BoardSceneController& board) {
        // This board is the lambda's parameter and hides the template of the same name outside.
        // The lambda captures values and not the map, so the setup reads nothing from this screen.
        board.Init(levelToLoad, background, bundle, isInfiniteContent);
        // The handler holds its own shared_ptr to the statistics, which keeps them alive for as
        // long as the board can report a used power-up.
        if (statistics)
          board.PowerUpActions.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
}

void MapViewController::DisappearAnimations(float duration) {
  // Raised before the fades, so a press during them is already refused. Nothing here lowers it
  // again; that is left to the next AppearRoutine.
  SetBlocker(true);
  Fade(_scrollCanvas, 0.f, duration);
  Fade(_leftButtonCanvas, 0.f, duration);
  Fade(_rightButtonCanvas, 0.f, duration);
  if (Engyn::Ref<::TopBarView> bar = TopBarView()) bar->OnDisappear();
}

void MapViewController::AppearAnimations() {
  Fade(_leftButtonCanvas, 1.f, 0.f);
  Fade(_rightButtonCanvas, 1.f, 0.f);
  // AppearRoutine clears _unlockingWorld only after this call. Clearing it earlier would start the
  // scroll canvas fade a second time after an unlock.
  if (!_unlockingWorld) CanvasAppearAnimation();
  if (Engyn::Ref<::TopBarView> bar = TopBarView()) bar->OnAppear();
}

void MapViewController::CanvasAppearAnimation() {
  Fade(_scrollCanvas, 1.f, kCanvasFadeSeconds);
}

void MapViewController::ReloadData() {
  if (_mapScrollList) _mapScrollList->RetrieveDataAndCenterOnCurrentLevel();
}

// With a top bar the request goes through its back handling, as a press on its button would;
// without one the screen closes directly. It is ignored while the map appears or leaves.
void MapViewController::Close() {
  if (Blocked()) return;
  if (Engyn::Ref<::TopBarView> bar = TopBarView())
    bar->OnBackPressed();
  else
    OnButtonBack();
}

void MapViewController::OnButtonBack() {
  // Unsubscribes before hiding, so a level change during the closing does not add feature buttons
  // to this screen.
  _levelChanged.Reset();
  HideImmediate(false);
  SoundPlayer::Play("btn_close");
}

// Destroyed by other means than the screen factory (a restart): the player model must not keep
// calling it.
void MapViewController::OnDestroy() {
  _levelChanged.Reset();
  UIViewController::OnDestroy();
}

void MapViewController::OnDestroyed() {
  // Repeats what OnButtonBack and OnDestroy do, since the screen may end without passing through
  // either of them first.
  _levelChanged.Reset();
  _popupPool.Clear();
  UIViewController::OnDestroyed();
}

void MapViewController::SetBlocker(bool shown) {
  // The flag is what Blocked reads. The image is optional, so presses are refused in code even on
  // a template that has none.
  _blocked = shown;
  if (_blockerImage) _blockerImage->SetActive(shown);
}

bool MapViewController::Blocked() const {
  return _blocked;
}

// Prefers the list's top background, which follows the world scrolled to, so the next screen opens
// on the picture now shown. The sprite given to SetupView serves only when there is no list or no
// image.
Engyn::Ref<Engyn::Sprite> MapViewController::CurrentBackground() const {
  if (_mapScrollList && _mapScrollList->Background()) return _mapScrollList->Background()->GetSprite();
  return _background;
}

// Inside the class this method hides the type of the same name, which is why the bodies above
// write ::TopBarView for the type. The handle is empty without a top bar controller.
Engyn::Ref<TopBarView> MapViewController::TopBarView() const {
  return _topBarController ? _topBarController->TopBarView() : Engyn::Ref<::TopBarView>();
}
