/*
 * Builds one milestone from its table row, replacing whatever is absent or of the wrong kind with
 * an empty dictionary.
 */
#include "game/features/FeatureMilestoneData.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

namespace {
// None for a placement the row leaves out (its element is then hidden), as for the pictures.
std::shared_ptr<UiAsset> PlacementOf(const AttrDic& data) {
  // An empty dictionary stands for "left out", which is why dicOf() below can return one for a
  // missing key and still end in a null placement.
  return data.Count() == 0 ? nullptr : std::make_shared<UiAsset>(data);
}
}  // namespace

std::shared_ptr<FeatureMilestoneData> FeatureMilestoneDataParser::Parse(const AttrPtr<Attr>& data) {
  const AttrPtr<AttrDic> row = data && data->IsDic() ? data->AsDic() : MakeAttr<AttrDic>();
  // Returns a dictionary in every case, so the dereferences below need no check. The two icons get
  // that dictionary even when it is empty, with no null shortcut as for the placements.
  auto dicOf = [&row](const char* key) {
    const AttrPtr<Attr> node = row->Get(key);
    return node && node->IsDic() ? node->AsDic() : MakeAttr<AttrDic>();
  };
  ResourcePoolParser rewardParser;
  return std::make_shared<FeatureMilestoneData>(
      row->GetValue(FeatureMilestoneData::kIdKey)->ToInt(),
      row->GetValue(FeatureMilestoneData::kGoalKey)->ToInt(),
      rewardParser.Parse(row->Get(FeatureMilestoneData::kRewardKey)),
      PlacementOf(*dicOf(FeatureMilestoneData::kBackgroundUiKey)),
      PlacementOf(*dicOf(FeatureMilestoneData::kCompletedUiKey)),
      DownloadableUiAsset::CreateDownloadableUiAsset(*dicOf(FeatureMilestoneData::kIconKey)),
      DownloadableUiAsset::CreateDownloadableUiAsset(*dicOf(FeatureMilestoneData::kIconBigKey)));
}
