#pragma once
#include <string>

#include "framework/network/EnvironmentType.hpp"

namespace Lanternfold::Locale {

// One back-end environment as the translation server knows it (installer settings).
struct LocalizationEnvironmentData {
  Network::EnvironmentType EnvironmentType = Network::EnvironmentType::Production;
  // The environment's name on the translation server.
  std::string Id;
  // The key the translation server expects in file names; a setting, never logged.
  std::string SecretKey;
  template <class V>
  void Fields(V& v) {
    v("EnvironmentType", EnvironmentType);
    v("Id", Id);
    v("SecretKey", SecretKey);
  }
};

// The keys of the unit words of duration texts.
struct LocalizationTimeTextIdentifiers {
  std::string DayIdentifier;
  std::string DaysIdentifier;
  std::string HourIdentifier;
  std::string MinIdentifier;
  std::string SecIdentifier;
  template <class V>
  void Fields(V& v) {
    v("DayIdentifier", DayIdentifier);
    v("DaysIdentifier", DaysIdentifier);
    v("HourIdentifier", HourIdentifier);
    v("MinIdentifier", MinIdentifier);
    v("SecIdentifier", SecIdentifier);
  }
};

}  // namespace Lanternfold::Locale
