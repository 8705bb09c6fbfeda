#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::GameData {

// The version of one configuration: its identifier and its modification date (UTC ticks).
struct ConfigVersion {
  template <class V>
  void Fields(V& v) {
    v("Name", Name);
    v("Version", Version);
  }

  std::string Name;
  int64_t Version = 0;
};

}  // namespace Lanternfold::GameData
