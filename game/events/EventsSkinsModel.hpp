#pragma once
#include "game/model/ConfigRowsModel.hpp"

// The skins of the live events: the "liveops_skin" rows.
class EventsSkinsModel : public ConfigRowsModel {
 public:
  using ConfigRowsModel::ConfigRowsModel;
};
