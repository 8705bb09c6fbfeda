#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/ui/PopupPool.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class AnimalManager;
class BannerAdsManager;
class BundlePreloadManager;
class ButtonContainerController;
class DailyGoalManager;
class FriendlyMatchManager;
class GameConnectionManager;
class GameCrossPromotionManager;
class GameModel;
class GameNotificationManager;
class IAchievementsModel;
class IGameNotificationDataProvider;
class IGameSocialUserManager;
class IGameStoreLoader;
class IGameStorePurchaseHandler;
class IGameVideoAdsManager;
class InGameNotificationManager;
namespace Lanternfold::Tutorial {
class ITutorialManager;
}
using ITutorialManager = Lanternfold::Tutorial::ITutorialManager;
class LevelManager;
class LinkingManager;
class MainMenuController;
class PlayerModel;
class RegionManager;
class RestartManager;
class TimedResourcesManager;
class TrackingManager;
class VanityManager;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::Login {
class IUserAgreementService;
}

// The title screen's parts. Each is made with the screen, works on the screen that owns it and
// keeps its own state; the screen wires them (see MainMenuController.hpp).

// The services the title is given at its load (Services::Inject), all optional: a title made
// without the root, or with a service unbound (the back end's, offline), skips what needs it.
// Those the title only starts are held so they exist from its load on.
struct TitleServices {
  std::shared_ptr<PlayerModel> Player;
  std::shared_ptr<DailyGoalManager> DailyGoals;
  std::shared_ptr<LevelManager> Levels;
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<VanityManager> Vanity;
  std::shared_ptr<Lanternfold::Login::IUserAgreementService> UserAgreement;
  std::shared_ptr<IAchievementsModel> Achievements;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> Localization;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> AppEvents;
  std::shared_ptr<GameCrossPromotionManager> CrossPromotion;
  std::shared_ptr<IGameStorePurchaseHandler> StorePurchases;
  std::shared_ptr<IGameStoreLoader> StoreLoader;
  std::shared_ptr<GameNotificationManager> Notifications;
  std::shared_ptr<IGameNotificationDataProvider> NotificationData;
  std::shared_ptr<IGameVideoAdsManager> VideoAds;
  std::shared_ptr<RestartManager> Restart;
  std::shared_ptr<BannerAdsManager> Banners;
  std::shared_ptr<IGameSocialUserManager> SocialUsers;
  // Bound only with a back end.
  std::shared_ptr<GameConnectionManager> Connection;
  std::shared_ptr<FriendlyMatchManager> FriendlyMatches;
  std::shared_ptr<InGameNotificationManager> InGameNotifications;
  std::shared_ptr<TimedResourcesManager> TimedResources;
  std::shared_ptr<ITutorialManager> Tutorials;
  std::shared_ptr<LinkingManager> Linking;
  std::shared_ptr<RegionManager> Regions;
  std::shared_ptr<AnimalManager> Animals;
  std::shared_ptr<BundlePreloadManager> BundlePreload;
  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> Bundles;
  std::shared_ptr<TrackingManager> Tracking;
};

// The normal look or the consent look (the player's agreement older than the configuration's),
// and the agreement given from the consent look.
class TitleLook {
 public:
  static constexpr const char* kGdprVersionKey = "gdpr_version";
  static constexpr int kDefaultUserAge = 18;
  static constexpr const char* kAcceptFailed = "Accept user agreement Failed";

  explicit TitleLook(MainMenuController& screen) : _screen(screen) {}
  TitleLook(const TitleLook&) = delete;
  TitleLook& operator=(const TitleLook&) = delete;

  // Reads the configuration's version and shows the look it asks for.
  void Apply();
  bool ConsentLook() const;
  int32_t CurrentGdprVersion() const { return _currentGdprVersion; }
  // The player's agreement recorded at the configuration's version and sent to the back end.
  void AcceptAgreement();

 private:
  MainMenuController& _screen;
  int32_t _currentGdprVersion = 0;
};

// The rescue-point counter and the entry timeline that counts it up.
class TitleRescueCounter {
 public:
  static constexpr const char* kRescuePointTrack = "TrackRescuePoint";
  static constexpr const char* kMarkerTrack = "MarkerTrack";

  explicit TitleRescueCounter(MainMenuController& screen) : _screen(screen) {}
  TitleRescueCounter(const TitleRescueCounter&) = delete;
  TitleRescueCounter& operator=(const TitleRescueCounter&) = delete;

  int64_t TravelPoints() const;
  // The counter from 0 towards `points` on the timeline's track.
  void Start(int64_t points);
  // The whole timeline when the points changed (or the player comes from a board), else its end.
  void PlayOrJumpTimeline(bool changed, int64_t points);
  // The points when the title went away, against which the next appearance compares.
  void Remember() { _lastRescuePoints = TravelPoints(); }
  int64_t LastRescuePoints() const { return _lastRescuePoints; }
  // The counter's button: the score tutorial popup.
  void OnClick();

