#pragma once
#include "game/model/ConfigRowsModel.hpp"

// The milestones of the rescue collection: the "animal_milestones" rows.
class AnimalMilestoneCollectionDataModel : public ConfigRowsModel {
 public:
  using ConfigRowsModel::ConfigRowsModel;
};
