#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/board/ui/IBoardReturnScreen.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/events/ui/TournamentPreviewButtonController.hpp"
#include "game/map/IMapLevelLoader.hpp"
#include "game/map/ui/AchievementsButtonController.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/map/ui/FacebookCommunityButtonController.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/map/ui/GameTypeReminderPopupManager.hpp"
#include "game/map/ui/MapNameController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "game/map/ui/PiggyBankButtonController.hpp"
#include "game/map/ui/TimedOfferButtonWidget.hpp"
#include "game/map/ui/VanityButtonController.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/shell/ui/ITopBarBackTarget.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class ConfigModel;
class EventModel;
class GameModel;
class GameModeScreen;
class IFeatureIconComponent;
namespace Lanternfold::Tutorial {
class ITutorialManager;
}
using ITutorialManager = Lanternfold::Tutorial::ITutorialManager;
class LevelManager;
class LevelModelCollection;
class MapModel;
class PlayerModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The map's other services, each optional, given with the player at its first load.
struct MapServices {
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<ConfigModel> Config;
  std::shared_ptr<MapModel> Map;
  std::shared_ptr<LevelManager> Levels;
  std::shared_ptr<ITutorialManager> Tutorials;
  // It holds this map.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> Stack;
};

// The saga map screen: the map list, the top bar, a blocker that swallows input while the map
// settles, and the map's queue of automatic popups. The campaign's way to its levels.
class MapViewController : public Lanternfold::GUIControl::UIViewController,
                          public IMapLevelLoader,
                          public IBoardReturnScreen,
                          public ITopBarBackTarget {
  ENGYN_TYPE(MapViewController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kTemplateName = "MapViewController";
  static constexpr int32_t kAvatarRewardPriority = -1;
  static constexpr int32_t kGameNotificationPriority = 0;
  static constexpr int32_t kTimedOfferPriority = 10;
  static constexpr int32_t kPiggyBankPriority = 15;
  static constexpr int32_t kRatePriority = 20;
  static constexpr float kCanvasFadeSeconds = 1.3f;
  static constexpr const char* kCommunityButtonKey = "community_button_is_visible";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("MapScrollList", _mapScrollList);
    v("_scrollCanvas", _scrollCanvas);
    v("_leftButtonCanvas", _leftButtonCanvas);
    v("_featureButtonColumn", _featureButtonColumn);
    v("_rightButtonCanvas", _rightButtonCanvas);
    v("_blockerImage", _blockerImage);
    v("_topBarController", _topBarController);
    v("_mapNameController", _mapNameController);
    v("_eventsButtonController", _eventsButtonController);
    v("_multiplayerButtonController", _multiplayerButtonController);
    v("_dailyButtonController", _dailyButtonController);
    v("_achievementsButtonController", _achievementsButtonController);
    v("_tournamentPreviewController", _tournamentPreviewController);
    v("_piggyBankButtonController", _piggyBankButtonController);
    v("_vanityButtonController", _vanityButtonController);
    v("_facebookButton", _facebookButton);
    v("_communityButton", _communityButton);
    v("_timedOfferButton", _timedOfferButton);
    v("_boardScenePrefab", _boardScenePrefab);
    v("_avatarRewardPopupPrefab", _avatarRewardPopupPrefab);
    v("_gameTypeReminderPopupManagerPrefab", _gameTypeReminderPopupManagerPrefab);
    v("DisappearDuration", DisappearDuration);
  }

  // The map template from the resources, none when it or its screen is missing.
  static Engyn::Ref<MapViewController> LoadPrefab();

  // Set by a world node once its unlock has played; the appear routine waits for it.
  bool UnlockWorldAnimationFinished = false;
  float DisappearDuration = 0.4f;
  // The appear routine has ended (the map tutorial starts on it).
  Engyn::Event<> OnMapStabilized;

  // Before the map shows: whether a world is being unlocked, the picture to start from and whether
  // the content is infinite. The campaign's bundle is made anew at every level launch.
  void SetupView(bool unlockingWorld, Engyn::Ref<Engyn::Sprite> background, bool isInfiniteContent) override;
  // An event's map: its levels and bundle, kept for every launch; the left buttons hidden and the
  // top bar counting down to the event's end.
  void SetupEventView(bool unlockingWorld, std::shared_ptr<LevelModelCollection> levels,
                      std::shared_ptr<GameModeScreen> eventModeHandlers,
                      std::shared_ptr<EventModel> runningEvent);
  // Coming back from a level: the map's checks of what the level earned run on appear.
  void SetupEnableComingFromLevelChecks(int32_t levelCompleted, bool firstTime) override;
  void SetupDisableComingFromLevelChecks() override;

  // A level pressed on the map; ignored while the blocker is up (a launch is under way).
  void LoadLevel(int32_t level) override;
  // Pushes the board screen for the level.
  void PushLevel(int32_t levelToLoad, bool isInfiniteContent);
  void DisappearAnimations(float duration);
  void AppearAnimations();
  void CanvasAppearAnimation();
  // The daily puzzle's calendar over the map, given the map's top picture (the argument is unused:
  // the calendar's own template is loaded). Ignored while the blocker is up.
  void LoadDailyPuzzle(Engyn::Ref<CalendarController> calendarControllerPrefab);
  // The duel lobby over the map, from the duel button's template. Ignored while the blocker is up.
  void LoadMultiplayerLobby(Engyn::Ref<Lanternfold::GUIControl::UIViewController> multiplayerLobbyPrefab);
  // Whether the map holds a button for that feature.
  bool HasFeatureIcon(const std::shared_ptr<IFeatureIconComponent>& icon) const;
  // Refills the map list and centres it on the current level at once (after a language load).
  virtual void ReloadData();
  void OnButtonBack();
  void OnTopBarBack() override { OnButtonBack(); }
  void Close() override;

  bool ComingFromLevel() const { return _comingFromLevelChecks; }
  int32_t LevelCompleted() const { return _comingFromLevelNumber; }
  bool FirstTimeCompleted() const { return _comingFromLevelFirstTime; }
  bool UnlockingWorld() const { return _unlockingWorld; }
  bool Blocked() const;
  const Engyn::Ref<Engyn::Sprite>& Background() const { return _background; }
  // The sprite of the map list's top background.
  Engyn::Ref<Engyn::Sprite> CurrentBackground() const;
  Engyn::Ref<::TopBarView> TopBarView() const;
  const Engyn::Ref<::MapScrollList>& List() const { return _mapScrollList; }
  ::PopupPool& PopupPool() { return _popupPool; }
  // Queued now and again at every appear (which refills the queue): an event's own popups.
  void KeepPopup(std::shared_ptr<PopupInserter> inserter, int32_t priority);
  const std::shared_ptr<GameModeScreen>& Bundle() const { return _eventModeHandlers; }
  const Engyn::Ref<GameTypeReminderPopupManager>& ReminderManager() const {
    return _gameTypeReminderPopupManager;
  }
  Engyn::Ref<FeatureMapButtonController> FeatureButton(
      const std::shared_ptr<IFeatureIconComponent>& icon) const;

 protected:
  void OnLoad() override;
  void OnAppeared() override;
  void OnDestroyed() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void InitReferences();
  void SetUpLiveOpsIcons();
  void TellSideButtonsAppeared();
  // A launch under way: the blocker up, the canvases fading out; false (and nothing done) when
  // one is already under way.
  bool BeginLeaving();
  void SetBlocker(bool shown);
  static Engyn::Routine AppearRoutine(Engyn::Ref<MapViewController> self);
  // The bundle of a launch from the map: the tournament's or the campaign's.
  std::shared_ptr<GameModeScreen> MakeBundle(bool isInfiniteContent) const;

  Engyn::Ref<::MapScrollList> _mapScrollList;
  Engyn::Ref<Engyn::CanvasGroup> _scrollCanvas;
  Engyn::Ref<Engyn::CanvasGroup> _leftButtonCanvas;
  // The left column's stack of feature buttons, above the duel button; without it they go in the
  // left canvas itself.
  Engyn::Ref<Engyn::RectTransform> _featureButtonColumn;
  Engyn::Ref<Engyn::CanvasGroup> _rightButtonCanvas;
  Engyn::Ref<Engyn::SceneObject> _blockerImage;
  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<MapNameController> _mapNameController;
  std::vector<::PopupPool::Entry> _keptPopups;
  // The side buttons; each may be unset.
  Engyn::Ref<EventsButtonController> _eventsButtonController;
  Engyn::Ref<MultiplayerButtonController> _multiplayerButtonController;
  Engyn::Ref<CalendarButtonController> _dailyButtonController;
  Engyn::Ref<AchievementsButtonController> _achievementsButtonController;
  Engyn::Ref<TournamentPreviewButtonController> _tournamentPreviewController;
  Engyn::Ref<PiggyBankButtonController> _piggyBankButtonController;
  Engyn::Ref<VanityButtonController> _vanityButtonController;
  Engyn::Ref<FacebookButtonController> _facebookButton;
  Engyn::Ref<FacebookCommunityButtonController> _communityButton;
  Engyn::Ref<TimedOfferButtonWidget> _timedOfferButton;
  // The board screen's template, read when a level is played: it is no part of the start.
  Engyn::AssetRef<Engyn::SceneObject> _boardScenePrefab;
  // The new-avatar popup (its inserter's least form shows none yet) and the reminders' manager.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _avatarRewardPopupPrefab;
  Engyn::Ref<GameTypeReminderPopupManager> _gameTypeReminderPopupManagerPrefab;
  Engyn::Ref<GameTypeReminderPopupManager> _gameTypeReminderPopupManager;
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _multiplayerLobbyPrefab;

 public:
  const Liveness& Life() const override { return _life; }
  // The services the map is given at its first load (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MapViewController>& d);

 private:
  std::shared_ptr<PlayerModel> _playerModel;
  MapServices _services;
  // Every bound feature, in resolve order, and the button made for each.
  std::vector<std::shared_ptr<IFeatureIconComponent>> _featuresMapIconComponents;
  std::map<const IFeatureIconComponent*, Engyn::Ref<FeatureMapButtonController>> _featureMapButtons;
  ::PopupPool _popupPool;
  std::shared_ptr<GameModeScreen> _eventModeHandlers;
  bool _refreshEventHandlerAtLevelLaunch = true;
  bool _unlockingWorld = false;
  bool _isInfiniteContent = false;
  bool _comingFromLevelChecks = false;
  int32_t _comingFromLevelNumber = -1;
  bool _comingFromLevelFirstTime = false;
  bool _initialized = false;
  bool _blocked = false;
  Engyn::Ref<Engyn::Sprite> _background;
  // Dropped with the screen, so a map destroyed any way leaves no handler on the player.
  Engyn::Subscription _levelChanged;
  Liveness _life;
};