 private:
  MainMenuController& _screen;
  int64_t _lastRescuePoints = 0;
};

// The side columns of feature buttons ("button_hud"), made once from the template and brought in
// after a short wait; the daily-goal button's place beside them.
class TitleSideButtons {
 public:
  static constexpr const char* kExpandNoColumns =
      "ExpandSideButtonForTutorial Null _buttonContainerControllers: ";
  static constexpr float kSideButtonsDelay = 0.5f;
  static constexpr float kHideDuration = 0.2f;

  explicit TitleSideButtons(MainMenuController& screen) : _screen(screen) {}
  TitleSideButtons(const TitleSideButtons&) = delete;
  TitleSideButtons& operator=(const TitleSideButtons&) = delete;

  // Waits, lays the columns out, shows them, then they count as ready and the delivered
  // notifications are noted.
  Engyn::Routine SideButtonRoutine(bool animate);
  void PlaceDailyGoalRect();
  // Everything but the background faded out (a region's choice opens over it).
  void HideAllButBackground();
  // The columns collapsed and back at their start; not ready until the next appearance's routine.
  void OnDisappeared();

  // Expands the first column holding the button that can expand and is collapsed.
  void ExpandSideButtonForTutorial(const std::string& buttonId);
  // The first column holding the button, none otherwise.
  Engyn::Ref<ButtonContainerController> GetButtonContainerControllerByButtonId(const std::string& buttonId);
  const std::vector<Engyn::Ref<ButtonContainerController>>& ButtonContainerControllers() const {
    return _buttonContainerControllers;
  }
  bool ButtonsReady() const { return _buttonsReady; }
  // Raised each time a title's side buttons become ready.
  static Engyn::Event<>& OnSideButtonReadyStatic();

 private:
  void LayOutSideButtons(bool animate);
  void ShowSideButtons(bool animate);

  MainMenuController& _screen;
  std::vector<Engyn::Ref<ButtonContainerController>> _buttonContainerControllers;
  bool _buttonsReady = false;
};

// The ways into a game: the next campaign level (or first the choice of a rescue region), the
// saga map, and the board's templates read ahead of the first Play.
class TitleLaunch {
 public:
  explicit TitleLaunch(MainMenuController& screen) : _screen(screen) {}
  TitleLaunch(const TitleLaunch&) = delete;
  TitleLaunch& operator=(const TitleLaunch&) = delete;

  void Play();
  void PlayUsingSagaMap();
  // The level Play would play.
  int32_t LevelToPlay() const;
  // Past the campaign's end, the infinite content is played.
  bool PastCampaignEnd() const;
  bool FromBoard() const { return _fromBoard; }
  void ClearFromBoard() { _fromBoard = false; }

  // The start has ended in this frame.
  void OnGameWasLoaded();
  // On the title's first frame after the one the game was loaded in.
  void PreloadBoard();

 private:
  void PlayLevel(int32_t level);

  MainMenuController& _screen;
  int _gameLoadedFrame = -1;
  bool _boardPreloadTried = false;
  bool _fromBoard = false;
};

// The start-up popups (run once the side buttons are ready and no tutorial runs), and the
// delivered local notifications noted once the buttons are in.
class TitleStartPopups {
 public:
  static constexpr const char* kNextNotifKey = "nextNotif";
  // The popups' priorities.
  static constexpr int32_t kLinkingPriority = 7;
  static constexpr int32_t kSpinningWheelPriority = 6;
  static constexpr int32_t kInviteRewardPriority = 5;
  static constexpr int32_t kTimedOfferPriority = 4;
  static constexpr int32_t kSubscriptionsReminderPriority = 3;
  static constexpr int32_t kDailyGoalPriority = 2;
  static constexpr int32_t kSharePriority = 1;
  static constexpr int32_t kGameNotificationPriority = 0;

  explicit TitleStartPopups(MainMenuController& screen) : _screen(screen) {}
  TitleStartPopups(const TitleStartPopups&) = delete;
  TitleStartPopups& operator=(const TitleStartPopups&) = delete;

  // The pool filled afresh, blocked while a tutorial runs or the buttons are not ready, and run
  // once; from then on, each idle frame tries the linking.
  void OnAppeared();
  PopupPool& GetPopupPool() { return _popupPool; }

  // The delivered notifications of "nextNotif" tracked and removed, the one matching the launch
  // deep link (the last match in the list) tracked as the app's opening. `now` in the cache's
  // seconds. Runs at the end of the side-button routine.
  static void TrackNotifications(int64_t now, const std::optional<std::string>& deepLinkSource);
  // The launch deep link of the current source ("" without one).
  std::string LaunchDeepLink() const;

 private:
  void Fill();

  MainMenuController& _screen;
  PopupPool _popupPool;
};
