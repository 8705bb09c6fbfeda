#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/analytics/FunnelLevelEvent.hpp"
#include "game/analytics/FunnelStep.hpp"
#include "game/board/BoardResult.hpp"
#include "game/board/QuitReason.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/progression/DailyGoalOpenType.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}
class CacheNotificationModel;
class DailyGoalModel;
class ForwardingEconomyTracker;
class FunnelTrackingManager;
class IBoardTrackingInfoHelper;
class PlayerModel;
class RegionDataModel;
class ResourcePool;
class WordValidatorTracker;

// The game's analytics facade: game facts become named events for the tracker, each carrying the
// campaign language. Every economy change, funnel step and level event also goes to its sink when
// one is set (a seam for tests); without a tracker only the sinks hear of them. Also the tracking
// names of enumerators.
class TrackingManager : public Engyn::Object {
 public:
  static constexpr const char* _kEventLevelStart = "game.level_start";
  static constexpr const char* _kEventLevelEnd = "game.level_end";
  static constexpr const char* _kEventWordFound = "game.word_found";
  static constexpr const char* _kEventChooseRegion = "game.region_decision";
  static constexpr const char* _kEventFacebookLink = "user.link_facebook";
  static constexpr const char* _kEventTotalLevelsCompleted = "user.total_levels_completed";
  static constexpr const char* _kEventOpenController = "controller.open";
  static constexpr const char* _kEventNotification = "push_notification_sent";
  static constexpr const char* _kEventNotificationClick = "push_notification_click";
  static constexpr const char* _kEventFailImageDownload = "fail_image_dowload";
  static constexpr const char* _kEventDailyGoalOpen = "daily_goal.open";
  static constexpr const char* _kEventDailyGoalProgress = "daily_goal.progress";
  static constexpr const char* _kInviteFriendOpen = "invite_friend.open";
  static constexpr const char* _kOfferOpen = "offer.open";
  static constexpr const char* _kRegionInfoOpen = "region_info.open";

  static constexpr const char* kCategoryAdminPanel = "admin_panel";
  static constexpr const char* kCategoryMap = "map";
  static constexpr const char* kCategoryInfiniteContent = "infinite_content";
  static constexpr const char* kCategoryRepeatLevel = "repeat_level";
  static constexpr const char* kCategoryPayOrVideoPopup = "pay_or_video_popup";
  static constexpr const char* kCategoryDailyPuzzle = "daily_puzzle";
  static constexpr const char* kCategoryMultiplayer = "multiplayer";
  static constexpr const char* kCategoryGiantPuzzle = "giant_puzzle";
  static constexpr const char* kCategoryEvent = "event";
  static constexpr const char* kCategoryBonusWords = "bonus_words";
  static constexpr const char* kCategoryCuriosities = "curiosities";
  static constexpr const char* kCategoryStore = "store";
  static constexpr const char* kCategoryRepeatDailyPuzzle = "repeat_daily_puzzle";
  static constexpr const char* kCategoryDailyPuzzleMonth = "daily_puzzle_month_reward";
  static constexpr const char* kCategoryRepeatOldDailyPuzzle = "repeat_old_daily_puzzle";
  static constexpr const char* kCategoryTravelPointsPuzzleReward = "travel_points_reward";
  static constexpr const char* kCategoryDailyReward = "daily_reward";
  static constexpr const char* kCategoryWeeklyRanking = "weekly_ranking_reward";
  static constexpr const char* kCategoryInviteSingle = "invite_single_reward";
  static constexpr const char* kCategoryInviteMulti = "invite_multi_reward";
  static constexpr const char* kCategoryLivesPopup = "lives_popup";
  static constexpr const char* kCategoryNodeChest = "node_chest";
  static constexpr const char* kCategoryAchievements = "achievements";
  static constexpr const char* kCategorySpinningWheel = "spinning_wheel";
  static constexpr const char* kCategorySubscription = "subscription";
  static constexpr const char* kCategoryTrivia = "trivia";
  static constexpr const char* kRemoveAdsTemporarilyRewarded = "remove_ads_temporarily_rewarded";
  static constexpr const char* kRemoveAdsTemporarilySurvey = "remove_ads_temporarily_survey";
  static constexpr const char* kTemporarilyResourceLoad = "temporarily_resource_load";
  static constexpr const char* kTemporarilyResourceInGame = "temporarily_resource_in_game";
  static constexpr const char* kTemporarilyResourceOnBackground = "temporarily_resource_on_background";
  static constexpr const char* kSubcategoryBooster = "booster";
  static constexpr const char* kSubcategoryLevelCompleteReward = "level_complete_reward";
  static constexpr const char* kSubcategoryRepeatTries = "tries_level";
  static constexpr const char* kSubcategoryRepeatBomb = "bomb_level";
  static constexpr const char* kSubcategoryRepeatTime = "time_level";
  static constexpr const char* kSubcategoryChest = "chest";
  static constexpr const char* kSubcategoryMilestone = "milestone";
  static constexpr const char* kSubcategoryMonthMilestone = "month_milestone";

