#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Object.hpp"

// A configured region of the rescue collection.
class RegionDataModel : public Engyn::Object {
 public:
  std::string Id;
  // The region's name for the player, as tracked.
  std::string DisplayName;
  // The name of the region's background picture bundle (downloaded as that name + "_png").
  std::string BackgroundBundle;
  // The points completing the region is worth.
  int64_t Score = 0;
};
