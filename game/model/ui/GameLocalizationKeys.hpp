#pragma once
#include <span>
#include <string_view>

#include "framework/base/LocalizationKeyAttribute.hpp"

// The localisation keys the game's shared screens and the resource vocabulary show, marked for
// the catalogue (and so for the check that the shipped tables hold them).
struct GameScreensLocalizationKeyAttribute : Lanternfold::Base::Attributes::LocalizationKeyAttribute {
  static constexpr std::string_view GroupName = "game screens";
  constexpr GameScreensLocalizationKeyAttribute(std::string_view defaultValue = {},
                                                std::string_view description = {})
      : LocalizationKeyAttribute{GroupName, defaultValue, description} {}
};

class GameLocalizationKeys {
 public:
  static constexpr const char* LanguageLevelTid = "tid_language_level";
  static constexpr const char* EnglishNameTid = "tid_language_en";
  static constexpr const char* EnglishShortNameTid = "tid_language_en_short";

  static std::span<const Lanternfold::Base::Attributes::LocalizationKeyField> LocalizationKeyFields();
  // Adds the catalogue to the game's module of the type walk (once).
  static void Register();
};
