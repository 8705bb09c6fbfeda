#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/model/ConfigRowsModel.hpp"

// The configured level events and tournaments: the "events"/"events" rows.
class EventsModel : public ConfigRowsModel {
 public:
  explicit EventsModel(const Lanternfold::Attributes::AttrDic& configuration)
      : ConfigRowsModel(ConfigTables::List(*ConfigTables::Dic(configuration, "events"), "events")) {}
};
