#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/social/FriendsModel.hpp"

// The save section "friends" of the friends model.
class FriendsModelParser {
 public:
  static constexpr const char* _kCustomFriendsKey = "custom_friends";
  static constexpr const char* _kBlockedUsersKey = "blocked_users";
  static constexpr const char* _kMatchHistoryKey = "match_history";
  static constexpr const char* _kImportedInvitedKey = "imported_invited";
  static constexpr const char* _kRecordedFriendsKey = "recorded_friends";
  static constexpr const char* DuplicatedFriendText = "Error: Duplicated friend id: ";
  static constexpr const char* DuplicatedBlockedText = "Error: Duplicated blocked user id: ";
  static constexpr const char* DuplicatedHistoryText = "Error: Duplicated FriendMatchHistory user id: ";
  static constexpr const char* DuplicatedRecordedText = "Error: Duplicated recorded friend id: ";

  // Every key is optional; wrong kinds read as empty or 0 and repeated ids are logged and dropped,
  // the first one kept. Anything that is not a dictionary reads as an empty model.
  static FriendsModel Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  // The five keys in their order; the two counts of a score as decimal text, wins first.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const FriendsModel& friendsData);
};
