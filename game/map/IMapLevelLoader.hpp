#pragma once
#include <cstdint>

#include "framework/base/Liveness.hpp"

// Launches a level from the map (the map screen does it).
class IMapLevelLoader {
 public:
  virtual ~IMapLevelLoader() = default;
  virtual void LoadLevel(int32_t level) = 0;
  // Ends with the screen: the nodes and buttons that launch through it hold a guard of it.
  virtual const Liveness& Life() const = 0;
};
