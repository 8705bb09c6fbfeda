#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/PlayerSectionStorage.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class GameConnectionManager;

// A friend's duels against the player.
struct FriendMatchHistory {
  int32_t Wins = 0;
  int32_t Losses = 0;
};

// The player's friends, as far as the save goes: the "friends" section kept as read, with its
// block list ("blocked_users") kept up to date. The friends themselves are those added in this
// run (no social network is connected yet). Block, unblock and the online statuses go over the
// realtime connection.
class FriendsManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* StorageKey = "friends";
  static constexpr const char* BlockedUsersKey = "blocked_users";
  static constexpr const char* StatusProcedure = "friendly_match.online_status";
  static constexpr const char* BlockProcedure = "pvp.block_user";
  static constexpr const char* UnblockProcedure = "pvp.unblock_user";
  static constexpr const char* DuplicatedBlockedText = "Error: Duplicated blocked user id: ";

  FriendsManager();
  ~FriendsManager() override;

  // The connection to use; when none is given the running system's is taken at first use.
  void SetConnection(std::shared_ptr<GameConnectionManager> connection) {
    _connection = std::move(connection);
  }

  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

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
  // A blocked player is not added.
  void AddNewCustomFriend(const std::shared_ptr<SocialData>& data);
  void RemoveCustomFriend(const SocialData& data);
  const std::map<std::string, std::shared_ptr<SocialData>>& Friends() const { return _friends; }
  // The last online status received; false when none came.
  bool IsFriendOnline(const std::string& id) const {
    auto it = _online.find(id);
    return it != _online.end() && it->second;
  }
  void SetFriendOnline(const std::string& id, bool online) { _online[id] = online; }
  // No social network is connected: every friend was added in the game.
  virtual bool IsFacebookFriend(const std::string&) const { return false; }
  // The analytics' name of the friend's kind: "custom" for one added in the game, "none" for a stranger.
  std::string GetFriendTrackingType(const std::string& id) const { return GetFriend(id) ? "custom" : "none"; }

  // Clears the statuses and asks the back end for every friend's; `onReady` runs with the answer,
  // or at once without friends or without a connection (asked to connect). A new request
  // replaces the callback of one still waiting.
  void RequestFriendsStatus(std::function<void()> onReady);
  // In the order they were blocked, without repeats.
  const std::vector<std::string>& BlockedUserIds() const { return _blocked; }
  bool IsUserBlocked(const std::string& id) const;
  // Blocks the player (dropping the friend) and tells the back end when connected. Source and
  // match id are the analytics' and kept as the last block.
  void BlockUserId(const std::string& userId, const std::string& source, const std::string& matchId);
  // Unblocks the player and tells the back end, or asks the connection to connect.
  void UnBlockUserId(const std::string& userId);

  Engyn::Event<> OnFacebookFriendsAdded;
  Engyn::Event<> OnFriendListChanged;

 private:
  struct InUse : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d);
    std::shared_ptr<GameConnectionManager> Connection;
  };
  // Connected, or asked to connect and none.
  GameConnectionManager* Connected();
  void SendBlock(const char* procedure, const char* key, const std::string& userId);
  void OnStatusAnswer(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs);

  std::map<std::string, std::shared_ptr<SocialData>> _friends;
  std::map<std::string, bool> _online;
  std::map<std::string, FriendMatchHistory> _history;
  std::vector<std::string> _blocked;
  std::function<void()> _onFriendsStatusReady;
  // Resolved at first use: the manager is made as a player section, before the connection.
  std::shared_ptr<GameConnectionManager> _connection;
  Liveness _life;
};
