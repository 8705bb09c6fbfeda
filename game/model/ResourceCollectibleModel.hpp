#pragma once
#include <cstdint>

#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

// A resource lying on a tile. An amount of 0 or less, or an unknown resource, makes the kind NONE.
class ResourceCollectibleModel : public BaseCollectibleModel {
 public:
  // "type" (stored name, exact case), "amount", and the common keys.
  explicit ResourceCollectibleModel(const Lanternfold::Attributes::AttrDic& data);
  // "type" and "amount" at a position the board chose; tries −1.
  ResourceCollectibleModel(const Lanternfold::Attributes::AttrDic& data, Engyn::Vector2Int position);
  ResourceCollectibleModel(QPResourcesUtils::ResourceType resourceType, int64_t amount,
                           Engyn::Vector2Int position);

  QPResourcesUtils::ResourceType ResourceType = QPResourcesUtils::ResourceType::NONE;
  int64_t Amount = 0;

 private:
  void ReadResource(const Lanternfold::Attributes::AttrDic& data);
  void ApplyKind();
};
