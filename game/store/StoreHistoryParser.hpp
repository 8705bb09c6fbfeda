#pragma once
#include <memory>

#include "game/store/StoreHistory.hpp"

// "store_history" as read, with its list "transactions" (added later: a save without it reads as
// none granted) read by key; an entry that is not a short text is dropped.
class StoreHistoryParser {
 public:
  std::shared_ptr<StoreHistory> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const StoreHistory& history) const;
};
