/*
 * Sends the tournament tracking events through the injected tracker, and does nothing when there
 * is none. The two events that carry the player's position share one helper for their data.
 */
#include "game/events/EventsTrackingManager.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

void EventsTrackingManager::TrackEventsStart() {
  if (_eventTracker) _eventTracker->TrackEvent("events.start", nullptr, nullptr);
}

void EventsTrackingManager::TrackEventsRankingOpen(int32_t playerPosition) {
  TrackPosition("events.ranking.open", playerPosition);
}

void EventsTrackingManager::TrackEventsPriceCollected(int32_t playerPosition) {
  TrackPosition("events.price_collected", playerPosition);
}

void EventsTrackingManager::TrackPosition(const char* name, int32_t playerPosition) {
  if (!_eventTracker) return;
  auto events = MakeAttr<AttrDic>();
  // The position sits one level down: place 4 is sent as {"events": {"player_position": 4}}.
  events->SetValue("player_position", playerPosition);
  auto data = MakeAttr<AttrDic>();
  data->Set("events", events);
  _eventTracker->TrackEvent(name, data, nullptr);
}
