#pragma once
#include "game/model/ConfigRowsModel.hpp"

// The animals of the rescue collection: the "animals" rows.
class AnimalCollectionModel : public ConfigRowsModel {
 public:
  using ConfigRowsModel::ConfigRowsModel;
};
