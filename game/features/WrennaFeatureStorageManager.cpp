/*
 * Writes and reads the three progress numbers of the save section, choosing at each save between
 * the live manager and the values last parsed.
 */
#include "game/features/WrennaFeatureStorageManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/features/WrennaMilestoneManager.hpp"

using namespace Lanternfold::Attributes;

namespace {

// A missing key, a null node, a node that is not a value and a value of another type all give 0,
// so a text "12" reads as 0, not 12.
int32_t IntOrZero(const AttrDic& data, std::string_view key) {
  AttrPtr<Attr> node;
  if (!data.TryGet(key, node) || !node || !node->IsValue()) return 0;
  const AttrPtr<AttrValue> value = node->AsValue();
  const AttrValueType type = value->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG ? value->ToInt() : 0;
}

}  // namespace

void WrennaFeatureStorageManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<WrennaFeatureStorageManager>& d) {
  d.Field(&WrennaFeatureStorageManager::_injectedMilestoneManager,
          Lanternfold::Dependency::OptionalDependency());
  d.Initializer(&WrennaFeatureStorageManager::HoldManagerWeakly);
}

AttrPtr<AttrDic> WrennaFeatureStorageManager::CustomSerializeData() const {
  auto data = MakeAttr<AttrDic>();
  // The manager is used if it took the last parse and is still alive. The locked pointer is held
  // until the three values are written, so they come from one source.
  const std::shared_ptr<WrennaMilestoneManager> manager =
      _managerHoldsParse ? _milestoneManager.lock() : nullptr;
  data->SetValue(kLastSavedMilestonePointsKey, manager ? manager->MilestonePoints : LastSavedMilestonePoints);
  data->SetValue(kLastClaimedMilestoneGoalKey,
                 manager ? manager->LastClaimedMilestoneGoal : LastClaimedMilestoneGoal);
  data->SetValue(kLastAmountOfResetsKey,
                 manager ? manager->CurrentAmountOfResetsDone : LastAmountOfResetsDone);
  return data;
}

void WrennaFeatureStorageManager::CustomParseData(const AttrDic& data) {
  LastSavedMilestonePoints = IntOrZero(data, kLastSavedMilestonePointsKey);
  LastClaimedMilestoneGoal = IntOrZero(data, kLastClaimedMilestoneGoalKey);
  LastAmountOfResetsDone = IntOrZero(data, kLastAmountOfResetsKey);
  // Cleared after the fields are filled: saves use them until the manager's InitWithStoredData
  // reports that it has copied them.
  _managerHoldsParse = false;
}
