#include "game/progression/PlayerAchievementsModel.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

PlayerAchievementsModel::PlayerAchievementsModel(const AttrDic& playerModelData)
    : Section(playerModelData, kKey) {
  AttrPtr<AttrDic> section = playerModelData.Get(kKey)->AsDic();
  _savedAchievements = section->Get(kAchievementsKey)->AsList();
  if (section->ContainsKey(kMustDisplayKey))
    _mustDisplayUnlockAnimation = section->GetValue(kMustDisplayKey)->ToBool();
}
