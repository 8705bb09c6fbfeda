/*
 * Declares the ranking analytics as an interface and an implementation over an event tracker, so
 * that callers can depend on the interface alone. An opening is reported by type only, a finished
 * load with the player's position and a failed one with its error code.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "game/social/RankingType.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}

class IRankingTrackingManager {
 public:
  virtual ~IRankingTrackingManager() = default;
  virtual void TrackRankingOpen(RankingType rankingType) = 0;
  virtual void TrackRankingLoadSuccess(RankingType rankingType, int32_t playerPosition) = 0;
  virtual void TrackRankingLoadError(RankingType rankingType, int32_t errorCode) = 0;
};

// "ranking.open", "ranking.type_open" and "ranking.load_error", each under {"ranking": …}.
class RankingTrackingManager : public Engyn::Object, public IRankingTrackingManager {
 public:
  static constexpr const char* EventOpen = "ranking.open";
  // Sent by TrackRankingLoadSuccess, so it marks a ranking that has loaded, not merely one that
  // was asked for.
  static constexpr const char* EventTypeOpen = "ranking.type_open";
  static constexpr const char* EventLoadError = "ranking.load_error";

  explicit RankingTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}
  void TrackRankingOpen(RankingType rankingType) override;
  void TrackRankingLoadSuccess(RankingType rankingType, int32_t playerPosition) override;
  void TrackRankingLoadError(RankingType rankingType, int32_t errorCode) override;

 private:
  // May be null; the tracking methods then send nothing.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
