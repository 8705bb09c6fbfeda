#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/analytics/LevelTrackData.hpp"

class FunnelTracking;
class TrackingContext;

// The level events: start, end, words found, the region chosen, the levels completed and the
// funnel's level events. Each goes to its sink when one is set (a seam for tests) and, with a
// tracker, out as its event.
class LevelTracking {
 public:
  static constexpr const char* _kEventLevelStart = "game.level_start";
  static constexpr const char* _kEventLevelEnd = "game.level_end";
  static constexpr const char* _kEventWordFound = "game.word_found";
  static constexpr const char* _kEventChooseRegion = "game.region_decision";
  static constexpr const char* _kEventTotalLevelsCompleted = "user.total_levels_completed";

  using Sink = std::function<void(const LevelTrackData&)>;
  using AttrDicPtr = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

  LevelTracking(const TrackingContext& context, FunnelTracking& funnel)
      : _context(context), _funnel(funnel) {}

  void SetSink(Sink sink) { _sink = std::move(sink); }

  // The level's fields; the event name is set here.
  void LevelStart(LevelTrackData data);
  void LevelEnd(LevelTrackData data);
  void WordFound(LevelTrackData data);
  void ChooseRegion(int64_t level, std::string_view regionNotSelect);
  void TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent);
  void TrackTotalLevelsCompleted(int32_t totalLevels);

  // The events of a "game" data built elsewhere (the trivia mode builds its own from
  // LevelCommonData).
  void LevelStart(const AttrDicPtr& gameData);
  void LevelEnd(const AttrDicPtr& gameData);
  void WordFound(const AttrDicPtr& gameData);
  // The "game" data every level event carries.
  AttrDicPtr LevelCommonData(const LevelTrackData& data) const;
  static std::string GetLevelResult(BoardResult result, ::QuitReason quitReason);

 private:
  void ToSink(const LevelTrackData& data) const {
    if (_sink) _sink(data);
  }

  const TrackingContext& _context;
  FunnelTracking& _funnel;
  Sink _sink;
};
