#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/collection/RegionDataModel.hpp"

// The regions of the rescue collection. Until the collection is installed there are none: no
// animal to rescue, no progress, nothing completed.
class RegionManager : public Engyn::Object {
 public:
  // The id of the next animal to rescue; "" when there is none.
  virtual std::string GetAvailableAnimal() const { return {}; }
  virtual std::shared_ptr<RegionDataModel> GetRegion(std::string_view regionId) const {
    (void)regionId;
    return nullptr;
  }
  // The configuration of a region, none when no region has that id.
  std::shared_ptr<RegionDataModel> GetRegionData(std::string_view regionId) const {
    return GetRegion(regionId);
  }
  virtual bool IsRegionHasProgress(std::string_view regionId) const {
    (void)regionId;
    return false;
  }
  virtual std::vector<std::shared_ptr<RegionDataModel>> RegionsCompleted() const { return {}; }
  // The next regions to unlock from a level on (the ones of the lowest unlock level at least
  // `level`); none here.
  virtual std::vector<std::shared_ptr<RegionDataModel>> GetNextUnlockRegion(int32_t level) const {
    (void)level;
    return {};
  }
  // Up to `quantity` regions the player may choose to rescue next, without `excludeRegionId`;
  // none here.
  virtual std::vector<std::shared_ptr<RegionDataModel>> GetSelectableRegions(
      int32_t quantity, std::string_view excludeRegionId) const {
    (void)quantity;
    (void)excludeRegionId;
    return {};
  }
};
