/*
 * Flattens a list of rows into a map ordered by key, which can then be searched with a string view
 * without building a string.
 */
#include "game/progression/AchievementsGlobalsParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

AchievementsGlobalsParser::Globals AchievementsGlobalsParser::Parse(const AttrPtr<Attr>& globalsList) {
  Globals globals;
  // A missing list gives an empty map, so later lookups simply find nothing.
  if (!globalsList) return globals;
  const AttrPtr<AttrList> rows = globalsList->AsList();
  for (const auto& item : *rows) {
    const AttrPtr<AttrDic> row = AttrPtr<Attr>(item)->AsDic();
    const std::string key = row->GetValue("key")->ToString();
    if (key.empty()) continue;
    globals.insert_or_assign(key, row->Get("value")->Clone());
  }
  return globals;
}
