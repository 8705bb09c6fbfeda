#pragma once
#include "framework/attributes/AttrList.hpp"
#include "game/model/RawPlayerSection.hpp"

// The player's achievement states, section "achievements" ({"achievements",
// "must_display_unlock_animation"}); kept as read until achievements are installed.
class PlayerAchievementsModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "achievements";
  static constexpr const char* kAchievementsKey = "achievements";
  static constexpr const char* kMustDisplayKey = "must_display_unlock_animation";

  explicit PlayerAchievementsModel(const Lanternfold::Attributes::AttrDic& playerModelData);
  void Serialize(Lanternfold::Attributes::AttrDic& playerModelData) const {
    Section.Serialize(playerModelData, kKey);
  }

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& SavedAchievements() const {
    return _savedAchievements;
  }
  // True when missing.
  bool MustDisplayUnlockAnimation() const { return _mustDisplayUnlockAnimation; }

  RawPlayerSection Section;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> _savedAchievements;
  bool _mustDisplayUnlockAnimation = true;
};
