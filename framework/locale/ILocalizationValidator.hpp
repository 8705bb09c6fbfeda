#pragma once

namespace Lanternfold::Locale {

class Localization;

// Checks a loaded table.
class ILocalizationValidator {
 public:
  virtual ~ILocalizationValidator() = default;
  virtual bool Validate(const Localization& localization) = 0;
};

}  // namespace Lanternfold::Locale
