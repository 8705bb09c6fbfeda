#pragma once
#include <functional>

#include "game/events/EventsRankingData.hpp"

// Loads the tournament ranking; one pending callback per loader (a new Load replaces an
// unanswered one), and Stop forgets it.
class IEventsRankingLoader {
 public:
  using Callback = std::function<void(const EventsRankingData&)>;
  virtual ~IEventsRankingLoader() = default;
  virtual void Load(Callback successCallback) = 0;
  virtual void Stop() = 0;
};
