#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "game/collection/OrderedRows.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The "regions" table, by region id in table order.
class RegionCollectionModel : public Engyn::Object {
 public:
  RegionCollectionModel() = default;
  // A null list gives none.
  explicit RegionCollectionModel(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& data);

  const OrderedRows<std::string, RegionDataModel>& RegionDataModels() const { return _regions; }

 private:
  OrderedRows<std::string, RegionDataModel> _regions;
};
