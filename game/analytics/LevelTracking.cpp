/*
 * Builds and sends the level events. An event described by LevelTrackData gets its name, goes to
 * the sink, and only then is the tracker checked, so a sink sees events even when nothing can be
 * sent. Start, end and word events extend the dictionary from LevelCommonData and pass it to the
 * overload that wraps it under "game"; callers with their own dictionary enter at that overload
 * and bypass the sink. Funnel level events go to FunnelTracking instead.
 */
#include "game/analytics/LevelTracking.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/analytics/FunnelTracking.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

// Returns a new dictionary on each call, so callers may add fields or write over them. Player and
// collection facts are read at this moment, not when the level began.
LevelTracking::AttrDicPtr LevelTracking::LevelCommonData(const LevelTrackData& level) const {
  const auto& player = _context.Player();
  auto data = MakeAttr<AttrDic>();
  data->SetValue("max_level", _context.MaxLevel());
  data->SetValue("level_type", level.LevelType);
  data->SetValue("level", level.Level);
  data->SetValue("level_day", level.LevelDay);
  data->SetValue("event_id", level.EventId);
  // The player's current balance of travel points, or 0 without a player. LevelEnd later writes
  // the caller's own total under the same key.
  data->SetValue("total_points", player ? QPResourcesUtils::GetResource(
                                              player.get(), QPResourcesUtils::ResourceType::TRAVEL_POINTS)
                                        : int64_t{0});
  data->SetValue("level_first_time", level.FirstTime);
  data->SetValue("region_id", _context.CurrentRegionId());
  const auto* saving = _context.SavingAnimal();
  data->SetValue("animal_id", saving ? saving->AnimalId : std::string());
  data->SetValue("level_uid", _context.LevelUid(level.Level));
  // -1 means there is no rescue collection to read, while 0 means there is one with no pieces
  // earned yet.
  data->SetValue("animal_pieces_collected",
                 saving ? static_cast<int32_t>(saving->EarnedPieces.size()) : int32_t{-1});
  return data;
}

// Taken by value, so the event name is set on a copy and the caller's data stays unchanged.
void LevelTracking::LevelStart(LevelTrackData data) {
  data.Event = LevelTrackData::LevelStartEvent;
  ToSink(data);
  // The sink has been served by now; without a tracker, building the dictionary would be wasted
  // work.
  if (!_context.Tracker()) return;
  auto gameData = LevelCommonData(data);
  gameData->SetValue("level_start", data.HasStarted);
  LevelStart(gameData);
}

// Sends the dictionary as given: no common fields are added and the sink is not called.
void LevelTracking::LevelStart(const AttrDicPtr& gameData) {
  _context.Track(_kEventLevelStart, TrackingContext::Wrapped("game", gameData));
}

// Starts from the common data, then corrects the animal fields if one was just completed and adds
// the result. The order matters, because some keys are written a second time and the later value
// is the one meant to be sent.
void LevelTracking::LevelEnd(LevelTrackData data) {
  data.Event = LevelTrackData::LevelEndEvent;
  ToSink(data);
  if (!_context.Tracker()) return;
  auto gameData = LevelCommonData(data);
  const auto* saving = _context.SavingAnimal();
  // An animal was just completed: its pieces were reset and the last record holds it.
  const bool collected = saving && saving->LastSavingAnimal && saving->EarnedPieces.empty();
  gameData->SetValue("animal_collected", collected);
  // The common data describes the collection after its reset, so it would report 0 pieces. The
  // region, animal and piece count are therefore taken from the last record, which still has the
  // completed animal's pieces.
  if (collected) {
    const auto& last = *saving->LastSavingAnimal;
    const auto& animal = last.RescuedAnimal;
    // The record may hold no animal; the ids are then sent empty, while the piece count still
    // comes from the record.
    gameData->SetValue("region_id", animal ? animal->RegionId : std::string());
    gameData->SetValue("animal_id", animal ? animal->AnimalId : std::string());
    gameData->SetValue("animal_pieces_collected", static_cast<int32_t>(last.EarnedPieces.size()));
  }
  gameData->SetValue("level_points", data.LevelPoints);
  // Replaces the travel points balance put there by LevelCommonData with the total the caller
  // supplied for this level.
  gameData->SetValue("total_points", data.TotalPoints);
  gameData->SetValue("level_result", GetLevelResult(data.Result, data.QuitReason));
  // The validator is optional and adds its own fields straight into this dictionary, so it must
  // run before the event is sent.
  if (data.WordValidatorTracker) data.WordValidatorTracker->AddTrackingGameData(*gameData);
  gameData->SetValue("time_played", data.TimePlayed);
  LevelEnd(gameData);
}

