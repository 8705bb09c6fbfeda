#pragma once
#include "game/events/IEventTypeParser.hpp"

// Builds a level event from its row's "config_name": the first "events"/"level_events" row of that
// name, its levels in "events_levels_v2" (both level checks on) and its map in "events_maps". An
// event whose row, levels or map is missing is dropped with one log.
class LevelEventParser : public IEventTypeParser {
 public:
  static constexpr const char* kLevelEventsTab = "level_events";
  static constexpr const char* kLevelsTable = "events_levels_v2";
  static constexpr const char* kMapsTable = "events_maps";

  std::shared_ptr<EventModel> Parse(const Lanternfold::Attributes::AttrDic& dataDictionary,
                                    const Lanternfold::Attributes::Attr& row) override;
};
