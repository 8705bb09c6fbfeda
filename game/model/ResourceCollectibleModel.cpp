/*
 * Builds a resource item from stored data or from explicit values. Each constructor settles the
 * resource and the amount first and calls ApplyKind last, because that step judges both of them.
 */
#include "game/model/ResourceCollectibleModel.hpp"

#include "framework/attributes/AttrValue.hpp"

using Lanternfold::Attributes::AttrDic;

ResourceCollectibleModel::ResourceCollectibleModel(const AttrDic& data) {
  Init(data, CollectibleType::RESOURCE);
  ReadResource(data);
  ApplyKind();
}

ResourceCollectibleModel::ResourceCollectibleModel(const AttrDic& data, Engyn::Vector2Int position)
    : BaseCollectibleModel(CollectibleType::RESOURCE, -1, position) {
  ReadResource(data);
  ApplyKind();
}

ResourceCollectibleModel::ResourceCollectibleModel(QPResourcesUtils::ResourceType resourceType,
                                                   int64_t amount, Engyn::Vector2Int position)
    : BaseCollectibleModel(CollectibleType::RESOURCE, -1, position),
      ResourceType(resourceType),
      Amount(amount) {
  ApplyKind();
}

void ResourceCollectibleModel::ReadResource(const AttrDic& data) {
  ResourceType = QPResourcesUtils::ResourceNameToType(data.GetValue("type")->ToString());
  Amount = data.GetValue("amount")->ToLong();
}

// Only ever takes the kind away: an item already NONE (a bad "pos") stays inert.
void ResourceCollectibleModel::ApplyKind() {
  // 5 of a known resource leaves the kind alone; an amount of 0 or -3, or a name that maps to
  // NONE, makes the item NONE whatever the other field holds.
  if (Amount <= 0 || ResourceType == QPResourcesUtils::ResourceType::NONE) Type = CollectibleType::NONE;
}
