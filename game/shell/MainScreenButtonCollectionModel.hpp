#pragma once
#include "game/model/ConfigRowsModel.hpp"

// The title screen's buttons: the "mainscreen_buttons" rows.
class MainScreenButtonCollectionModel : public ConfigRowsModel {
 public:
  using ConfigRowsModel::ConfigRowsModel;
};
