#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/social-framework/ISocialManager.hpp"
#include "framework/social-framework/SocialPlayerList.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// The social framework's friends over the realtime connection: current friends and the friend
// invitations sent and received, from each join's services (or "friends.login"), the calls, and
// the pushes 120 to 124, 160 and 161 while logged in.
class FriendsManager : public Engyn::Object, public Engyn::IDisposable {
 public:
  enum class FriendsAction : int32_t {
    OnFriendInviteReceived = 0,
    OnFriendAcceptedYourInvitation = 1,
    OnFriendDeclinedYourInvitation = 2,
    OnFriendCancelledHisInvitation = 3,
    OnRemovedByFriend = 4,
  };
  enum class FriendOnlineStatus : int32_t { Connected = 0, Disconnected = 1 };
  enum class PlayerFriendshipStatus : int32_t {
    Myself = 0,
    UnknownPlayer = 1,
    FriendshipRequestSent = 2,
    FriendshipRequestReceived = 3,
    Friends = 4,
  };

  static constexpr std::string_view ServicesKey = "friends";
  static constexpr std::string_view ListProcedure = "friends.list";
  static constexpr const char* LoginFailedText = "[FriendsManager] Failed to process services while Login";
  static constexpr const char* NotConnectedUpdateText =
      "[FriendsManager] Trying to update friends info when not connected";
  static constexpr const char* NotLoggedInInviteText = "[FriendsManager] Trying to invite when not logged in";
  static constexpr const char* NotLoggedInCancelText =
      "[FriendsManager] Trying to cancel an invitation when not logged in";
  static constexpr const char* NotLoggedInAcceptText =
      "[FriendsManager] Trying to accept an invitation when not logged in";
  static constexpr const char* NotLoggedInDeclineText =
      "[FriendsManager] Trying to decline an invitation when not logged in";
  static constexpr const char* NotLoggedInDeleteText =
      "[FriendsManager] Trying to delete a friend when not logged in";
  static constexpr const char* LocalPlayerNotSetText = "Local player not set";

  using Callback = std::function<void(const std::optional<Base::Error>&)>;
  using UsersCallback =
      std::function<void(const std::optional<Base::Error>&, std::shared_ptr<SocialPlayerList>)>;
  using Request = std::shared_ptr<WAMP::Caller::CallRequest>;
  using FriendsEventDelegate = Engyn::Event<FriendsAction, const Attributes::AttrPtr<Attributes::AttrDic>&>;
  using FriendOnlineEventDelegate = Engyn::Event<FriendOnlineStatus, const std::shared_ptr<SocialPlayer>&>;

  static void DescribeDependencies(Dependency::InjectionDescriptor<FriendsManager>& d) {
    d.Field(&FriendsManager::Connection, Dependency::RequiredDependency());
    d.Field(&FriendsManager::Social, Dependency::RequiredDependency());
    d.Initializer(&FriendsManager::Init);
  }

  std::shared_ptr<Connection::IConnectionManager> Connection;
  std::shared_ptr<ISocialManager> Social;
  // Server-adjusted Unix seconds; replaced by tests.
  std::function<int64_t()> Now;

  FriendsManager();

  FriendsEventDelegate& FriendsEvent() { return _friendsEvent; }
  FriendOnlineEventDelegate& FriendOnlineEvent() { return _friendOnlineEvent; }
  bool IsLoggedIn() const { return _isLoggedIn; }

  void Init();
  void Dispose() override;
  void Clear();

  const IReadOnlySocialPlayerCollection& GetCurrentFriends() const { return _friends; }
  const IReadOnlySocialPlayerCollection& GetSentRequests() const { return _requestsSent; }
  const IReadOnlySocialPlayerCollection& GetReceivedRequests() const { return _requestsReceived; }
  std::shared_ptr<SocialPlayer> GetLocalPlayer() const;
  PlayerFriendshipStatus GetFriendshipStatus(const std::string& playerUid) const;

  void Login(Callback callback);
  // Calls `query` with `data` (a new object when none) and "user_id" set to the local player's id.
  Request ListUsers(const std::string& query, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                    UsersCallback callback);
  // Friends found in the answer are replaced and moved to the end, in the answer's order.
  Request UpdateFriendsInfo(Callback callback);
  Request InvitePlayer(const std::string& invitedPlayerUid, Callback callback);
  Request CancelInvitation(const std::string& playerUid, Callback callback);
  Request AcceptInvitation(const std::string& playerUid, Callback callback);
  Request DeclineInvitation(const std::string& playerUid, Callback callback);
  Request DeleteFriend(const std::string& playerUid, Callback callback);

  void OnNotificationReceived(int32_t type, const std::string& topicType,
                              const Attributes::AttrPtr<Attributes::AttrDic>& data);
  void OnProcessServices(const Attributes::AttrPtr<Attributes::AttrDic>& services);

 private:
  using Reply = std::function<void(const Attributes::AttrPtr<Attributes::AttrDic>&)>;
  // The refusal of a call that cannot be made: logged, and handed to the callback.
  static void Refuse(const std::string& text, const Callback& callback);
  Request Send(std::string_view procedure, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
               Callback callback, Reply onSuccess);
  // "user_id" (the local id) and `key` = uid; null with the callback answered when there is no
  // local player.
  Attributes::AttrPtr<Attributes::AttrDic> PlayerKwargs(std::string_view key, const std::string& uid,
                                                        const Callback& callback) const;
  std::shared_ptr<SocialPlayerList> CreateUsersData(const Attributes::AttrList& list) const;
  std::shared_ptr<SocialPlayer> CreatePlayer(const Attributes::AttrDic& dic) const;
  void ReadPlayers(const Attributes::AttrList& list, SocialPlayerList& into) const;
  void UpdateFriends(const SocialPlayerList& players);
  // Every player of that id; true when one was there.
  static bool RemoveAll(SocialPlayerList& list, const std::string& uid);
  // The player of `from` joins the friends and leaves both invitation lists; false when absent.
  bool MoveToFriends(const std::string& uid, const SocialPlayerList& from, bool markOnline);
  void SetOnline(const std::string& uid, bool online);

  FriendsEventDelegate _friendsEvent;
  FriendOnlineEventDelegate _friendOnlineEvent;
  bool _isLoggedIn = false;
  SocialPlayerList _friends;
  SocialPlayerList _requestsSent;
  SocialPlayerList _requestsReceived;
  Engyn::Subscription _notificationSubscription;
  Engyn::Subscription _servicesSubscription;
  // Reply handlers of a manager that is gone are skipped.
  Liveness _life;
};

}  // namespace Lanternfold::Social
