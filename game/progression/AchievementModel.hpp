#pragma once
#include <cstdint>
#include <string>

#include "game/shell/Tid.hpp"

// One achievement as its completed-goal toast shows it: its picture, its title key (which takes
// the tier's key as parameter) and how many of its goals the player has claimed.
class AchievementModel {
 public:
  AchievementModel() = default;
  AchievementModel(std::string icon, ::Tid tidTitle, int32_t goalsClaimed)
      : _icon(std::move(icon)), _tidTitle(std::move(tidTitle)), _goalsClaimed(goalsClaimed) {}
  const std::string& Icon() const { return _icon; }
  const ::Tid& TidTitle() const { return _tidTitle; }
  int32_t GetGoalsClaimedNum() const { return _goalsClaimed; }

 private:
  std::string _icon;
  ::Tid _tidTitle;
  int32_t _goalsClaimed = 0;
};
