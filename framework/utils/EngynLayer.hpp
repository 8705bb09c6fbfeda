#pragma once
#include <cstdint>

#include "platform/engyn/core/Fields.hpp"

namespace Lanternfold::Utils {

// A rendering-layer index; only 1 to 31 are taken, any other value keeps the index it had.
struct EngynLayer {
  int LayerIndex = 0;

  EngynLayer() = default;
  EngynLayer(int layerIndex) { Set(layerIndex); }  // NOLINT(google-explicit-constructor): an int converts
  EngynLayer& operator=(int layerIndex) {
    Set(layerIndex);
    return *this;
  }
  void Set(int layerIndex) {
    if (layerIndex >= 1 && layerIndex <= 31) LayerIndex = layerIndex;
  }
  uint32_t Mask() const { return uint32_t{1} << (static_cast<uint32_t>(LayerIndex) & 31u); }
  operator int() const { return LayerIndex; }  // NOLINT(google-explicit-constructor)

  template <class V>
  void Fields(V& v) {
    v("LayerIndex", LayerIndex, Engyn::Access::Public);
  }
};

}  // namespace Lanternfold::Utils
