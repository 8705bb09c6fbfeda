/*
 * Keeps the player's achievement records and the unlock-animation flag between reading and writing
 * the player document. Read replaces both and notes whether the section was empty; Serialize uses
 * that note to choose between an empty section and a full one.
 */
#include "game/progression/PlayerAchievementsModel.hpp"

#include "game/model/PlayerSaveOrder.hpp"
#include "game/progression/AchievementsPersistancyKey.hpp"
#include "game/progression/PlayerAchievementModelPersistancyManager.hpp"
#include "game/progression/PlayerAchievementPersistancyManager.hpp"

using namespace Lanternfold::Attributes;
using Key = AchievementsPersistancyKey;

PlayerAchievementsModel::PlayerAchievementsModel(const AttrDic& playerModelData) {
  Read(playerModelData);
}

int32_t PlayerAchievementsModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void PlayerAchievementsModel::Read(const AttrDic& document) {
  PlayerAchievementModelPersistancyManager::Deserialize(document, _savedAchievements,
                                                        _mustDisplayUnlockAnimation);
  AttrPtr<Attr> section;
  // Empty means that the section is missing or holds neither key; a section with an empty record
  // list does not count, so it is written back in full.
  _readEmpty = !document.TryGet(kKey, section) || !section ||
               (!section->AsDic()->ContainsKey(Key::kAchievements) &&
                !section->AsDic()->ContainsKey(Key::kAchievementMustDisplayUnlockAnimation));
}

void PlayerAchievementsModel::Serialize(AttrDic& playerModelData) const {
  // Read alone changes _readEmpty, so the other two tests are what detect a record added or the
  // flag turned off since then.
  if (_readEmpty && _savedAchievements.empty() && _mustDisplayUnlockAnimation) {
    playerModelData.Set(kKey, MakeAttr<AttrDic>());
    return;
  }
  PlayerAchievementModelPersistancyManager::Serialize(playerModelData, _savedAchievements,
                                                      _mustDisplayUnlockAnimation);
}

void PlayerAchievementsModel::CreatePlayerAchievementModel(std::string_view achievementId,
                                                           const GoalsModel& achievement) {
  // Looking up first keeps a new id from getting a second record; a repeated call with the same
  // goals changes nothing.
  if (auto record = GetAchievementById(achievementId)) {
    record->AppendMissingGoals(achievement);
    return;
  }
  _savedAchievements.push_back(PlayerAchievementPersistancyManager::GenerateNewPlayerAchievementModel(
      std::string(achievementId), achievement));
}

std::shared_ptr<PlayerAchievementModel> PlayerAchievementsModel::GetAchievementById(
    std::string_view id) const {
  // If two saved records share an id the earlier one is returned, while the later stays in the
  // list and is still saved.
  for (const auto& record : _savedAchievements)
    if (record->AchievementId == id) return record;
  return nullptr;
}
