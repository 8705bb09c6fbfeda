/*
 * Reads one language row into plain fields and tests a language code against the id and the
 * fallbacks. The fallbacks are optional; without them Matches depends on the id alone.
 */
#include "game/model/LanguageModel.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

LanguageModel::LanguageModel(const AttrDic& row)
    : Id(row.GetValue("id")->ToString()),
      EnabledUi(row.GetValue("enabled_ui")->ToBool()),
      EnabledCampaign(row.GetValue("enabled_campaign")->ToBool()),
      Tid(row.GetValue("tid")->ToString()),
      TidShort(row.GetValue("tid_short")->ToString()),
      TidCode(row.GetValue("tid_code")->ToString()),
      Icon(row.GetValue("icon")->ToString()),
      Config(row.GetValue("config")->ToString()),
      DictionaryId(row.GetValue("dictionary_id")->ToString()) {
  // Null entries and nested lists or dictionaries are skipped one by one; the remaining codes keep
  // their order.
  AttrPtr<Attr> fallbacks = row.Get("fallbacks");
  if (fallbacks && fallbacks->IsList())
    for (const auto& code : *fallbacks->AsList())
      if (code && code->IsValue()) LanguageFallbacks.push_back(code->AsValue()->ToString());
}

bool LanguageModel::Matches(std::string_view code) const {
  // A substring test in one direction: code "pt" matches id "pt-br", but code "pt-br" does not
  // match id "pt" unless the fallbacks list it. An empty code is found in every id, so callers
  // must rule it out first.
  if (Id.find(code) != std::string::npos) return true;
  return std::find(LanguageFallbacks.begin(), LanguageFallbacks.end(), code) != LanguageFallbacks.end();
}
