#include "game/events/EventsModel.hpp"

void EventsModel::DoOnCurrentEventState(const EventAction& currentEventAction,
                                        const EventAction& nextEventAction,
                                        const std::function<void()>& noEventAction) const {
  if (PlayerLevelAllowsEvents()) {
    for (const auto& event : _events) {
      if (event && event->Running && !event->Finished) {
        if (currentEventAction) currentEventAction(event);
        return;
      }
    }
    std::shared_ptr<EventModel> next;
    for (const auto& event : _events)
      if (event && !event->Running && !event->Finished &&
          (!next || event->StartTimestamp < next->StartTimestamp))
        next = event;
    if (next) {
      if (nextEventAction) nextEventAction(next);
      return;
    }
  }
  if (noEventAction) noEventAction();
}

void EventsModel::DoWithRunningEvent(const EventAction& currentEventAction,
                                     const std::function<void()>& noEventAction) const {
  DoOnCurrentEventState(
      currentEventAction,
      [&noEventAction](const std::shared_ptr<EventModel>&) {
        if (noEventAction) noEventAction();
      },
      noEventAction);
}
