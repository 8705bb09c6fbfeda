#pragma once
#include <cstdint>

// Launches a level from the map (the map screen does it).
class IMapLevelLoader {
 public:
  virtual ~IMapLevelLoader() = default;
  virtual void LoadLevel(int32_t level) = 0;
};
