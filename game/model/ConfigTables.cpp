/*
 * Reads nested configuration nodes so that a missing key or a node of another kind gives a fresh,
 * empty container instead of null. That lets callers chain lookups without checks.
 */
#include "game/model/ConfigTables.hpp"

#include "framework/attributes/AttrList.hpp"

using namespace Lanternfold::Attributes;

namespace ConfigTables {

Row Dic(const AttrDic& parent, std::string_view key) {
  AttrPtr<Attr> node = parent.Get(key);
  return node && node->IsDic() ? node->AsDic() : MakeAttr<AttrDic>();
}

AttrPtr<AttrList> List(const AttrDic& parent, std::string_view key) {
  AttrPtr<Attr> node = parent.Get(key);
  return node && node->IsList() ? node->AsList() : MakeAttr<AttrList>();
}

std::vector<Row> Rows(const AttrList& list) {
  std::vector<Row> rows;
  for (const auto& item : list)
    if (item && item->IsDic()) rows.push_back(item->AsDic());
  return rows;
}

std::vector<Row> Rows(const AttrDic& configuration, std::string_view table, std::string_view tab) {
  // With the table missing, Dic gives an empty dictionary, List finds no tab in it and gives an
  // empty list, and the result has no rows.
  return Rows(*List(*Dic(configuration, table), tab));
}

}  // namespace ConfigTables
