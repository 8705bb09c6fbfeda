#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/progression/PlayerAchievementModel.hpp"
#include "platform/engyn/core/Object.hpp"

class GoalsModel;

// The player's achievement records, the document's "achievements" section: one record per
// achievement met, in save order with new ones appended (never removed), and the achievements
// button's unlock-animation flag (true when the save has none).
class PlayerAchievementsModel : public Engyn::Object, public IPlayerSection {
 public:
  using Records = std::vector<std::shared_ptr<PlayerAchievementModel>>;
  static constexpr const char* kKey = "achievements";

  PlayerAchievementsModel() = default;
  explicit PlayerAchievementsModel(const Lanternfold::Attributes::AttrDic& playerModelData);

  // Writes the section into the player data.
  void Serialize(Lanternfold::Attributes::AttrDic& playerModelData) const;

  bool MustDisplayUnlockAnimation() const { return _mustDisplayUnlockAnimation; }
  void SetMustDisplayUnlockAnimation(bool value) { _mustDisplayUnlockAnimation = value; }
  const Records& SavedAchievements() const { return _savedAchievements; }
  // Appends a record for an achievement that has none; an existing record gains the goal records it
  // lacks (goals added to the achievement since), so their claims are saved.
  void CreatePlayerAchievementModel(std::string_view achievementId, const GoalsModel& achievement);
  std::shared_ptr<PlayerAchievementModel> GetAchievementById(std::string_view id) const;

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override { Serialize(document); }

 private:
  Records _savedAchievements;
  bool _mustDisplayUnlockAnimation = true;
  // The save had no section, or an empty one, and nothing has been recorded since: it is written
  // as the empty section it was.
  bool _readEmpty = true;
};
