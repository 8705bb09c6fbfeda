#pragma once
#include "game/events/IEventTypeParser.hpp"

// The parser of tournament rows. The tournaments' look is not read yet, so it gives none and their
// rows are skipped.
class TournamentEventParser : public IEventTypeParser {
 public:
  std::shared_ptr<EventModel> Parse(const Lanternfold::Attributes::AttrDic&,
                                    const Lanternfold::Attributes::Attr&) override {
    return nullptr;
  }
};
