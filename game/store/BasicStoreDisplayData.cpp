/*
 * Copies a store row into the display and joins it with the reward found under the same store id.
 */
#include "game/store/BasicStoreDisplayData.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/store/StoreModel.hpp"

using namespace Lanternfold::Attributes;

std::string BasicStoreDisplayData::ParseBasicData(BasicStoreDisplayData& display, const AttrPtr<Attr>& data,
                                                  const StoreModel& storeModel) {
  // Missing data is read as an empty dictionary, so the lookups below need no null check.
  const auto row = data ? data->AsDic() : MakeAttr<AttrDic>();
  display.StoreId = row->GetValue("store_id")->ToString();
  display.ImageName = row->GetValue("image")->ToString();
  display.Description = row->GetValue("description")->ToString();
  const std::string title = row->GetValue("title")->ToString();
  const auto* reward = storeModel.PurchaseRewards.Get(display.StoreId);
  // Two cases end here: no entry for the id, or an entry holding a null reward.
  if (!reward || !*reward) {
    display.Reward = nullptr;
    display.Enabled = false;
    return display.StoreId;
  }
  display.Reward = *reward;
  display.Enabled = (*reward)->IsEnabled();
  using Type = QPResourcesUtils::ResourceType;
  // Title and NoAds are only set, never cleared, so the display should be newly made.
  for (const auto& [name, amount] : (*reward)->Resources()) {
    const Type type = QPResourcesUtils::ResourceNameToType(name);
    if (type == Type::GOLD)
      display.RewardAmount = amount;
    else if (type == Type::NO_ADS)
      display.NoAds = true;
  }
  // Must follow the loop: a reward of 500 gold with a title ends with RewardAmount 0.
  if (!title.empty()) {
    display.Title = title;
    display.RewardAmount = 0;
  }
  return display.StoreId;
}
