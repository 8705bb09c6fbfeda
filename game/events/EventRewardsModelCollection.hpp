#pragma once
#include <string>
#include <vector>

#include "game/events/EventRewardsModel.hpp"

// The reward tables by name.
class EventRewardsModelCollection {
 public:
  // A table whose name is already held is dropped (false): the first one wins.
  bool Add(EventRewardsModel table);
  // The table of that name; the empty table for an empty or unknown name.
  const EventRewardsModel& GetRewardModel(const std::string& config) const;
  const std::vector<EventRewardsModel>& Tables() const { return _tables; }

 private:
  std::vector<EventRewardsModel> _tables;
};
