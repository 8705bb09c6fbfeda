#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// One row of the "languages" table: what the language may be used for, its display keys and the
// ids of its level content and word definitions. Missing keys read empty or false.
class LanguageModel : public Engyn::Object {
 public:
  LanguageModel() = default;
  explicit LanguageModel(const Lanternfold::Attributes::AttrDic& row);

  // Whether the id holds the code, or the fallbacks list it exactly.
  bool Matches(std::string_view code) const;

  std::string Id;
  bool EnabledUi = false;
  bool EnabledCampaign = false;
  std::string Tid;
  std::string TidShort;
  std::string TidCode;
  std::string Icon;
  std::vector<std::string> LanguageFallbacks;
  std::string Config;
  std::string DictionaryId;
};
