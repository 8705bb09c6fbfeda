/*
 * Saves, restores and resets milestone progress, with Parse() and Serialize() sharing the same two
 * keys.
 */
#include "game/features/FeatureMilestoneStorageData.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

// Both fields are overwritten, so a key missing from the data resets its field instead of keeping
// the earlier value.
void FeatureMilestoneStorageData::Parse(const AttrDic& data) {
  MilestoneGoalClaimed = data.GetValue(kMilestoneGoalClaimedKey)->ToInt();
  MilestonePoints = data.GetValue(kMilestonePointsKey)->ToInt();
}

AttrPtr<AttrDic> FeatureMilestoneStorageData::Serialize() const {
  auto data = MakeAttr<AttrDic>();
  data->SetValue(kMilestoneGoalClaimedKey, MilestoneGoalClaimed);
  data->SetValue(kMilestonePointsKey, MilestonePoints);
  return data;
}

void FeatureMilestoneStorageData::Clear() {
  MilestoneGoalClaimed = 0;
  MilestonePoints = 0;
}
