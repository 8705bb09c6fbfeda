#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

class IResourcesReward;

// The store catalogue; until the store reads it, it keeps its configuration table as it came.
class StoreModel : public Engyn::Object {
 public:
  // The reward granted for buying each store product, by product id.
  std::map<std::string, std::shared_ptr<IResourcesReward>> PurchaseRewards;

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Table() const { return _table; }
  void SetTable(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> table) {
    _table = std::move(table);
  }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _table;
};
