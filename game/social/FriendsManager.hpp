#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/connection/WebSocketCallRequest.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/PlayerSectionStorage.hpp"
#include "game/social/FriendsModel.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class GameConnectionManager;
class IFriendsTrackingManager;
class IAchievementsModel;
class IInviteHistoryModelProvider;
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::Network {
class IHttpClient;
class HttpResponse;
}  // namespace Lanternfold::Network
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::AppEvents {
class IAppEvents;
}

// The game's one list of friends: those of the social login (handed in by the social users
// manager) and those added by user id (saved, their data fetched at every load). It also keeps
// the friends' online statuses, the block list (saved, and mirrored on the back end over the
// realtime connection) and the duel scores, all saved in the "friends" section.
class FriendsManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* StorageKey = "friends";
  static constexpr const char* StatusProcedure = "friendly_match.online_status";
  static constexpr const char* BlockProcedure = "pvp.block_user";
  static constexpr const char* UnblockProcedure = "pvp.unblock_user";
  static constexpr const char* BlockedUsersProcedure = "pvp.blocked_users";

  using FriendList = std::vector<std::pair<std::string, std::shared_ptr<SocialData>>>;

  // What the manager uses; members left empty are taken from the services root at first use.
  struct Collaborators : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<Collaborators>& d);
    std::shared_ptr<GameConnectionManager> Connection;
    std::shared_ptr<IFriendsTrackingManager> Tracking;
    std::shared_ptr<IAchievementsModel> Achievements;
    std::shared_ptr<Lanternfold::Base::IPlayerData> PlayerData;
    std::shared_ptr<Lanternfold::Network::IHttpClient> Http;
    std::shared_ptr<Lanternfold::Login::ILoginEndpoint> LoginEndpoint;
    std::shared_ptr<IInviteHistoryModelProvider> InviteHistory;
    std::shared_ptr<Lanternfold::AppEvents::IAppEvents> AppEvents;
  };

  FriendsManager();
  ~FriendsManager() override;

  void SetCollaborators(Collaborators collaborators);
  void SetConnection(std::shared_ptr<GameConnectionManager> connection);

  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;
  const FriendsModel& Model() const { return _friendsModel; }

  // Every current friend, in the order added.
  const FriendList& Friends() const { return _friends; }
  bool HasFriends() const { return !_friends.empty(); }
  // None when that user is no friend.
  std::shared_ptr<SocialData> GetFriend(const std::string& id) const;
  bool IsCustomFriend(const std::string& userId) const { return _friendsModel.IsCustomFriend(userId); }
  virtual bool IsFacebookFriend(const std::string& userId) const {
    return FriendsModel::Contains(_facebookUserIds, userId);
  }
  // "facebook", else "custom", else "no_friend", from the id lists alone.
  std::string GetFriendTrackingType(const std::string& id) const;

  // The social users manager's road.
  void AddFacebookFriend(const std::shared_ptr<SocialData>& data);
  void RemoveAllFacebookFriends();
  void AllFacebookFriendsAdded() { OnFacebookFriendsAdded.Raise(); }

  // The end-of-duel popup's add: refused for the player's own id and a blocked one.
  void AddNewCustomFriend(const std::shared_ptr<SocialData>& data);
  // Saves the id and fetches its data; `callback` (optional) runs after the answer, and never
  // when the id is refused or already a custom friend.
  void AddCustomFriendId(const std::string& friendId, std::function<void()> callback);
  void RemoveCustomFriend(const std::string& userId);
  void RemoveCustomFriend(const SocialData& data) { RemoveCustomFriend(data.ID); }
  // Fetches every custom friend's data; nothing without custom friends.
  void RequestCustomFriendsSocialData();

  // The last online status received; false when none came.
  bool IsFriendOnline(const std::string& id) const;
  void SetFriendOnline(const std::string& id, bool online) { _friendsStatus[id] = online; }
  // Clears the statuses and asks the back end for every friend's; `onReady` runs with the answer,
  // or at once without friends or without a connection (asked to connect). A new request
  // replaces the callback of one still waiting.
  void RequestFriendsStatus(std::function<void()> onReady);

  // In the order they were blocked, without repeats.
  const std::vector<std::string>& BlockedUserIds() const { return _friendsModel.BlockedUserIds(); }
  bool IsUserBlocked(const std::string& id) const { return _friendsModel.IsUserBlocked(id); }
  // Blocks the player (dropping the friend) and tells the back end when connected. Source and
  // match id are the analytics'.
  void BlockUserId(const std::string& userId, const std::string& source, const std::string& matchId);
  // Unblocks the player and tells the back end; offline, at the next connection.
  void UnBlockUserId(const std::string& userId);
  // Asks the back end for its block list and takes the ids it has that are not blocked here; the
  // blocks it lacks are sent again.
  void GetBlockedUsers();
  const std::vector<std::string>& PendingUnblocks() const { return _pendingUnblocks; }

  // Created empty (and saved from then on) when missing.
  FriendMatchHistory& GetMatchHistory(const std::string& id);
  // Counted only against a current friend.
  void AddWin(const std::string& id);
  void AddLoss(const std::string& id);

  // Imports the invited players once, then fetches the custom friends.
  void OnGameLoaded();

  Engyn::Event<> OnFacebookFriendsAdded;
  Engyn::Event<> OnFriendListChanged;

 private:
  class Command final : public WebSocketCallRequest {
   public:
    explicit Command(const char* procedure) : WebSocketCallRequest(procedure) {}
  };

  template <class T>
  static std::shared_ptr<T> Use(const std::shared_ptr<T>& given);
  // Connected, or asked to connect and none.
  GameConnectionManager* Connected();
  void WatchConnection();
  void OnConnected();
  bool AddToFriends(const std::shared_ptr<SocialData>& data);
  void CountNewFriend(const std::string& id, const char* type, const std::string& source);
  void AddCustomFriendData(const std::shared_ptr<SocialData>& data, const std::string& source, bool isNew);
  void SendBlock(const char* procedure, const char* key, const std::string& userId);
  void OnStatusAnswer(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs);
  void OnBlockedUsersAnswer(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs);
  void SendSocialDataRequest(const std::string& ids, const std::string& source, bool isNew,
                             std::function<void()> callback);
  void OnSocialDataAnswer(const Lanternfold::Network::HttpResponse& response, const std::string& source,
                          bool isNew);
  void ImportInvited();

  FriendList _friends;
  std::vector<std::string> _facebookUserIds;
  std::map<std::string, bool> _friendsStatus;
  FriendsModel _friendsModel;
  bool _parsed = false;
  // Unblocks made offline: sent at the next connection, before the block list is reconciled. In
  // memory only: a save format change would be needed to keep them across runs.
  std::vector<std::string> _pendingUnblocks;
  std::function<void()> _onFriendsStatusReady;
  Collaborators _in;
  bool _watchingConnection = false;
  bool _watchingGameLoaded = false;
  Engyn::Subscription _connected;
  Engyn::Action<> _gameLoaded;
  Liveness _life;
};
