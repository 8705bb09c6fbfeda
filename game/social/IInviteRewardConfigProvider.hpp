#pragma once
#include <memory>

class InviteRewardConfig;

// Where the invite screens find the invite rewards.
class IInviteRewardConfigProvider {
 public:
  virtual ~IInviteRewardConfigProvider() = default;
  virtual const std::shared_ptr<::InviteRewardConfig>& InviteRewardConfig() const = 0;
};
