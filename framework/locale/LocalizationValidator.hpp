#pragma once
#include <string>
#include <vector>

#include "framework/locale/ILocalizationValidator.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Locale {

// Checks that a table has every catalogued key outside the filtered groups.
class LocalizationValidator : public Engyn::Object, public ILocalizationValidator {
 public:
  std::vector<std::string> FilteredGroups;
  bool Validate(const Localization& localization) override;
};

}  // namespace Lanternfold::Locale
