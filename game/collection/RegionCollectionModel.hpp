#pragma once
#include "game/model/ConfigRowsModel.hpp"

// The regions of the rescue collection: the "regions" rows.
class RegionCollectionModel : public ConfigRowsModel {
 public:
  using ConfigRowsModel::ConfigRowsModel;
};
