#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

// The local player's duel score against one friend.
class FriendMatchHistory {
 public:
  FriendMatchHistory() = default;
  FriendMatchHistory(int32_t wins, int32_t losses) : Wins(wins), Losses(losses) {}
  void AddWin() { ++Wins; }
  void AddLoss() { ++Losses; }

  int32_t Wins = 0;
  int32_t Losses = 0;
};

// What the save keeps of the friends: those added by id, the block list, the duel scores, whether
// the invited players were imported, and every friend already counted for the achievement. Ids
// are the back end's user ids as decimal text; the two id lists hold no id twice.
class FriendsModel {
 public:
  std::map<std::string, FriendMatchHistory> FriendsMatchHistory;

  std::vector<std::string>& CustomFriendIds() { return _customFriendIds; }
  const std::vector<std::string>& CustomFriendIds() const { return _customFriendIds; }
  std::vector<std::string>& BlockedUserIds() { return _blockedUserIds; }
  const std::vector<std::string>& BlockedUserIds() const { return _blockedUserIds; }
  bool ImportedInvited() const { return _importedInvited; }
  void SetImportedInvited(bool imported) { _importedInvited = imported; }
  // In the order they were first counted; it only grows.
  const std::vector<std::string>& RecordedFriendIds() const { return _recordedFriendIds; }
  bool IsRecorded(const std::string& id) const { return _recorded.count(id) > 0; }
  // False when it was already there.
  bool Record(const std::string& id) {
    if (!_recorded.insert(id).second) return false;
    _recordedFriendIds.push_back(id);
    return true;
  }

  bool IsUserBlocked(const std::string& userId) const { return Contains(_blockedUserIds, userId); }
  bool IsCustomFriend(const std::string& userId) const { return Contains(_customFriendIds, userId); }

  static bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

 private:
  std::vector<std::string> _customFriendIds;
  std::vector<std::string> _blockedUserIds;
  bool _importedInvited = false;
  std::vector<std::string> _recordedFriendIds;
  std::unordered_set<std::string> _recorded;
};
