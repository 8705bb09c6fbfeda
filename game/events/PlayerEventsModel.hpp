#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/ContinueIteration.hpp"
#include "game/events/PlayerEventModel.hpp"
#include "game/events/PlayerEventModelPersistancyManager.hpp"
#include "game/model/IPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

class EventModel;
class GameModel;

// The player's side of the events: the trophies won and one record per event taken part in.
// Saved under "events" {"trophies", "player_events"}; a save of the earlier form, "player_events"
// {"events", "trophies"}, is read once the same way and written in the new form.
class PlayerEventsModel : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "events";
  static constexpr const char* kEarlierKey = "player_events";
  using RecordFunc = std::function<ContinueIteration(const std::shared_ptr<PlayerEventModel>&)>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<PlayerEventsModel>& d);

  PlayerEventsModel();
  // Reads the section of a player document; `game` gives the events and the player.
  explicit PlayerEventsModel(const Lanternfold::Attributes::AttrDic& playerModelData,
                             const std::shared_ptr<GameModel>& game = nullptr);
  ~PlayerEventsModel() override;

  // Held weakly: the game model owns the player that holds this section.
  std::shared_ptr<GameModel> Game() const { return _game.lock(); }
  void SetGame(std::shared_ptr<GameModel> game) { _game = game; }

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  // A record that cannot be read (another "type", not a dictionary) is skipped with an error logged.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override { Serialize(document); }
  // Writes the trophies and the records that should be saved under "events".
  void Serialize(Lanternfold::Attributes::AttrDic& playerModelData) const;

  // The record of that event, made (and appended) when missing; none for a kind without records.
  std::shared_ptr<PlayerEventModel> GetPlayerEventModel(const EventModel& eventModel);
  // Every record of the running event's kind and another identifier is marked rewarded.
  void AutoClaimPastEventsOfSameType(const EventModel& runningEvent);
  bool HasTrophy(const std::string& eventTrophy) const;
  // Appended, duplicates included.
  void AddTrophy(std::string eventTrophy);
  const std::vector<std::string>& Trophies() const { return _trophies; }
  // False without calling `func` below the events' level or without records; otherwise `func` on
  // the records in order until one gives False, and true.
  bool ForeachSavedPlayerModels(const RecordFunc& func) const;
  const std::vector<std::shared_ptr<PlayerEventModel>>& SavedEvents() const { return _savedEvents; }

 private:
  void ReadSection(const Lanternfold::Attributes::AttrDic& section, const char* recordsKey);
  void MarkPlayerChanged() const;

  std::weak_ptr<GameModel> _game;
  PlayerEventModelPersistancyManager _persistancy;
  std::vector<std::string> _trophies;
  std::vector<std::shared_ptr<PlayerEventModel>> _savedEvents;
};
