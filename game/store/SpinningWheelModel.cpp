#include "game/store/SpinningWheelModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;

SpinningWheelModel::SpinningWheelModel(const AttrDic& configuration) {
  auto table = ConfigTables::Dic(configuration, "spinning_wheel");
  _themes = ConfigTables::List(*table, "themes");
  _config = ConfigParser::ParseGlobalJson(table->Get("config"));
}
