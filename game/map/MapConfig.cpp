#include "game/map/MapConfig.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;

MapConfig::MapConfig(const AttrDic& configuration, std::string_view table, std::string_view tab) {
  AttrPtr<Attr> node = ConfigTables::Dic(configuration, table)->Get(tab);
  _data = node && (node->IsList() || node->IsDic()) ? node : AttrPtr<Attr>(MakeAttr<AttrList>());
}