void LevelTracking::LevelEnd(const AttrDicPtr& gameData) {
  _context.Track(_kEventLevelEnd, TrackingContext::Wrapped("game", gameData));
}

// Combines two inputs, with the quit reason taking precedence over the board result. Success with
// OPPONENT_QUIT gives "quit_opponent", while Success with NONE gives "win".
std::string LevelTracking::GetLevelResult(BoardResult result, ::QuitReason quitReason) {
  std::string resultText = "TODO";
  switch (result) {
    case BoardResult::Success:
      resultText = "win";
      break;
    case BoardResult::Failure:
      resultText = "lost";
      break;
    case BoardResult::Draw:
      resultText = "draw";
      break;
    case BoardResult::Quit:
      resultText = "quit";
      break;
    default:
      break;
  }
  // Runs after the result was translated, because a reason listed here overrides that text; NONE
  // falls through to it.
  switch (quitReason) {
    case ::QuitReason::PLAYER_QUIT:
      return "quit";
    case ::QuitReason::OPPONENT_QUIT:
      return "quit_opponent";
    case ::QuitReason::ERROR:
      return "quit_error";
    default:
      return resultText;
  }
}

void LevelTracking::WordFound(LevelTrackData data) {
  data.Event = LevelTrackData::WordFoundEvent;
  ToSink(data);
  if (!_context.Tracker()) return;
  auto gameData = LevelCommonData(data);
  gameData->SetValue("word", data.Word);
  WordFound(gameData);
}

void LevelTracking::WordFound(const AttrDicPtr& gameData) {
  _context.Track(_kEventWordFound, TrackingContext::Wrapped("game", gameData));
}

// Only the rejected region is passed in. The selected one is read from the collection, so the
// choice must already be applied there when this is called.
void LevelTracking::ChooseRegion(int64_t level, std::string_view regionNotSelect) {
  LevelTrackData d;
  d.Event = LevelTrackData::ChooseRegionEvent;
  d.Level = level;
  d.RegionNotSelect = regionNotSelect;
  ToSink(d);
  if (!_context.Tracker()) return;
  auto game = MakeAttr<AttrDic>();
  game->SetValue("max_level", _context.MaxLevel());
  game->SetValue("level", level);
  game->SetValue("level_uid", _context.LevelUid(level));
  game->SetValue("region_selected", _context.CurrentRegionId());
  game->SetValue("region_not_selected", regionNotSelect);
  _context.Track(_kEventChooseRegion, TrackingContext::Wrapped("game", game));
}

// Has no tracker check of its own: FunnelTracking does nothing with the event until it has been
// started.
void LevelTracking::TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent) {
  LevelTrackData d;
  d.Event = LevelTrackData::FunnelLevelEventName;
  d.Level = level;
  d.FunnelEvent = levelEvent;
  ToSink(d);
  _funnel.TrackFunnelLevelEvent(level, levelEvent);
}

// Carries the total alone, without the common level data, as it belongs to no single level.
void LevelTracking::TrackTotalLevelsCompleted(int32_t totalLevels) {
  LevelTrackData d;
  d.Event = LevelTrackData::TotalLevelsCompletedEvent;
  d.TotalLevels = totalLevels;
  ToSink(d);
  if (!_context.Tracker()) return;
  auto game = MakeAttr<AttrDic>();
  game->SetValue("total_levels", totalLevels);
  _context.Track(_kEventTotalLevelsCompleted, TrackingContext::Wrapped("game", game));
}
