#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/OrderedRows.hpp"
#include "platform/engyn/core/Object.hpp"

// The "animals" table, by animal id in table order.
class AnimalCollectionModel : public Engyn::Object {
 public:
  AnimalCollectionModel() = default;
  // A null list gives none.
  explicit AnimalCollectionModel(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& data);

  const OrderedRows<std::string, AnimalDataModel>& AnimalDataModels() const { return _animals; }
  // None, logged, for an unknown id.
  std::shared_ptr<AnimalDataModel> GetAnimalData(std::string_view animalId) const;

 private:
  OrderedRows<std::string, AnimalDataModel> _animals;
};
