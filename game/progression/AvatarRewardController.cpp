#include "game/progression/AvatarRewardController.hpp"

#include "game/model/AvatarsModelCollection.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"

std::shared_ptr<AvatarModel> AvatarRewardController::GetUnlockedAvatar(int32_t levelCompleted) const {
  // No level below 1 is ever completed: avatars of unlock level 1 or less are there from the start.
  if (!_avatarsModelCollection || levelCompleted < 1) return nullptr;
  const bool perks = _subscriptions && _subscriptions->IsEnabled();
  // 64 bits: the last level's successor stays a plain comparison.
  const int64_t unlocked = int64_t{levelCompleted} + 1;
  for (const auto& [id, avatar] : _avatarsModelCollection->AvatarsCollection()) {
    if (!avatar || avatar->UnlockLevel != unlocked) continue;
    if (avatar->UnlockBySubscription && !perks) continue;
    return avatar;
  }
  return nullptr;
}
