/*
 * Reads a bag's common fields, then its reward, even when a bad position made the kind NONE.
 */
#include "game/model/BagCollectibleModel.hpp"

#include "game/model/ResourcePoolParser.hpp"

BagCollectibleModel::BagCollectibleModel(const Lanternfold::Attributes::AttrDic& data, int32_t) {
  Init(data, CollectibleType::BAG);
  Reward = ResourcePoolParser().Parse(data.Get("reward"));
}
