#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/progression/ui/DailyGoalButtonController.hpp"
#include "game/shell/ui/BackgroundLogoController.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BoardSceneController;
class ChooseRegionPopupController;
class DailyGoalButtonController;
class DailyGoalManager;
class GameCrossPromotionManager;
class GameConnectionManager;
class GameModel;
class IAchievementsModel;
class LevelManager;
class PlayerModel;
class RestartManager;
class VanityManager;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
class LocalizedTextMesh;
}  // namespace Lanternfold::Locale
namespace Lanternfold::Login {
class IUserAgreementService;
}
namespace Engyn {
class CanvasGroup;
class Canvas;
class Director;
class Image;
class Renderer;
class RectTransform;
class SceneObject;
class Sprite;
class TextLabel;
}  // namespace Engyn

// The title screen, the first screen the loading screen pushes and the one the player comes back
// to. Each appearance picks the normal or the consent look, lays out the side columns, plays the
// entry timeline, queues the start-up popups (run once the side buttons are ready and no tutorial
// runs) and notes which local notifications were delivered and whether one opened the app.
class MainMenuController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MainMenuController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kLevelButtonKey = "btn_text_level";
  static constexpr const char* kLevelButtonDefault = "Level {0}";
  static constexpr int kDefaultUserAge = 18;
  static constexpr const char* kRescuePointTrack = "TrackRescuePoint";
  static constexpr const char* kMarkerTrack = "MarkerTrack";
  static constexpr const char* kGdprVersionKey = "gdpr_version";
  static constexpr const char* kNextNotifKey = "nextNotif";
  static constexpr const char* kAcceptFailed = "Accept user agreement Failed";
  static constexpr const char* kExpandNoColumns =
      "ExpandSideButtonForTutorial Null _buttonContainerControllers: ";
  // The home screen plays the map's music.
  static constexpr const char* kMusicPlaylist = "map";
  static constexpr float kSideButtonsDelay = 0.5f;
  static constexpr float kHideDuration = 0.2f;

  // The start-up popups' priorities.
  static constexpr int32_t kLinkingPriority = 7;
  static constexpr int32_t kSpinningWheelPriority = 6;
  static constexpr int32_t kInviteRewardPriority = 5;
  static constexpr int32_t kTimedOfferPriority = 4;
  static constexpr int32_t kSubscriptionsReminderPriority = 3;
  static constexpr int32_t kDailyGoalPriority = 2;
  static constexpr int32_t kSharePriority = 1;
  static constexpr int32_t kGameNotificationPriority = 0;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_boardScenePrefab", _boardScenePrefab);
    v("_levelText", _levelText);
    v("_backgroundImage", _backgroundImage);
    v("_dailyGoalButton", _dailyGoalButton);
    v("_dailyGoalRect", _dailyGoalRect);
    v("_normalState", _normalState);
    v("_normalLogo", _normalLogo);
    v("_gdprState", _gdprState);
    v("_gdprLogo", _gdprLogo);
    v("_chooseRegionPopupPrefab", _chooseRegionPopupPrefab);
    v("_middleButtonGroup", _middleButtonGroup);
    v("_rescuePointText", _rescuePointText);
    v("_normalTimeline", _normalTimeline);
    v("_rescuePointImpactRenderer", _rescuePointImpactRenderer);
    v("_screenCanvas", _screenCanvas);
    v("_rescuePointCanvas", _rescuePointCanvas);
    v("_buttonsCanvas", _buttonsCanvas);
    v("_dailyGoalCanvas", _dailyGoalCanvas);
    v("_logoCanvasGroup", _logoCanvasGroup);
    v("_crossPromotionButton", _crossPromotionButton);
    v("_buttonContainerPrefab", _buttonContainerPrefab);
    v("_backgroundLogoController", _backgroundLogoController);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &MainMenuController::Play);
    m("AcceptGdprAndPlay", &MainMenuController::AcceptGdprAndPlay);
    m("PlayUsingSagaMap", &MainMenuController::PlayUsingSagaMap);
    m("OnRescuePointClick", &MainMenuController::OnRescuePointClick);
    m("OnClickMoreGameBtn", &MainMenuController::OnClickMoreGameBtn);
    m("OnIntroFinished", &MainMenuController::OnIntroFinished);
    m("OnClickDailyGoal", &MainMenuController::OnClickDailyGoal);
    m("PlayEnterAnimation", &MainMenuController::PlayEnterAnimation);
    m("PlayIdleAnimation", &MainMenuController::PlayIdleAnimation);
  }

  MainMenuController();
  ~MainMenuController() override;

  void OnLoad() override;
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

  // The main button: the next campaign level, or first the choice of a rescue region.
  void Play();
  void PlayDirectlyToGameBoard() { Play(); }
  // The consent look's button: records the agreement, then plays.
  void AcceptGdprAndPlay();
  // The map button: the saga map over the title; in fast play the player's level opens over it.
  void PlayUsingSagaMap();
  void OnRescuePointClick();
  void OnClickMoreGameBtn();
  void OnIntroFinished();
  void OnClickDailyGoal() {}
  void PlayEnterAnimation() {}
  void PlayIdleAnimation() {}
  void OnAnimalImagePreloaded() {}

  // The static background's picture, none without one.
  Engyn::Ref<Engyn::Sprite> BackgroundSprite() const;
  // The level Play would play.
  int32_t LevelToPlay() const;
  void UpdateLevelText();
  // Opens the daily-goal popup from its button, as an automatic opening; none when none opened.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> TryShowDailyGoalPopup();
  void OnChangeRegionBackground(const std::string& regionId);
  // Expands the first column holding the button that can expand and is collapsed.
  void ExpandSideButtonForTutorial(const std::string& buttonId);
  // The first column holding the button, none otherwise.
  Engyn::Ref<ButtonContainerController> GetButtonContainerControllerByButtonId(const std::string& buttonId);
  const std::vector<Engyn::Ref<ButtonContainerController>>& ButtonContainerControllers() const {
    return _buttonContainerControllers;
  }

  PopupPool& GetPopupPool() { return _popupPool; }
  bool Loaded() const { return _loaded; }
  bool ButtonsReady() const { return _buttonsReady; }
  // Raised each time a title's side buttons become ready.
  static Engyn::Event<>& OnSideButtonReadyStatic();

  // The consent look applies (the player's agreement is older than the configuration's).
  bool ConsentLook() const;
  int32_t CurrentGdprVersion() const { return _currentGdprVersion; }
  int64_t LastRescuePoints() const { return _lastRescuePoints; }
  bool FromBoard() const { return _fromBoard; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelText() const { return _levelText; }

  // The delivered notifications of "nextNotif" tracked and removed, the one matching the launch
  // deep link (the last match in the list) tracked as the app's opening. `now` in the cache's
  // seconds. Runs at the end of the side-button routine.
  static void TrackNotifications(int64_t now, const std::optional<std::string>& deepLinkSource);
  // The launch deep link of the current source ("" without one).
  std::string LaunchDeepLink() const;

 protected:
  void Update() override;

 private:
  struct AppEventHooks;

  void PlayLevel(int32_t level);
  bool PastCampaignEnd() const;
  int64_t TravelPoints() const;
  void FillPopupPool();
  void ApplyLook();
  void StartRescueCounter(int64_t points);
  void LayOutSideButtons(bool animate);
  void ShowSideButtons(bool animate);
  void PlaceDailyGoalRect();
  void SetSortingOrders();
  void PlayOrJumpTimeline(bool changed, int64_t points);
  void QueueBundleDownloads();
  void TrackFirstVisit();
  void HideAllButBackground();
  void StartMusic();
  void OnWasOnBackground();
  Engyn::Routine SideButtonRoutine(bool animate);

  // Read when first needed: the board's templates are no part of the start.
  Engyn::AssetRef<BoardSceneController> _boardScenePrefab;
  int _gameLoadedFrame = -1;
  bool _boardPreloadTried = false;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelText;
  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<DailyGoalButtonController> _dailyGoalButton;
  Engyn::Ref<Engyn::RectTransform> _dailyGoalRect;
  Engyn::Ref<Engyn::SceneObject> _normalState;
  Engyn::Ref<Engyn::SceneObject> _normalLogo;
  Engyn::Ref<Engyn::SceneObject> _gdprState;
  Engyn::Ref<Engyn::SceneObject> _gdprLogo;
  Engyn::Ref<ChooseRegionPopupController> _chooseRegionPopupPrefab;
  Engyn::Ref<Engyn::CanvasGroup> _middleButtonGroup;
  Engyn::Ref<Engyn::TextLabel> _rescuePointText;
  Engyn::Ref<Engyn::Director> _normalTimeline;
  Engyn::Ref<Engyn::Renderer> _rescuePointImpactRenderer;
  Engyn::Ref<Engyn::Canvas> _screenCanvas;
  Engyn::Ref<Engyn::Canvas> _rescuePointCanvas;
  Engyn::Ref<Engyn::Canvas> _buttonsCanvas;
  Engyn::Ref<Engyn::Canvas> _dailyGoalCanvas;
  Engyn::Ref<Engyn::CanvasGroup> _logoCanvasGroup;
  Engyn::Ref<Engyn::SceneObject> _crossPromotionButton;
  Engyn::Ref<ButtonContainerController> _buttonContainerPrefab;
  Engyn::Ref<BackgroundLogoController> _backgroundLogoController;
  std::vector<Engyn::Ref<ButtonContainerController>> _buttonContainerControllers;

  PopupPool _popupPool;
  int32_t _currentGdprVersion = 0;
  int32_t _randomNextLevel = 0;
  int32_t _lastDailyGoalCheckMinute = 0;
  int64_t _lastRescuePoints = 0;
  bool _fromBoard = false;
  bool _loaded = false;
  bool _buttonsReady = false;

  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<DailyGoalManager> _dailyGoalManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<VanityManager> _vanityManager;
  std::shared_ptr<Lanternfold::Login::IUserAgreementService> _userAgreement;
  std::shared_ptr<IAchievementsModel> _achievements;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<GameCrossPromotionManager> _crossPromotion;
  std::shared_ptr<RestartManager> _restartManager;
  // Bound only with a back end.
  std::shared_ptr<GameConnectionManager> _connection;

  // Dropped with the title, so a title destroyed without its disappear step (a restart's clear)
  // leaves neither hook behind.
  std::unique_ptr<AppEventHooks> _appEventHooks;
  Engyn::Subscription _languageChanged;
};
