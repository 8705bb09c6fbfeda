#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourceAchievementModel.hpp"

// The thresholds of each resource type, by ascending amount.
class ResourceAchievementModelCollection : public Engyn::Object {
 public:
  using Models = std::vector<std::shared_ptr<ResourceAchievementModel>>;

  // Reads "resource_achievements" of the section; entries of no known resource are dropped.
  explicit ResourceAchievementModelCollection(const Lanternfold::Attributes::AttrDic& rawData);

  // The next threshold above `value`; none when every threshold is reached.
  std::shared_ptr<ResourceAchievementModel> GetModelForType(QPResourcesUtils::ResourceType type,
                                                            int64_t value) const;
  // The last threshold reached (the highest one once every threshold is reached); none below the first.
  std::shared_ptr<ResourceAchievementModel> GetLastCompletedAchievementModelForType(
      QPResourcesUtils::ResourceType type, int64_t value) const;
  const std::map<QPResourcesUtils::ResourceType, Models>& Achievements() const { return _achievements; }

 private:
  const Models* Find(QPResourcesUtils::ResourceType type) const;
  std::map<QPResourcesUtils::ResourceType, Models> _achievements;
};
