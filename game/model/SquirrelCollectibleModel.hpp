#pragma once
#include <cstdint>

#include "framework/attributes/AttrPtr.hpp"
#include "game/model/BaseCollectibleModel.hpp"

// A squirrel that leaves coins on tiles.
class SquirrelCollectibleModel : public BaseCollectibleModel {
 public:
  // "amount" (below 1: the largest 32-bit integer), "reward" kept unparsed; tries start at 0.
  explicit SquirrelCollectibleModel(const Lanternfold::Attributes::AttrDic& data);
  int32_t MaxAmountCoins = 0;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ResourceToLeave;
};
