#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/utils/EnumUtils.hpp"
#include "game/analytics/FunnelLevelEvent.hpp"
#include "game/analytics/FunnelStep.hpp"
#include "game/board/BoardResult.hpp"
#include "game/board/QuitReason.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Object.hpp"

class IBoardTrackingInfoHelper;
class WordValidatorTracker;

// The game's analytics manager, as far as the wallet, the new-player funnel and the levels track:
// each economy event's arguments, each funnel step and each level event go to their sink, which
// builds and sends the event. Without a sink nothing is tracked. Also the tracking names of
// enumerators.
class TrackingManager : public Engyn::Object {
 public:
  struct EconomyTrackData {
    QPResourcesUtils::ResourceType ResourceType = QPResourcesUtils::ResourceType::NONE;
    std::string Resource;
    int64_t Amount = 0;
    IBoardTrackingInfoHelper* BaseBoard = nullptr;
    std::string Category;
    std::string Subcategory;
    std::string ItemReference;
  };
  using EconomySink = std::function<void(const EconomyTrackData&)>;
  using FunnelSink = std::function<void(FunnelStep)>;

  void SetEconomySink(EconomySink sink) { _economySink = std::move(sink); }
  void SetFunnelSink(FunnelSink sink) { _funnelSink = std::move(sink); }

  // One step of the new-player funnel.
  virtual void TrackFunnelStep(FunnelStep step) {
    if (_funnelSink) _funnelSink(step);
  }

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

  virtual void EconomyTrack(QPResourcesUtils::ResourceType resourceType, std::string_view resource,
                            int64_t amount, IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                            std::string_view subcategory, std::string_view itemReference) {
    if (!_economySink) return;
    _economySink(EconomyTrackData{resourceType, std::string(resource), amount, baseBoard,
                                  std::string(category), std::string(subcategory),
                                  std::string(itemReference)});
  }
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

  EconomySink _economySink;
  FunnelSink _funnelSink;
  LevelSink _levelSink;
};
