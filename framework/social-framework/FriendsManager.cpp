/*
 * Keeps the friends list and the sent and received invitation lists in step with the server.
 * OnProcessServices rebuilds all three lists and sets the login flag; after that, successful
 * replies and pushed notifications edit them one player at a time. Apart from Login, the calls
 * first check that flag, then build their arguments and go through Send, which hands an error to
 * the callback and a good reply to the method's own handler. Init needs Connection to be set
 * beforehand, and Dispose ends the subscriptions and empties the lists.
 */
#include "framework/social-framework/FriendsManager.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using D = SocialDictionary;

namespace {
// ListUsers and InvitePlayer dereference the value at once, so a null reply becomes an empty
// dictionary.
AttrPtr<AttrDic> Result(const AttrPtr<AttrDic>& reply) {
  return reply ? D::Dic(*reply, "result") : MakeAttr<AttrDic>();
}
}  // namespace

// SetOnline multiplies this clock by TicksPerSecond, so a replacement has to return whole seconds
// too.
FriendsManager::FriendsManager() : Now([] { return Utils::TimeUtils::Timestamp(); }) {}

void FriendsManager::Init() {
  if (!Connection) return;
  // Both handlers capture a bare `this`, so they rely on the subscriptions held in members, which
  // Dispose resets.
  _notificationSubscription = Connection->OnNotificationReceived().Subscribe(
      [this](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& data) {
        OnNotificationReceived(type, topic, data);
      });
  _servicesSubscription = Connection->OnProcessServices().Subscribe(
      [this](const AttrPtr<AttrDic>& services) { OnProcessServices(services); });
}

void FriendsManager::Dispose() {
  // Unsubscribing comes first, so that services arriving later can't refill the lists and set the
  // login flag again.
  _notificationSubscription.Reset();
  _servicesSubscription.Reset();
  Clear();
}

// Leaves the subscriptions alone, so the next join can fill the lists again. No event is raised
// for the players dropped.
void FriendsManager::Clear() {
  _isLoggedIn = false;
  _friends.List().clear();
  _requestsSent.List().clear();
  _requestsReceived.List().clear();
}

std::shared_ptr<SocialPlayer> FriendsManager::GetLocalPlayer() const {
  return Social ? Social->LocalPlayer() : nullptr;
}

// The first match wins: a uid found both among the friends and in the sent invitations counts as
// Friends. The answer comes from the local lists alone, without asking the server.
FriendsManager::PlayerFriendshipStatus FriendsManager::GetFriendshipStatus(
    const std::string& playerUid) const {
  if (std::shared_ptr<SocialPlayer> local = GetLocalPlayer(); local && local->Uid() == playerUid)
    return PlayerFriendshipStatus::Myself;
  if (_friends.Has(playerUid)) return PlayerFriendshipStatus::Friends;
  if (_requestsSent.Has(playerUid)) return PlayerFriendshipStatus::FriendshipRequestSent;
  if (_requestsReceived.Has(playerUid)) return PlayerFriendshipStatus::FriendshipRequestReceived;
  return PlayerFriendshipStatus::UnknownPlayer;
}

// The callback runs before the refusing method returns its null request, so a caller must be ready
// for an answer during the call itself.
void FriendsManager::Refuse(const std::string& text, const Callback& callback) {
  Base::Log::e(text);
  if (callback) callback(Error(text));
}

// All arguments travel by name and the positional list stays empty. A reply leads to either
// `callback` with the error or `onSuccess`, not both, so each `onSuccess` handler has to report
// success to the callback itself.
FriendsManager::Request FriendsManager::Send(std::string_view procedure, const AttrPtr<AttrDic>& kwargs,
                                             Callback callback, Reply onSuccess) {
  if (!Connection) return nullptr;
  return Connection->Call(
      std::string(procedure), MakeAttr<AttrList>(), kwargs,
      [guard = _life.Guard(), callback = std::move(callback), onSuccess = std::move(onSuccess)](
          const std::optional<Error>& error, const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& reply) {
        // The success handlers use the manager's members, so nothing may run once it is gone; the
        // caller's callback is skipped as well.
        if (!guard) return;
        if (!Error::IsNullOrEmpty(error)) {
          if (callback) callback(error);
          return;
        }
        // `onSuccess` is called without a test, so it must not be empty.
        onSuccess(reply ? reply : MakeAttr<AttrDic>());
      });
}

std::shared_ptr<SocialPlayer> FriendsManager::CreatePlayer(const AttrDic& dic) const {
  if (!Social || !Social->PlayerFactory()) return nullptr;
  return Social->PlayerFactory()->CreateSocialPlayer(dic);
}

