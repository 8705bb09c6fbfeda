/*
 * Builds the list of languages from the configuration and picks a campaign language for the
 * device. Lookups scan the list from the front, so table order decides between several matches.
 */
#include "game/model/LanguageModelCollection.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

LanguageModelCollection::LanguageModelCollection(const AttrDic& configuration) {
  AttrPtr<Attr> table = configuration.Get("languages");
  if (!table || !table->IsDic()) return;
  AttrPtr<Attr> rows = table->AsDic()->Get("languages");
  if (!rows || !rows->IsList()) return;
  for (const auto& row : *rows->AsList()) {
    if (!row || !row->IsDic()) continue;
    auto language = std::make_shared<LanguageModel>(*row->AsDic());
    // Searches the rows stored so far, which is why the check has to come before the new row is
    // added.
    if (Get(language->Id)) {
      Lanternfold::Base::Log::e("Language \"" + language->Id +
                                "\" is configured twice; the first row is kept");
      continue;
    }
    // The pair copies the id before its second member takes over the pointer, so moving `language`
    // in the same call does not spoil the key.
    _languageModels.emplace_back(language->Id, std::move(language));
  }
}

std::shared_ptr<LanguageModel> LanguageModelCollection::Get(std::string_view id) const {
  for (const auto& [key, language] : _languageModels)
    if (key == id) return language;
  return nullptr;
}

// With rows "pt-pt" and "pt-br" both enabled for the campaign, code "pt" gives whichever stands
// first in the table.
std::shared_ptr<LanguageModel> LanguageModelCollection::FirstCampaignMatch(std::string_view code) const {
  for (const auto& [key, language] : _languageModels)
    if (language->EnabledCampaign && language->Matches(code)) return language;
  return nullptr;
}

std::shared_ptr<LanguageModel> LanguageModelCollection::GetCampaignFallbackGivenLanguage(
    std::string_view languageDevice, std::string_view languageWithCountry) const {
  // The country form goes first because it is narrower: "pt-br" finds its own row even when
  // "pt-pt" stands earlier. Without the empty checks, an empty code would match the first
  // campaign-enabled row.
  if (!languageWithCountry.empty())
    if (auto found = FirstCampaignMatch(languageWithCountry)) return found;
  if (!languageDevice.empty())
    if (auto found = FirstCampaignMatch(languageDevice)) return found;
  // Looked up by id alone, so EnabledCampaign is not consulted for the default.
  return Get(kDefaultLanguageId);
}
