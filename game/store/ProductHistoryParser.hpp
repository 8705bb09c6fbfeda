#pragma once
#include "framework/attributes/Attr.hpp"
#include "game/store/ProductHistory.hpp"

// One product's history: every key by name, a missing one reading 0.
class ProductHistoryParser {
 public:
  ProductHistory Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const ProductHistory& history) const;
};
