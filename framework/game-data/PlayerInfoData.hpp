#pragma once
#include <cstdint>

namespace Lanternfold::GameData {

// Whose model it is.
struct PlayerInfoData {
  template <class V>
  void Fields(V& v) {
    v("UserId", UserId);
  }

  uint64_t UserId = 0;
};

}  // namespace Lanternfold::GameData
