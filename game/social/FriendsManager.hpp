#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/model/PlayerSectionStorage.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/core/Object.hpp"

// A friend's duels against the player.
struct FriendMatchHistory {
  int32_t Wins = 0;
  int32_t Losses = 0;
};

// The player's friends, as far as the save goes: the "friends" section kept as read. The friends
// themselves are those added in this run (no social network is connected yet).
class FriendsManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* StorageKey = "friends";
  FriendsManager() : PlayerSectionStorage(StorageKey) {}

  bool HasFriends() const { return !_friends.empty(); }
  // None when that user is no friend.
  std::shared_ptr<SocialData> GetFriend(const std::string& id) const {
    auto it = _friends.find(id);
    return it == _friends.end() ? nullptr : it->second;
  }
  // Created empty when missing.
  FriendMatchHistory& GetMatchHistory(const std::string& id) { return _history[id]; }
  void AddWin(const std::string& id) { ++GetMatchHistory(id).Wins; }
  void AddLoss(const std::string& id) { ++GetMatchHistory(id).Losses; }
  void AddNewCustomFriend(const std::shared_ptr<SocialData>& data) {
    if (data && !data->ID.empty()) _friends[data->ID] = data;
  }
  const std::map<std::string, std::shared_ptr<SocialData>>& Friends() const { return _friends; }
  // The last online status received; false when none came.
  bool IsFriendOnline(const std::string& id) const {
    auto it = _online.find(id);
    return it != _online.end() && it->second;
  }
  void SetFriendOnline(const std::string& id, bool online) { _online[id] = online; }
  // No social network is connected: every friend was added in the game.
  bool IsFacebookFriend(const std::string&) const { return false; }
  // The analytics' name of the friend's kind: "custom" for one added in the game, "none" for a stranger.
  std::string GetFriendTrackingType(const std::string& id) const { return GetFriend(id) ? "custom" : "none"; }

 private:
  std::map<std::string, std::shared_ptr<SocialData>> _friends;
  std::map<std::string, bool> _online;
  std::map<std::string, FriendMatchHistory> _history;
};
