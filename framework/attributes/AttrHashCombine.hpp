#pragma once
#include <cstdint>

namespace Lanternfold::Attributes::Detail {

// The framework's hash combination (wrapping 32-bit, arithmetic right shift); kept here so the tree
// depends on nothing above the engine core.
constexpr int32_t HashCombine(int32_t c, int32_t h) {
  uint32_t uc = static_cast<uint32_t>(c);
  uint32_t mix = static_cast<uint32_t>(h) + (uc << 6) + static_cast<uint32_t>(c >> 2) + 486187739u;
  return static_cast<int32_t>(uc ^ mix);
}

}  // namespace Lanternfold::Attributes::Detail
