#pragma once
#include <memory>

class PlayerAchievementsModel;
class PlayerStatistics;
class ResourcePool;

// What the achievements read of the player.
class IPlayerAchievementsProvider {
 public:
  virtual ~IPlayerAchievementsProvider() = default;
  // The registered "achievements" section; none when the feature registered none.
  virtual PlayerAchievementsModel* AchievementsModel() const = 0;
  virtual ResourcePool& Resources() = 0;
  virtual const std::shared_ptr<::PlayerStatistics>& GetPlayerStatistics() const = 0;
};
