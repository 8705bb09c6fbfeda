#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/RateAction.hpp"
#include "platform/engyn/core/Object.hpp"

// The rate prompt's "rate.start", "rate.step" and "rate.end" events, under "rate_data".
class RateTracker : public Engyn::Object {
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RateTracker>& d) {
    d.Field(&RateTracker::_history, Lanternfold::Dependency::RequiredDependency());
    d.Field(&RateTracker::_eventTracker, Lanternfold::Dependency::OptionalDependency());
  }

  RateTracker() = default;
  RateTracker(std::shared_ptr<GameAppRaterHistory> history,
              std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _history(std::move(history)), _eventTracker(std::move(tracker)) {}

  // The reason from the last prompt's ending, read before the new prompt changes it.
  void TrackRateStart();
  void TrackRateStep(RateStep step);
  void TrackRateEnd(RateAction action);

 private:
  void Track(const char* eventName, const char* field, const std::string& value);

  std::shared_ptr<GameAppRaterHistory> _history;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _eventTracker;
};
