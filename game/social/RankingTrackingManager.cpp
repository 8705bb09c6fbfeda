/*
 * Builds a small dictionary for each ranking event, adds the detail that event carries, wraps it
 * under "ranking" and hands it to the tracker. Without a tracker nothing is sent.
 */
#include "game/social/RankingTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/IEventTracker.hpp"

using namespace Lanternfold::Attributes;

namespace {

// A new dictionary at every call, so a caller can add its own keys before wrapping it.
AttrPtr<AttrDic> Ranking(RankingType type) {
  auto ranking = MakeAttr<AttrDic>();
  ranking->SetValue("type", RankingTypeTrackingName(type));
  return ranking;
}

AttrPtr<AttrDic> Wrapped(AttrPtr<AttrDic> ranking) {
  auto data = MakeAttr<AttrDic>();
  data->Set("ranking", std::move(ranking));
  return data;
}

}  // namespace

void RankingTrackingManager::TrackRankingOpen(RankingType rankingType) {
  if (_tracker) _tracker->TrackEvent(EventOpen, Wrapped(Ranking(rankingType)), nullptr);
}

void RankingTrackingManager::TrackRankingLoadSuccess(RankingType rankingType, int32_t playerPosition) {
  auto ranking = Ranking(rankingType);
  ranking->SetValue("player_position", playerPosition);
  if (_tracker) _tracker->TrackEvent(EventTypeOpen, Wrapped(ranking), nullptr);
}

// Error 404 on the friends ranking goes out as {"ranking": {"type": "friends", "error_code":
// 404}}.
void RankingTrackingManager::TrackRankingLoadError(RankingType rankingType, int32_t errorCode) {
  auto ranking = Ranking(rankingType);
  ranking->SetValue("error_code", errorCode);
  if (_tracker) _tracker->TrackEvent(EventLoadError, Wrapped(ranking), nullptr);
}