// Appends in the order of `list` without clearing `into` or looking for duplicates. Entries that
// yield no dictionary or no player are skipped, so fewer players than entries may be added.
void FriendsManager::ReadPlayers(const AttrList& list, SocialPlayerList& into) const {
  for (const auto& entry : list)
    if (AttrPtr<AttrDic> dic = D::Entry(entry, ServicesKey))
      if (std::shared_ptr<SocialPlayer> player = CreatePlayer(*dic)) into.List().push_back(std::move(player));
}

std::shared_ptr<SocialPlayerList> FriendsManager::CreateUsersData(const AttrList& list) const {
  auto players = std::make_shared<SocialPlayerList>();
  ReadPlayers(list, *players);
  return players;
}

void FriendsManager::Login(Callback callback) {
  // Already logged in means success without a request; an empty Error is how success is reported
  // to callbacks here.
  if (_isLoggedIn) {
    if (callback) callback(Error());
    return;
  }
  auto kwargs = MakeAttr<AttrDic>();
  // The id comes from the connection, not the local player, so this request can be built before a
  // local player is set.
  kwargs->SetValue("user_id", std::to_string(Connection ? Connection->UserId() : 0));
  Send("friends.login", kwargs, callback, [this, callback](const AttrPtr<AttrDic>& reply) {
    // OnProcessServices returns nothing, so the flag it leaves behind is the result: a reply whose
    // result lacks the "friends" key leaves it false and the callback gets LoginFailedText.
    OnProcessServices(Result(reply));
    if (callback) callback(_isLoggedIn ? Error() : Error(std::string(LoginFailedText)));
  });
}

FriendsManager::Request FriendsManager::ListUsers(const std::string& query, const AttrPtr<AttrDic>& data,
                                                  UsersCallback callback) {
  // Adapts the two-argument callback to the one-argument form that Refuse and Send take; on an
  // error the players are null.
  auto onError = [callback](const std::optional<Error>& error) {
    if (callback) callback(error, nullptr);
  };
  if (!_isLoggedIn) {
    Refuse("[FriendsManager] Trying to request users list: " + query + " when not connected", onError);
    return nullptr;
  }
  std::shared_ptr<SocialPlayer> local = GetLocalPlayer();
  if (!local) {
    onError(Error(std::string(LocalPlayerNotSetText)));
    return nullptr;
  }
  // Works on a clone so that setting "user_id" doesn't alter the caller's dictionary. It is set
  // last and so replaces a "user_id" the caller supplied.
  AttrPtr<AttrDic> kwargs = data ? data->Clone()->AsDic() : MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", local->Uid());
  return Send(query, kwargs, onError, [this, callback](const AttrPtr<AttrDic>& reply) {
    // The players go into a new list; the stored friends change only if the callback merges them,
    // as UpdateFriendsInfo does.
    std::shared_ptr<SocialPlayerList> players = CreateUsersData(*D::List(*Result(reply), "friends"));
    if (callback) callback(Error(), players);
  });
}

// Only players who are already friends are taken over. With friends A, B, C and an answer of C, A,
// X the list ends as B, C, A: B is untouched and X is ignored. `players` must be a different list
// from `_friends`, which is changed during the loop.
void FriendsManager::UpdateFriends(const SocialPlayerList& players) {
  for (const std::shared_ptr<SocialPlayer>& player : players.List())
    if (RemoveAll(_friends, player->Uid())) _friends.List().push_back(player);
}

FriendsManager::Request FriendsManager::UpdateFriendsInfo(Callback callback) {
  if (!_isLoggedIn) {
    Refuse(NotConnectedUpdateText, callback);
    return nullptr;
  }
  // This handler calls UpdateFriends on `this`, so it carries its own guard.
  return ListUsers(std::string(ListProcedure), nullptr,
                   [this, guard = _life.Guard(), callback](const std::optional<Error>& error,
                                                           const std::shared_ptr<SocialPlayerList>& players) {
                     if (!guard) return;
                     // After an error the known friends stay as they were, and the callback still
                     // receives the error.
                     if (Error::IsNullOrEmpty(error) && players) UpdateFriends(*players);
                     if (callback) callback(error);
                   });
}

// When this returns null the callback has already been answered, so callers just return and must
// not answer again. The key varies by procedure: "player_id" for invitations, "friend_id" for
// removing a friend.
AttrPtr<AttrDic> FriendsManager::PlayerKwargs(std::string_view key, const std::string& uid,
                                              const Callback& callback) const {
  std::shared_ptr<SocialPlayer> local = GetLocalPlayer();
  if (!local) {
    if (callback) callback(Error(std::string(LocalPlayerNotSetText)));
    return nullptr;
  }
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("user_id", local->Uid());
  kwargs->SetValue(key, uid);
  return kwargs;
}

