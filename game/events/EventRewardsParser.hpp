#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/events/EventRewardsModelCollection.hpp"

// Reads the reward tables of "events"/"rewards_events".
class EventRewardsParser {
 public:
  // A pack that cannot be read (a negative amount) reads as empty, and a second table of one name
  // is dropped, each with an error logged; the other tables load.
  static EventRewardsModelCollection Parse(const Lanternfold::Attributes::AttrDic& dataDictionary);
};
