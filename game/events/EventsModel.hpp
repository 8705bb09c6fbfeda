#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/events/EventModel.hpp"
#include "game/events/EventRewardsModelCollection.hpp"
#include "game/model/ConfigRowsModel.hpp"
#include "platform/engyn/core/Action.hpp"

class ConfigModel;
class IEventTypeParser;
class PlayerEventsModel;
class PlayerModel;

// The calendar of events: the "events"/"events" rows parsed into events kept in start order, the
// tournament blueprints and the reward tables. Callers ask it which event runs now, which one comes
// next, or that there is none.
class EventsModel : public ConfigRowsModel {
 public:
  using EventAction = std::function<void(const std::shared_ptr<EventModel>&)>;
  using Parsers = std::map<EventModel::EventType, std::shared_ptr<IEventTypeParser>>;

  // LEVELS and TOURNAMENT with their parsers; FOR_OTHER_VERSION has none.
  static Parsers DefaultParsers();

  // Parses the configuration document: `config` gives the globals, `player` the level that opens
  // events and the records to write off, `appVersion` the running app's version (dotted numbers).
  // A row that cannot be read is skipped with an error logged; the others load.
  explicit EventsModel(const Lanternfold::Attributes::AttrDic& configuration,
                       std::shared_ptr<const ConfigModel> config = nullptr,
                       std::shared_ptr<PlayerModel> player = nullptr, std::string appVersion = "");
  // The same with the kinds' parsers given.
  EventsModel(const Lanternfold::Attributes::AttrDic& configuration,
              std::shared_ptr<const ConfigModel> config, std::shared_ptr<PlayerModel> player,
              std::string appVersion, Parsers parsers);
  ~EventsModel() override;

  // In start order.
  const std::vector<std::shared_ptr<EventModel>>& Events() const { return _events; }
  const std::vector<std::shared_ptr<EventModel>>& Blueprints() const { return _blueprints; }

  // Writes off the player's records of older events of the same kind when the event runs now,
  // then adds it in start order unless its identifier is listed, and raises OnEventAdded.
  void AddEvent(const std::shared_ptr<EventModel>& eventModel);
  // A server tournament: a copy of the blueprint named `type` under the tournament's identity.
  // Nothing when the identifier is listed or no blueprint of that name makes a copy.
  void AddEvent(const std::string& tournamentId, int64_t startTimeStamp, int64_t endTimeStamp,
                const std::string& type, const std::string& rewardConfig, const std::string& status);

  // Below the events' level: the no-event action alone. Otherwise raises OnEventRequested, then
  // the current-event action with the first running event; failing that the next-event action with
  // the upcoming event that starts first (the first met of equal starts); failing that the
  // no-event action. Absent actions are skipped.
  void DoOnCurrentEventState(const EventAction& currentEventAction, const EventAction& nextEventAction,
                             const std::function<void()>& noEventAction) const;
  // The action with the running event, else the no-event action (also for an upcoming event only
  // and below the events' level).
  void DoWithRunningEvent(const EventAction& currentEventAction,
                          const std::function<void()>& noEventAction) const;
  // The action once with the first event of that identifier (the first unfinished one with TRUE).
  void DoWithEvent(const std::string& eventId, CheckIfEventEnded checkIfEventEnded,
                   const EventAction& action) const;
  // While no event runs, the action with the finished event that started last (the first of equal
  // starts); nothing while one runs or when none has finished.
  void DoWithLastEvent(const EventAction& action) const;
  bool HasEventStored(const std::string& eventId) const;
  // The blueprint of that name; none when there is none.
  std::shared_ptr<EventModel> GetEventModelFromType(const std::string& type) const;
  const EventRewardsModel& GetRewardsFromConfig(const std::string& rewardConfig) const;
  const EventRewardsModelCollection& Rewards() const { return _rewards; }
  // The player's highest level over every language reaches "event_player_minimum_level".
  bool CheckPlayerLevel() const { return PlayerLevelAllowsEvents(); }
  // "event_ranking_refresh_seconds".
  int64_t RankingRefreshTime() const;

  Engyn::Event<>& OnEventRequested() const { return _onEventRequested; }
  Engyn::Event<>& OnEventAdded() { return _onEventAdded; }

 protected:
  // The level gate of CheckPlayerLevel; test models open or close it.
  virtual bool PlayerLevelAllowsEvents() const;
  // For test models: the events list as given.
  void SetEvents(std::vector<std::shared_ptr<EventModel>> events) { _events = std::move(events); }

 private:
  void Parse(const Lanternfold::Attributes::AttrDic& configuration, const std::string& appVersion);
  void InsertInStartOrder(const std::shared_ptr<EventModel>& eventModel);
  PlayerEventsModel* PlayerEvents() const;

  std::shared_ptr<const ConfigModel> _config;
  std::shared_ptr<PlayerModel> _player;
  Parsers _parsers;
  std::vector<std::shared_ptr<EventModel>> _events;
  std::vector<std::shared_ptr<EventModel>> _blueprints;
  EventRewardsModelCollection _rewards;
  // Raised from the const questions: asking is not a change of the calendar.
  mutable Engyn::Event<> _onEventRequested;
  Engyn::Event<> _onEventAdded;
};