  // Sinks only, until the tracker is set up.
  TrackingManager();
  // Both required; Init() runs once after.
  TrackingManager(std::shared_ptr<PlayerModel> player,
                  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker);
  ~TrackingManager() override;

  // Makes the funnel manager and adds "language" to every event the tracker sends.
  void Init();
  void CommonDataTrack(Lanternfold::Attributes::AttrDic& data);

  using EconomyTrackData = ::EconomyTrackData;
  using EconomySink = std::function<void(const EconomyTrackData&)>;
  using FunnelSink = std::function<void(FunnelStep)>;

  void SetEconomySink(EconomySink sink) { _economySink = std::move(sink); }
  void SetFunnelSink(FunnelSink sink) { _funnelSink = std::move(sink); }

  // One step of the new-player funnel.
  virtual void TrackFunnelStep(FunnelStep step);

  // One level event: its name and the values of the call that tracked it (the others default).
  struct LevelTrackData {
    static constexpr const char* LevelStartEvent = "game.level_start";
    static constexpr const char* LevelEndEvent = "game.level_end";
    static constexpr const char* WordFoundEvent = "game.word_found";
    static constexpr const char* ChooseRegionEvent = "game.region_decision";
    static constexpr const char* TotalLevelsCompletedEvent = "user.total_levels_completed";
    // Handed to the funnel tracking rather than sent as an event of its own.
    static constexpr const char* FunnelLevelEventName = "funnel.level_event";

    std::string Event;
    std::string LevelType;
    bool FirstTime = false;
    bool HasStarted = false;
    std::string City;
    int64_t Level = 0;
    int32_t LevelModelIndex = 0;
    std::string LevelDay;
    std::string EventId;
    int32_t BotLevel = 0;
    int64_t OpponentUserId = 0;
    std::string MatchId;
    bool IsFriendlyMatch = false;
    std::string MatchRequestId;
    const ::WordValidatorTracker* WordValidatorTracker = nullptr;
    int64_t LevelPoints = 0;
    int64_t TotalPoints = 0;
    BoardResult Result = BoardResult::None;
    int64_t TimePlayed = 0;
    ::QuitReason QuitReason = ::QuitReason::NONE;
    std::string Word;
    std::string RegionNotSelect;
    int32_t TotalLevels = 0;
    ::FunnelLevelEvent FunnelEvent = ::FunnelLevelEvent::START_LEVEL;
  };
  using LevelSink = std::function<void(const LevelTrackData&)>;

  void SetLevelSink(LevelSink sink) { _levelSink = std::move(sink); }

