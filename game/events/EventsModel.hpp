#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/events/EventModel.hpp"
#include "game/model/ConfigRowsModel.hpp"

// The configured level events and tournaments: the "events"/"events" rows, and the events built
// from them (none until the events' subsystem reads the rows).
class EventsModel : public ConfigRowsModel {
 public:
  using EventAction = std::function<void(const std::shared_ptr<EventModel>&)>;

  explicit EventsModel(const Lanternfold::Attributes::AttrDic& configuration)
      : ConfigRowsModel(ConfigTables::List(*ConfigTables::Dic(configuration, "events"), "events")) {}

  const std::vector<std::shared_ptr<EventModel>>& Events() const { return _events; }

  // When the player's level allows events: the current-event action with the first running,
  // unfinished event of the list; failing that the next-event action with the unfinished event not
  // yet running that starts first; failing that (or below the events' level) the no-event action.
  // Absent actions are skipped.
  void DoOnCurrentEventState(const EventAction& currentEventAction, const EventAction& nextEventAction,
                             const std::function<void()>& noEventAction) const;
  // The action with the running event, else the no-event action (also for an upcoming event only
  // and below the events' level).
  void DoWithRunningEvent(const EventAction& currentEventAction,
                          const std::function<void()>& noEventAction) const;

 protected:
  // Until the events' subsystem says otherwise no level takes part in events.
  virtual bool PlayerLevelAllowsEvents() const { return false; }
  void SetEvents(std::vector<std::shared_ptr<EventModel>> events) { _events = std::move(events); }

 private:
  std::vector<std::shared_ptr<EventModel>> _events;
};
