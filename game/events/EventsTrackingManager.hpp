#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Object.hpp"

// The tracking events of tournaments.
class EventsTrackingManager : public Engyn::Object {
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventsTrackingManager>& d) {
    d.Field(&EventsTrackingManager::_eventTracker, Lanternfold::Dependency::RequiredDependency());
  }

  // "events.start": the tournament popup is filled.
  void TrackEventsStart();
  // "events.ranking.open" {"events": {"player_position"}}: the ranking screen opens.
  void TrackEventsRankingOpen(int32_t playerPosition);
  // "events.price_collected" {"events": {"player_position"}}: the reward is claimed.
  void TrackEventsPriceCollected(int32_t playerPosition);

 private:
  void TrackPosition(const char* name, int32_t playerPosition);

  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _eventTracker;
};
