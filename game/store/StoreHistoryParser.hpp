#pragma once
#include <memory>

#include "game/store/StoreHistory.hpp"

class StoreHistoryParser {
 public:
  std::shared_ptr<StoreHistory> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const {
    auto history = std::make_shared<StoreHistory>();
    history->Section = RawPlayerSection(data);
    return history;
  }
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const StoreHistory& history) const {
    return history.Section.Value();
  }
};