  virtual void LevelStart(std::string_view levelType, bool firstTime, bool hasStarted, std::string_view city,
                          int32_t level, int32_t levelModelIndex, std::string_view levelDay,
                          std::string_view eventId, int32_t botLevel, int64_t opponentUserId,
                          std::string_view matchId, bool isFriendlyMatch, std::string_view matchRequestId);
  virtual void LevelEnd(const ::WordValidatorTracker* wordValidatorTracker, std::string_view levelType,
                        bool firstTime, std::string_view city, int32_t level, int32_t levelModelIndex,
                        int64_t levelPoints, int64_t totalPoints, BoardResult result, int64_t timePlayed,
                        ::QuitReason quitReason, std::string_view levelDay, std::string_view eventId,
                        int32_t botLevel, int64_t opponentUserId, std::string_view matchId,
                        std::string_view matchRequestId);
  virtual void WordFound(std::string_view levelType, bool firstTime, std::string_view city, int32_t level,
                         int32_t levelModelIndex, std::string_view word, std::string_view levelDay,
                         std::string_view eventId, std::string_view matchId);
  virtual void ChooseRegion(int64_t level, std::string_view regionNotSelect);
  virtual void TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent);
  virtual void TrackTotalLevelsCompleted(int32_t totalLevels);

  void LevelStart(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& gameData);
  void LevelEnd(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& gameData);
  void WordFound(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& gameData);
  // The "game" data of the level events; the trivia mode builds its own events from it.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> LevelCommonData(
      std::string_view levelType, bool firstTime, int64_t level, int64_t levelModelIndex,
      std::string_view city, std::string_view levelDay, std::string_view eventId, int32_t botLevel,
      int64_t opponentUserId, std::string_view matchId, bool isFriendlyMatch,
      std::string_view matchRequestId);
  static std::string GetLevelResult(BoardResult result, ::QuitReason quitReason);

  void OpenController(std::string_view controller, std::string_view source);
  void TrackFailImageDownload(std::string_view error_id, std::string_view device, std::string_view image_id);
  void TrackDailyGoalOpen(DailyGoalOpenType openType, const DailyGoalModel* dailyGoalDataModel);
  void TrackDailyGoalProgress(const DailyGoalModel* dailyGoalDataModel, bool completed,
                              const ResourcePool* rewards, const ResourcePool* bonusRewards);
  void TrackInviteFriendPopupOpen();
  void TrackClickOfferSideButton();
  void TrackRegionInfo(const RegionDataModel& regionDataModel);
  void TrackNotification(const CacheNotificationModel& notificationModel);
  void TrackOpenFromNotification(const CacheNotificationModel& notificationModel);
  // Needs a signed-in Facebook account; without one nothing is sent.
  void FacebookLogin();

  // One wallet change; the amount is sent within the 32-bit range, saturated.
  virtual void EconomyTrack(QPResourcesUtils::ResourceType resourceType, std::string_view resource,
                            int64_t amount, IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                            std::string_view subcategory, std::string_view itemReference);
  // The wallet's tracker: every change it hears of goes to EconomyTrack.
  const std::shared_ptr<IEconomyTracker>& Economy() const { return _economy; }
  // The root's manager as the tracking of a wallet change on that board, once the root has started
  // (economy events are tracked only from then on); no tracker before, or when none is bound.
  static EconomyTracking RootEconomy(IBoardTrackingInfoHelper* board = nullptr);
  // With the resource's configuration name.
  void EconomyTrack(QPResourcesUtils::ResourceType resourceType, int64_t amount,
                    IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                    std::string_view subcategory, std::string_view itemReference) {
    EconomyTrack(resourceType, QPResourcesUtils::ResourceTypeToName(resourceType), amount, baseBoard,
                 category, subcategory, itemReference);
  }

  // The enumerator's name in lower case, with an underscore before each capital that is not the
  // first character and does not follow another capital: AutoRefill gives "auto_refill".
  template <class T>
  static std::string GetTrackingString(T value) {
    return GetTrackingString(std::string_view(Lanternfold::Utils::EnumUtils<T>::GetName(value)));
  }
  static std::string GetTrackingString(std::string_view name);

 private:
  void TrackLevel(const LevelTrackData& data) const {
    if (_levelSink) _levelSink(data);
  }
  void Track(const char* eventName, Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> data);
  void ForwardEconomy();
  int32_t MaxLevel() const;
  std::string LevelUid(int64_t level) const;
  std::string CurrentRegionId() const;
  void AddDailyGoalData(Lanternfold::Attributes::AttrDic& d, const DailyGoalModel* goal) const;

  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  std::unique_ptr<FunnelTrackingManager> _funnelTrackingManager;
  std::shared_ptr<ForwardingEconomyTracker> _economyForwarder;
  std::shared_ptr<IEconomyTracker> _economy;
  EconomySink _economySink;
  FunnelSink _funnelSink;
  LevelSink _levelSink;
};
