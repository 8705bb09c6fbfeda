#pragma once
#include <cstdint>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;

// One milestone: what it gives once the player has brought in enough players.
class InviteReward : public Engyn::Object {
 public:
  InviteReward() = default;
  InviteReward(int32_t inviteAmount, ResourcePool reward)
      : Reward(std::move(reward)), _inviteAmount(inviteAmount) {}

  int32_t InviteAmount() const { return _inviteAmount; }

  ResourcePool Reward;

 private:
  int32_t _inviteAmount = 0;
};

// The rewards for inviting friends: the global "invite_friends_milestones".
class InviteRewardConfig : public Engyn::Object {
 public:
  // Reads the globals of the configuration.
  explicit InviteRewardConfig(const ConfigModel& config);

  // As configured; an empty value when missing.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Milestones() const {
    return _milestones;
  }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _milestones;
};
