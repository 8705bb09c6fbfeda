#pragma once
#include <cstdint>
#include <memory>

#include "framework/gui/UIViewController.hpp"
#include "game/map/IMapLevelLoader.hpp"
#include "game/map/ui/MapNameController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class EventModeHandlers;
class LevelModelCollection;
class PlayerModel;

// The saga map screen: the map list, the top bar, a blocker that swallows input while the map
// settles, and the map's queue of automatic popups. The campaign's way to its levels.
class MapViewController : public Lanternfold::GUIControl::UIViewController, public IMapLevelLoader {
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
    v("_rightButtonCanvas", _rightButtonCanvas);
    v("_blockerImage", _blockerImage);
    v("_topBarController", _topBarController);
    v("_mapNameController", _mapNameController);
    v("_facebookButton", _facebookButton);
    v("_communityButton", _communityButton);
    v("_boardScenePrefab", _boardScenePrefab);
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
  virtual void SetupView(bool unlockingWorld, Engyn::Ref<Engyn::Sprite> background, bool isInfiniteContent);
  // An event's map: its levels and bundle, kept for every launch.
  void SetupEventView(bool unlockingWorld, std::shared_ptr<LevelModelCollection> levels,
                      std::shared_ptr<EventModeHandlers> eventModeHandlers);
  // Coming back from a level: the map's checks of what the level earned run on appear.
  virtual void SetupEnableComingFromLevelChecks(int32_t levelCompleted, bool firstTime);
  virtual void SetupDisableComingFromLevelChecks();

  // A level pressed on the map; ignored while the blocker is up (a launch is under way).
  void LoadLevel(int32_t level) override;
  // Pushes the board screen for the level.
  void PushLevel(int32_t levelToLoad, bool isInfiniteContent);
  void DisappearAnimations(float duration);
  void AppearAnimations();
  void CanvasAppearAnimation();
  // Refills the map list and centres it on the current level at once (after a language load).
  virtual void ReloadData();
  void OnButtonBack();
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
  const std::shared_ptr<EventModeHandlers>& Bundle() const { return _eventModeHandlers; }

 protected:
  void OnLoad() override;
  void OnAppeared() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  void InitReferences();
  void SetUpLiveOpsIcons();
  void SetBlocker(bool shown);
  static Engyn::Routine AppearRoutine(Engyn::Ref<MapViewController> self);

  Engyn::Ref<::MapScrollList> _mapScrollList;
  Engyn::Ref<Engyn::CanvasGroup> _scrollCanvas;
  Engyn::Ref<Engyn::CanvasGroup> _leftButtonCanvas;
  Engyn::Ref<Engyn::CanvasGroup> _rightButtonCanvas;
  Engyn::Ref<Engyn::SceneObject> _blockerImage;
  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<MapNameController> _mapNameController;
  Engyn::Ref<Engyn::SceneObject> _facebookButton;
  Engyn::Ref<Engyn::SceneObject> _communityButton;
  // The board screen's template.
  Engyn::Ref<Engyn::SceneObject> _boardScenePrefab;

  std::shared_ptr<PlayerModel> _playerModel;
  ::PopupPool _popupPool;
  std::shared_ptr<EventModeHandlers> _eventModeHandlers;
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
};
