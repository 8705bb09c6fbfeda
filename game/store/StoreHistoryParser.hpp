#pragma once
#include <memory>

#include "game/store/ProductHistoryParser.hpp"
#include "game/store/StoreHistory.hpp"

// "store_history": {"products": [{"id", "history"}], "transactions": [...]}. A repeated product id
// is logged and the first kept; "transactions" (added later: a save without it reads as none
// granted) keeps its short texts and is written while it holds some.
class StoreHistoryParser {
 public:
  std::shared_ptr<StoreHistory> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const StoreHistory& history) const;

 private:
  ProductHistoryParser _productHistoryParser;
};
