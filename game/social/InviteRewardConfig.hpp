#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;

// One milestone: what it gives once the player has brought in enough players.
class InviteReward : public Engyn::Object {
 public:
  InviteReward() = default;
  InviteReward(int32_t inviteAmount, ResourcePool reward)
      : Reward(std::move(reward)), _inviteAmount(inviteAmount) {}
  // {"amount": invites needed, "reward": {resource name: amount}}; missing or malformed values
  // read as 0 and an empty reward.
  explicit InviteReward(const Lanternfold::Attributes::AttrDic& data);

  int32_t InviteAmount() const { return _inviteAmount; }

  ResourcePool Reward;

 private:
  int32_t _inviteAmount = 0;
};

// The milestones for inviting friends, the global "invite_friends_milestones", sorted by the
// invites they need. Built again at every configuration parse.
class InviteRewardConfig : public Engyn::Object {
 public:
  static constexpr const char* MilestonesGlobal = "invite_friends_milestones";
  static constexpr const char* NoAdsReplacementGlobal = "invite_friends_no_ads_replacement";

  // Reads both globals of the configuration now.
  explicit InviteRewardConfig(const ConfigModel& config);

  const std::vector<std::shared_ptr<InviteReward>>& InviteMilestoneRewards() const { return _milestones; }
  // The invites the last milestone needs; 0 without milestones.
  int32_t MaxMilestone() const { return _milestones.empty() ? 0 : _milestones.back()->InviteAmount(); }
  // Every milestone that gives no-ads gives the replacement pool instead, whatever else it held (a
  // player who owns no-ads already). Until the next parse.
  void RemoveNoAdsReward();

 private:
  std::vector<std::shared_ptr<InviteReward>> _milestones;
  ResourcePool _noAdsReplacement;
};