FriendsManager::Request FriendsManager::InvitePlayer(const std::string& invitedPlayerUid, Callback callback) {
  if (!_isLoggedIn) {
    Refuse(NotLoggedInInviteText, callback);
    return nullptr;
  }
  std::shared_ptr<SocialPlayer> local = GetLocalPlayer();
  // The order matters: a local player can only come from a non-null Social, so testing `local`
  // first makes it valid to use Social next.
  if (!local || !Social->PlayerFactory()) {
    if (callback) callback(Error(std::string(LocalPlayerNotSetText)));
    return nullptr;
  }
  // Sends the whole serialized local player, where the other invitation calls send just the two
  // ids from PlayerKwargs.
  AttrPtr<AttrDic> kwargs = Social->PlayerFactory()->SerializeSocialPlayer(*local);
  kwargs->SetValue("player_id", invitedPlayerUid);
  return Send("friends.invite.send", kwargs, callback, [this, callback](const AttrPtr<AttrDic>& reply) {
    // Only the uid is known when inviting, so the player to list is built from the reply. If none
    // can be built the list stays unchanged, and the callback still gets success.
    if (std::shared_ptr<SocialPlayer> player = CreatePlayer(*Result(reply)))
      _requestsSent.List().push_back(std::move(player));
    if (callback) callback(Error());
  });
}

FriendsManager::Request FriendsManager::CancelInvitation(const std::string& playerUid, Callback callback) {
  if (!_isLoggedIn) {
    Refuse(NotLoggedInCancelText, callback);
    return nullptr;
  }
  AttrPtr<AttrDic> kwargs = PlayerKwargs("player_id", playerUid, callback);
  if (!kwargs) return nullptr;
  return Send("friends.invite.cancel", kwargs, callback,
              [this, playerUid, callback](const AttrPtr<AttrDic>&) {
                // The list changes only once the server has agreed, so a failed call leaves the
                // invitation in place.
                RemoveAll(_requestsSent, playerUid);
                if (callback) callback(Error());
              });
}

FriendsManager::Request FriendsManager::AcceptInvitation(const std::string& playerUid, Callback callback) {
  if (!_isLoggedIn) {
    Refuse(NotLoggedInAcceptText, callback);
    return nullptr;
  }
  AttrPtr<AttrDic> kwargs = PlayerKwargs("player_id", playerUid, callback);
  if (!kwargs) return nullptr;
  return Send("friends.invite.accept", kwargs, callback,
              [this, playerUid, callback](const AttrPtr<AttrDic>&) {
                // The player may have left the received list while the call was running; then
                // nothing moves. The online state is left as it is, unlike for push 121.
                MoveToFriends(playerUid, _requestsReceived, false);
                if (callback) callback(Error());
              });
}

FriendsManager::Request FriendsManager::DeclineInvitation(const std::string& playerUid, Callback callback) {
  if (!_isLoggedIn) {
    Refuse(NotLoggedInDeclineText, callback);
    return nullptr;
  }
  AttrPtr<AttrDic> kwargs = PlayerKwargs("player_id", playerUid, callback);
  if (!kwargs) return nullptr;
  return Send("friends.invite.decline", kwargs, callback,
              [this, playerUid, callback](const AttrPtr<AttrDic>&) {
                // The counterpart of CancelInvitation, working on the received list instead of the
                // sent one.
                RemoveAll(_requestsReceived, playerUid);
                if (callback) callback(Error());
              });
}

FriendsManager::Request FriendsManager::DeleteFriend(const std::string& playerUid, Callback callback) {
  if (!_isLoggedIn) {
    Refuse(NotLoggedInDeleteText, callback);
    return nullptr;
  }
  AttrPtr<AttrDic> kwargs = PlayerKwargs("friend_id", playerUid, callback);
  if (!kwargs) return nullptr;
  return Send("friends.remove", kwargs, callback, [this, playerUid, callback](const AttrPtr<AttrDic>&) {
    // Like the other calls, this raises no friends event; the caller learns the outcome through
    // its callback.
    RemoveAll(_friends, playerUid);
    if (callback) callback(Error());
  });
}

