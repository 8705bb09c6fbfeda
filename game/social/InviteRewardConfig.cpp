#include "game/social/InviteRewardConfig.hpp"

#include "game/model/ConfigModel.hpp"

InviteRewardConfig::InviteRewardConfig(const ConfigModel& config)
    : _milestones(config.GetGlobal("invite_friends_milestones")) {}
