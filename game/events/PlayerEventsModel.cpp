/*
 * Holds the player's event records and trophies, and moves them between memory and the save
 * document. Records are created on first request and found again by event identifier. What is
 * saved can be less than what is held, since each record decides whether it is still worth
 * keeping. Changes made through this class's own methods mark the player as changed; loading does
 * not.
 */
#include "game/events/PlayerEventsModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/events/EventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

void PlayerEventsModel::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PlayerEventsModel>& d) {
  d.Property(&PlayerEventsModel::Game, &PlayerEventsModel::SetGame,
             Lanternfold::Dependency::OptionalDependency());
}

PlayerEventsModel::PlayerEventsModel() = default;

PlayerEventsModel::PlayerEventsModel(const AttrDic& playerModelData, const std::shared_ptr<GameModel>& game)
    : _game(game) {
  Read(playerModelData);
}

PlayerEventsModel::~PlayerEventsModel() = default;

int32_t PlayerEventsModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void PlayerEventsModel::Read(const AttrDic& document) {
  // Cleared first, so a second read replaces the old content and a document without either section
  // leaves both lists empty.
  _savedEvents.clear();
  _trophies.clear();
  AttrPtr<Attr> section;
  if (document.TryGet(kKey, section) && section) {
    ReadSection(*section->AsDic(), "player_events");
  } else if (document.TryGet(kEarlierKey, section) && section) {
    ReadSection(*section->AsDic(), "events");
  }
}

void PlayerEventsModel::ReadSection(const AttrDic& section, const char* recordsKey) {
  const AttrPtr<AttrList> trophies = section.Get("trophies")->AsList();
  for (const auto& trophy : *trophies)
    _trophies.push_back(trophy ? trophy->AsValue()->ToString() : std::string());
  const AttrPtr<AttrList> records = section.Get(recordsKey)->AsList();
  for (const auto& item : *records) {
    std::shared_ptr<PlayerEventModel> record;
    if (item && item->IsDic() && _persistancy.Deserialize(*item->AsDic(), record)) {
      _savedEvents.push_back(std::move(record));
      continue;
    }
    // A null item gets an empty dictionary, so that the log below has something to read its fields
    // from.
    const AttrPtr<AttrDic> fields = item ? item->AsDic() : MakeAttr<AttrDic>();
    Log::e("The saved record of the event " + Engyn::LoggedText(fields->GetValue("event_id")->ToString()) +
           " has an unknown type " + Engyn::LoggedText(fields->GetValue("type")->ToString()) +
           "; it is skipped");
  }
}

void PlayerEventsModel::Serialize(AttrDic& playerModelData) const {
  auto trophies = MakeAttr<AttrList>();
  for (const auto& trophy : _trophies) trophies->AddValue(trophy);
  auto records = MakeAttr<AttrList>();
  // Locked once and held for the whole loop, which keeps the raw pointer given to ShouldBeSaved
  // valid.
  const std::shared_ptr<GameModel> game = Game();
  for (const auto& record : _savedEvents) {
    // Skipping affects the document only; the record stays in memory. A rewarded tournament, for
    // example, is left out here.
    if (!record->ShouldBeSaved(game.get())) continue;
    // Null when the record's kind has no manager; such a record is left out too.
    if (AttrPtr<AttrDic> data = _persistancy.Serialize(*record)) records->Add(data);
  }
  auto section = MakeAttr<AttrDic>();
  section->Set("trophies", trophies);
  section->Set("player_events", records);
  playerModelData.Set(kKey, section);
}

void PlayerEventsModel::MarkPlayerChanged() const {
  if (const std::shared_ptr<GameModel> game = Game(); game && game->Player()) game->Player()->MarkChanged();
}

std::shared_ptr<PlayerEventModel> PlayerEventsModel::GetPlayerEventModel(const EventModel& eventModel) {
  // An existing record is returned before anything is created, which keeps one record per event
  // and avoids a second reset of a tournament's points.
  for (const auto& record : _savedEvents)
    if (record->EventId == eventModel.EventId) return record;
  const std::shared_ptr<GameModel> game = Game();
  std::shared_ptr<PlayerEventModel> record =
      _persistancy.GenerateNewPlayerEventModel(eventModel, game ? game->Player().get() : nullptr);
  // Null is not stored, because the other loops dereference each record without a test.
  if (!record) return nullptr;
  _savedEvents.push_back(record);
  MarkPlayerChanged();
  return record;
}

// Writes off unrewarded records of other events of the running event's type; no reward is given
// here. If tournament B runs while A is unrewarded, A becomes rewarded and the next save omits it,
// while records of level events stay as they are.
void PlayerEventsModel::AutoClaimPastEventsOfSameType(const EventModel& runningEvent) {
  bool changed = false;
  for (const auto& record : _savedEvents)
    if (record->Type() == runningEvent.Type() && record->EventId != runningEvent.EventId &&
        !record->Rewarded) {
      record->Rewarded = true;
      changed = true;
    }
  // One mark is enough however many records changed, and none is made when nothing did.
  if (changed) MarkPlayerChanged();
}

bool PlayerEventsModel::HasTrophy(const std::string& eventTrophy) const {
  return std::find(_trophies.begin(), _trophies.end(), eventTrophy) != _trophies.end();
}

void PlayerEventsModel::AddTrophy(std::string eventTrophy) {
  // Added without a search, so a trophy given twice is stored twice; HasTrophy answers the same
  // either way.
  _trophies.push_back(std::move(eventTrophy));
  MarkPlayerChanged();
}

bool PlayerEventsModel::ForeachSavedPlayerModels(const RecordFunc& func) const {
  const std::shared_ptr<GameModel> game = Game();
  const bool levelAllows = game && game->EventsModel() && game->EventsModel()->CheckPlayerLevel();
  // False means that the walk never began: no game or events, the level check failed, or no
  // records.
  if (!levelAllows || _savedEvents.empty()) return false;
  // A copy: the walk's function may add records.
  const std::vector<std::shared_ptr<PlayerEventModel>> records = _savedEvents;
  // Records added during the walk are not visited. Stopping early still returns true, as does an
  // empty `func`, which visits nothing.
  for (const auto& record : records)
    if (func && func(record) == ContinueIteration::False) break;
  return true;
}