// Removes duplicates of the uid as well, which ReadPlayers doesn't filter out. The result lets
// callers act only on a real change.
bool FriendsManager::RemoveAll(SocialPlayerList& list, const std::string& uid) {
  return std::erase_if(list.List(), [&](const std::shared_ptr<SocialPlayer>& p) { return p->Uid() == uid; }) >
         0;
}

bool FriendsManager::MoveToFriends(const std::string& uid, const SocialPlayerList& from, bool markOnline) {
  // Holds the player before the removals, because `from` is itself one of the lists being erased
  // from.
  std::shared_ptr<SocialPlayer> player = from.Get(uid);
  if (!player) return false;
  RemoveAll(_requestsSent, uid);
  RemoveAll(_requestsReceived, uid);
  if (markOnline)
    if (auto status = player->GetComponent<SocialPlayer::OnlineStatus>()) status->Online = true;
  _friends.List().push_back(std::move(player));
  return true;
}

void FriendsManager::SetOnline(const std::string& uid, bool online) {
  // A snapshot: a listener may change the friends.
  const std::vector<std::shared_ptr<SocialPlayer>> friends = _friends.List();
  for (const std::shared_ptr<SocialPlayer>& player : friends) {
    if (player->Uid() != uid) continue;
    auto status = player->GetComponent<SocialPlayer::OnlineStatus>();
    // A friend without this component is passed over and raises no event.
    if (!status) continue;
    status->Online = online;
    // Going online resets the time to a zero span, and going offline stamps the current time,
    // scaled from seconds to ticks. Both fields are set before the event, so listeners see the new
    // state.
    status->LastOnlineTs =
        online ? Utils::TimeSpan() : Utils::TimeSpan::FromTicks(Now() * Utils::TimeSpan::TicksPerSecond);
    _friendOnlineEvent.Raise(online ? FriendOnlineStatus::Connected : FriendOnlineStatus::Disconnected,
                             player);
  }
}

void FriendsManager::OnNotificationReceived(int32_t type, const std::string&, const AttrPtr<AttrDic>& data) {
  // Until services have been read there are no lists to apply a push to.
  if (!_isLoggedIn) return;
  // Listeners receive this payload, so they get an empty dictionary where the push had no data.
  const AttrPtr<AttrDic> payload = data ? data : MakeAttr<AttrDic>();
  const std::string uid = D::Text(*payload, SocialPlayer::OnlineStatus::UserIdKey);
  switch (type) {
    case 120:
      // A new invitation carries a whole player under "user", as the sender may be unknown here;
      // the other pushes need just the uid.
      if (std::shared_ptr<SocialPlayer> player = CreatePlayer(*D::Dic(*payload, "user"))) {
        _requestsReceived.List().push_back(std::move(player));
        _friendsEvent.Raise(FriendsAction::OnFriendInviteReceived, payload);
      }
      return;
    case 121:
      // Pushes 121 to 124 raise their event only if the uid was in the list concerned, so a second
      // 122 for the same uid is silent. An accepted invitation also marks the new friend online.
      if (MoveToFriends(uid, _requestsSent, true))
        _friendsEvent.Raise(FriendsAction::OnFriendAcceptedYourInvitation, payload);
      return;
    case 122:
      if (RemoveAll(_requestsSent, uid))
        _friendsEvent.Raise(FriendsAction::OnFriendDeclinedYourInvitation, payload);
      return;
    case 123:
      if (RemoveAll(_requestsReceived, uid))
        _friendsEvent.Raise(FriendsAction::OnFriendCancelledHisInvitation, payload);
      return;
    case 124:
      if (RemoveAll(_friends, uid)) _friendsEvent.Raise(FriendsAction::OnRemovedByFriend, payload);
      return;
    case 160:
      return SetOnline(uid, true);
    case 161:
      return SetOnline(uid, false);
    default:
      return;
  }
}

void FriendsManager::OnProcessServices(const AttrPtr<AttrDic>& services) {
  // ReadPlayers appends, so the lists must be emptied first. It also means that services without
  // the "friends" key leave the manager logged out.
  Clear();
  if (!services || !services->ContainsKey(ServicesKey)) return;
  const AttrPtr<AttrDic> friends = D::Dic(*services, ServicesKey);
  const AttrPtr<AttrDic> invites = D::Dic(*friends, "invites");
  ReadPlayers(*D::List(*friends, "current"), _friends);
  ReadPlayers(*D::List(*invites, "pending_sent"), _requestsSent);
  ReadPlayers(*D::List(*invites, "pending_received"), _requestsReceived);
  // Set even when all three lists are empty: the presence of the key decides, not its contents.
  _isLoggedIn = true;
}

}  // namespace Lanternfold::Social
