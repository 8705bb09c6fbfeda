#pragma once
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/PlayerAchievementModel.hpp"

// The player document's "achievements" section {"achievements": [records],
// "must_display_unlock_animation"}.
class PlayerAchievementModelPersistancyManager {
 public:
  using Records = std::vector<std::shared_ptr<PlayerAchievementModel>>;

  // Replaces the section of the player data.
  static void Serialize(Lanternfold::Attributes::AttrDic& playerModelData, const Records& achievements,
                        bool mustDisplayUnlockAnimation);
  static void SerializeAchievements(Lanternfold::Attributes::AttrDic& dic, const Records& achievements);
  // The records in list order; the flag true unless the section says otherwise.
  static void Deserialize(const Lanternfold::Attributes::AttrDic& playerModelData, Records& achievements,
                          bool& mustDisplayUnlockAnimation);
  static void DeserializeAchievementsData(const Lanternfold::Attributes::AttrDic& achievementsDataDic,
                                          Records& savedAchievements);
};
