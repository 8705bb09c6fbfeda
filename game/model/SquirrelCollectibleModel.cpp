/*
 * Reads a squirrel's settings on top of the common collectible fields, which Init fills first.
 */
#include "game/model/SquirrelCollectibleModel.hpp"

#include <limits>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

SquirrelCollectibleModel::SquirrelCollectibleModel(const AttrDic& data) {
  Init(data, CollectibleType::SQUIRREL);
  AttrPtr<Attr> reward = data.Get("reward");
  ResourceToLeave = reward ? reward->AsDic() : MakeAttr<AttrDic>();
  int32_t amount = data.GetValue("amount")->ToInt();
  // An amount of 0 or -3 becomes 2147483647, while 5 stays 5.
  MaxAmountCoins = amount < 1 ? std::numeric_limits<int32_t>::max() : amount;
  Tries = 0;
}
