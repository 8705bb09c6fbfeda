/*
 * Checks the parsed game-data document table by table and stops at the first failure, languages
 * before the map. The helpers share one convention: an empty string means the table passed, any
 * other text says what is wrong. Nodes are tested for their kind before they are used as a
 * dictionary or list, so a misshapen table ends in a message.
 */
#include "game/model/ConfigRequirements.hpp"

#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<AttrDic> DicOf(const AttrPtr<Attr>& node) {
  return node && node->IsDic() ? node->AsDic() : nullptr;
}

// Goes by the stored type and converts nothing: a count held as the string "12" is refused.
bool IsInteger(const AttrPtr<Attr>& node) {
  if (!node || !node->IsValue()) return false;
  const AttrValueType type = node->AsValue()->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG;
}

// The index counts from 0 but the text counts from 1, so index 0 reads as row 1.
std::string Row(const char* table, size_t index) {
  return std::string("\"config\"/\"") + table + "\" row " + std::to_string(index + 1);
}

std::string MissingLanguage(const AttrDic& config) {
  AttrPtr<AttrDic> table = DicOf(config.Get("languages"));
  AttrPtr<Attr> rows = table ? table->Get("languages") : nullptr;
  if (!rows || !rows->IsList()) return "\"config\"/\"languages\"/\"languages\" is no list";
  // One usable row is enough, so a damaged row is passed over here, while a single bad map row
  // fails the document.
  for (const auto& row : *rows->AsList()) {
    AttrPtr<AttrDic> language = DicOf(row);
    if (!language) continue;
    AttrPtr<Attr> id = language->Get("id");
    // The type is checked as well as the text, because a numeric id would also give a non-empty
    // string.
    if (id && id->IsValue() && id->AsValue()->AttrValueType() == AttrValueType::STRING &&
        !id->AsValue()->ToString().empty() && language->GetValue("enabled_campaign")->ToBool())
      return {};
  }
  return "\"config\"/\"languages\"/\"languages\" has no campaign language";
}

std::string MissingMap(const AttrDic& config) {
  AttrPtr<AttrDic> table = DicOf(config.Get("map_v3"));
  AttrPtr<Attr> rows = table ? table->Get("map") : nullptr;
  if (!rows || !rows->IsList()) return "\"config\"/\"map_v3\"/\"map\" is no list";
  const AttrPtr<AttrList> list = rows->AsList();
  if (list->Count() == 0) return "\"config\"/\"map_v3\"/\"map\" is empty";
  for (size_t i = 0; i < static_cast<size_t>(list->Count()); ++i) {
    AttrPtr<AttrDic> row = DicOf(list->Get(static_cast<int32_t>(i)));
    if (!row) return Row("map_v3", i) + " is no object";
    AttrPtr<Attr> total = row->Get("total_levels");
    if (!IsInteger(total)) return Row("map_v3", i) + ": \"total_levels\" is no whole number";
    // The comparison is made on the 64-bit value, so 2147483648 is refused here and not narrowed
    // into a wrong count later.
    if (total->AsValue()->ToLong() <= 0 || total->AsValue()->ToLong() > INT32_MAX)
      return Row("map_v3", i) + ": \"total_levels\" " + std::to_string(total->AsValue()->ToLong()) +
             " is not a positive level count";
  }
  return {};
}

}  // namespace

std::string ConfigRequirements::Missing(const AttrPtr<Attr>& document) {
  AttrPtr<AttrDic> root = DicOf(document);
  if (!root) return "it is no JSON object";
  AttrPtr<AttrDic> config = DicOf(root->Get("config"));
  if (!config) return "\"config\" is no object";
  if (std::string missing = MissingLanguage(*config); !missing.empty()) return missing;
  return MissingMap(*config);
}
