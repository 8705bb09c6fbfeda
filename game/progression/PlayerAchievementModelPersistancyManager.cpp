/*
 * Maps the list of achievement records and the unlock-animation flag to their section of the
 * player data and back, handing each record to PlayerAchievementPersistancyManager. The key
 * kAchievements serves two levels: the section in the player data, and the record list inside that
 * section.
 */
#include "game/progression/PlayerAchievementModelPersistancyManager.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/progression/AchievementsPersistancyKey.hpp"
#include "game/progression/PlayerAchievementPersistancyManager.hpp"

using namespace Lanternfold::Attributes;
using Key = AchievementsPersistancyKey;

void PlayerAchievementModelPersistancyManager::Serialize(AttrDic& playerModelData,
                                                         const Records& achievements,
                                                         bool mustDisplayUnlockAnimation) {
  auto dic = MakeAttr<AttrDic>();
  SerializeAchievements(*dic, achievements);
  dic->SetValue(Key::kAchievementMustDisplayUnlockAnimation, mustDisplayUnlockAnimation);
  playerModelData.Set(Key::kAchievements, dic);
}

void PlayerAchievementModelPersistancyManager::SerializeAchievements(AttrDic& dic,
                                                                     const Records& achievements) {
  auto list = MakeAttr<AttrList>();
  // Records are dereferenced unchecked, so the list must hold no null pointer; reading keeps to
  // this by making a record for null items too.
  for (const auto& achievement : achievements)
    list->Add(PlayerAchievementPersistancyManager::Serialize(*achievement));
  dic.Set(Key::kAchievements, list);
}

void PlayerAchievementModelPersistancyManager::Deserialize(const AttrDic& playerModelData,
                                                           Records& achievements,
                                                           bool& mustDisplayUnlockAnimation) {
  // Both outputs are reset before the early return, so a document without the section does not
  // leave the caller's former values in place.
  achievements.clear();
  mustDisplayUnlockAnimation = true;
  if (!playerModelData.ContainsKey(Key::kAchievements)) return;
  const AttrPtr<AttrDic> section = playerModelData.Get(Key::kAchievements)->AsDic();
  // The two keys are tested separately: a section with only the flag still restores it, and one
  // with only the list keeps the flag true.
  if (section->ContainsKey(Key::kAchievements)) DeserializeAchievementsData(*section, achievements);
  if (section->ContainsKey(Key::kAchievementMustDisplayUnlockAnimation))
    mustDisplayUnlockAnimation = section->GetValue(Key::kAchievementMustDisplayUnlockAnimation)->ToBool();
}

// Appends without clearing, so the caller must pass an emptied list, as Deserialize does.
void PlayerAchievementModelPersistancyManager::DeserializeAchievementsData(const AttrDic& achievementsDataDic,
                                                                           Records& savedAchievements) {
  const AttrPtr<AttrList> records = achievementsDataDic.Get(Key::kAchievements)->AsList();
  for (const auto& item : *records) {
    std::shared_ptr<PlayerAchievementModel> record;
    // A null item is read as an empty dictionary and still yields a record: three items with a
    // null second give three records, the second with an empty id.
    const AttrPtr<AttrDic> fields = item ? AttrPtr<Attr>(item)->AsDic() : MakeAttr<AttrDic>();
    PlayerAchievementPersistancyManager::Deserialize(*fields, record);
    savedAchievements.push_back(std::move(record));
  }
}
