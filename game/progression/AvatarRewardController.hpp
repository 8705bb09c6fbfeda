#pragma once
#include <cstdint>
#include <memory>

#include "game/modes/IReturnToMapChecker.hpp"
#include "platform/engyn/core/Object.hpp"

class AvatarModel;
class AvatarsModelCollection;
class SubscriptionsFeatureStatus;

// Wants the player back on the map when completing a level for the first time unlocks an avatar,
// and names that avatar. Keeps no state: every answer comes from the catalogue and the level.
class AvatarRewardController : public Engyn::Object, public IReturnToMapChecker {
 public:
  // Without a catalogue no level unlocks an avatar.
  AvatarRewardController() = default;
  // Without a subscription status the perks count as off.
  explicit AvatarRewardController(std::shared_ptr<AvatarsModelCollection> avatars,
                                  std::shared_ptr<SubscriptionsFeatureStatus> subscriptions = nullptr)
      : _avatarsModelCollection(std::move(avatars)), _subscriptions(std::move(subscriptions)) {}

  // The first avatar, in catalogue order, that completing `levelCompleted` unlocks (its unlock
  // level is the next one; none below level 1). Subscription avatars are left out while the perks are off, as
  // the profile editor's grid leaves them out: announcing one would send the player to a missing cell.
  std::shared_ptr<AvatarModel> GetUnlockedAvatar(int32_t levelCompleted) const;
  bool HasRewardForMap(int32_t levelCompleted, bool firstTime) override {
    return UnlockingAvatar(levelCompleted, firstTime);
  }
  bool UnlockingAvatar(int32_t levelCompleted, bool firstTime) const {
    return firstTime && GetUnlockedAvatar(levelCompleted) != nullptr;
  }

 private:
  std::shared_ptr<AvatarsModelCollection> _avatarsModelCollection;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptions;
};
