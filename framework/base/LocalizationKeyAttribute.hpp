#pragma once
#include <span>
#include <string_view>

namespace Lanternfold::Base::Attributes {

// Marks a text constant that is a localisation key, for the localisation catalogue and tools.
struct LocalizationKeyAttribute {
  std::string_view Group;
  std::string_view DefaultValue;
  std::string_view Description;
};

struct GameErrorsLocalizationKeyAttribute : LocalizationKeyAttribute {
  constexpr GameErrorsLocalizationKeyAttribute(std::string_view defaultValue = {},
                                               std::string_view description = {})
      : LocalizationKeyAttribute{"game errors", defaultValue, description} {}
};

struct GameLoadingLocalizationKeyAttribute : LocalizationKeyAttribute {
  constexpr GameLoadingLocalizationKeyAttribute(std::string_view defaultValue = {},
                                                std::string_view description = {})
      : LocalizationKeyAttribute{"game loading", defaultValue, description} {}
};

// One marked constant of a class: its name, its value and its mark. A class shows its marked
// constants to the type walk by declaring, next to them,
//   static std::span<const LocalizationKeyField> LocalizationKeyFields();
struct LocalizationKeyField {
  std::string_view Name;
  std::string_view Value;
  LocalizationKeyAttribute Mark;
};

}  // namespace Lanternfold::Base::Attributes
