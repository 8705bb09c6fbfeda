#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"

class EventModel;

// Builds one kind of event from its row, with the whole configuration document at hand.
class IEventTypeParser {
 public:
  virtual ~IEventTypeParser() = default;
  // None when the configuration holds no matching data for the row.
  virtual std::shared_ptr<EventModel> Parse(const Lanternfold::Attributes::AttrDic& dataDictionary,
                                            const Lanternfold::Attributes::Attr& row) = 0;
};
