#pragma once
#include "game/model/ConfigRowsModel.hpp"

// The side buttons of the HUD: the "button_hud" rows.
class ButtonHudCollectionModel : public ConfigRowsModel {
 public:
  using ConfigRowsModel::ConfigRowsModel;
};
