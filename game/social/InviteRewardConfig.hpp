#pragma once
#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;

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
