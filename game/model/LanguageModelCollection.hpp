#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/LanguageModel.hpp"

// The configured languages by id, in table order.
class LanguageModelCollection : public Engyn::Object {
 public:
  using Entries = std::vector<std::pair<std::string, std::shared_ptr<LanguageModel>>>;
  static constexpr const char* kDefaultLanguageId = "en";

  // Reads "languages"."languages"; a repeated id keeps its first row and logs the later one.
  explicit LanguageModelCollection(const Lanternfold::Attributes::AttrDic& configuration);

  const Entries& LanguageModels() const { return _languageModels; }
  std::shared_ptr<LanguageModel> Get(std::string_view id) const;

  // The campaign language for a device language and its country form; "en" when nothing
  // campaign-enabled matches. None when the table lacks "en" and nothing matched.
  std::shared_ptr<LanguageModel> GetCampaignFallbackGivenLanguage(std::string_view languageDevice,
                                                                  std::string_view languageWithCountry) const;

 private:
  std::shared_ptr<LanguageModel> FirstCampaignMatch(std::string_view code) const;
  Entries _languageModels;
};
