#pragma once
#include <string>

namespace Lanternfold::Locale {

// One key constant of the code, with the data of its localisation-key mark.
struct LocalizationEntry {
  std::string Key;
  std::string Description;
  std::string DefaultValue;
  std::string Group;

  // "[Key: k, Description: d, DefaultValue: v, Group: g]".
  std::string ToString() const {
    return "[Key: " + Key + ", Description: " + Description + ", DefaultValue: " + DefaultValue +
           ", Group: " + Group + "]";
  }
};

}  // namespace Lanternfold::Locale
