#pragma once
#include "game/events/IEventTypeParser.hpp"

// The parser of level events. Level events are not played yet, so it gives none and their rows
// are skipped.
class LevelEventParser : public IEventTypeParser {
 public:
  std::shared_ptr<EventModel> Parse(const Lanternfold::Attributes::AttrDic&,
                                    const Lanternfold::Attributes::Attr&) override {
    return nullptr;
  }
};
