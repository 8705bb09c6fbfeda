#pragma once
#include "game/events/IEventTypeParser.hpp"

// The parser of tournament rows: the row's "config_name" picks the look among the
// "events"/"tournament_events" elements, the first of that name.
class TournamentEventParser : public IEventTypeParser {
 public:
  // None when no element names the row's "config_name". An element whose "button_ranking_color"
  // holds no colour is skipped with an error logged, and the walk goes on.
  std::shared_ptr<EventModel> Parse(const Lanternfold::Attributes::AttrDic& dataDictionary,
                                    const Lanternfold::Attributes::Attr& row) override;
};
