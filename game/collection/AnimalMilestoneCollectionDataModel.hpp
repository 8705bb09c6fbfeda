#pragma once
#include <cstdint>
#include <memory>

#include "framework/attributes/AttrList.hpp"
#include "game/collection/AnimalMilestoneDataModel.hpp"
#include "game/collection/OrderedRows.hpp"
#include "platform/engyn/core/Object.hpp"

// The "animal_milestones" table, by "lvl" in table order (read as ascending).
class AnimalMilestoneCollectionDataModel : public Engyn::Object {
 public:
  AnimalMilestoneCollectionDataModel() = default;
  // A null list gives none.
  explicit AnimalMilestoneCollectionDataModel(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& data);

  const OrderedRows<int32_t, AnimalMilestoneDataModel>& AnimalMilestoneDataModels() const {
    return _milestones;
  }

 private:
  OrderedRows<int32_t, AnimalMilestoneDataModel> _milestones;
};
