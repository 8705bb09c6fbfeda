#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "game/social/InviteHistoryModel.hpp"

// The "invited_players" section: {"invited_players": [{"player_id", "payload": the invite message's
// stored form}], "referrer_id", "last_reward_milestone"}.
class InviteHistoryModelParser {
 public:
  static constexpr const char* _kInvitedPlayersListKey = "invited_players";
  static constexpr const char* _kReferrerIdKey = "referrer_id";
  static constexpr const char* _kPlayerIdKey = "player_id";
  static constexpr const char* _kPayloadKey = "payload";
  static constexpr const char* _kLastRewardKey = "last_reward_milestone";
  static constexpr const char* DuplicatedPlayerIdText = "Error: Duplicated invited player id: ";

  // Never fails: anything malformed reads as empty or 0, a repeated player id keeps the first
  // (logged).
  static std::shared_ptr<InviteHistoryModel> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const InviteHistoryModel& inviteHistoryData);
};
