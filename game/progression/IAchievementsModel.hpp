#pragma once

// The achievements of the player, as their list screen shows them.
class IAchievementsModel {
 public:
  virtual ~IAchievementsModel() = default;
  // Prepares the achievements.
  virtual void Init() = 0;
};
