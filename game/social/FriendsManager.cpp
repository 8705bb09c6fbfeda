#include "game/social/FriendsManager.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/social/FriendsModelParser.hpp"
#include "game/social/FriendsTrackingManager.hpp"
#include "game/social/IInviteHistoryModelProvider.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/SocialDataUsersRequest.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

constexpr const char* UnparsableIdText = "Friends: not a user id, nothing sent: ";
constexpr int32_t kGameLoadedPriority = 0;

// The back end's user ids are decimal 64-bit numbers; anything else is not sent.
std::optional<int64_t> ParseId(const std::string& id) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (ec != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
  return value;
}

void AppendOnce(std::vector<std::string>& ids, const std::string& id) {
  if (!FriendsModel::Contains(ids, id)) ids.push_back(id);
}

bool Erase(std::vector<std::string>& ids, const std::string& id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return false;
  ids.erase(it);
  return true;
}

}  // namespace

void FriendsManager::Collaborators::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<Collaborators>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&Collaborators::Connection, OptionalDependency());
  d.Field(&Collaborators::Tracking, OptionalDependency());
  d.Field(&Collaborators::Achievements, OptionalDependency());
  d.Field(&Collaborators::PlayerData, OptionalDependency());
  d.Field(&Collaborators::Http, OptionalDependency());
  d.Field(&Collaborators::LoginEndpoint, OptionalDependency());
  d.Field(&Collaborators::InviteHistory, OptionalDependency());
  d.Field(&Collaborators::AppEvents, OptionalDependency());
}

FriendsManager::FriendsManager() : PlayerSectionStorage(StorageKey) {}

FriendsManager::~FriendsManager() = default;

void FriendsManager::SetCollaborators(Collaborators collaborators) {
  _in = std::move(collaborators);
  WatchConnection();
}

void FriendsManager::SetConnection(std::shared_ptr<GameConnectionManager> connection) {
  _in.Connection = std::move(connection);
  WatchConnection();
}

// Resolved at each use, not at construction: the manager is made as a player section, before
// the connection, the login and the achievements exist. Each use asks only for what it needs
// (making services early at the game's load kept the game alive past its end), and only the
// connection is kept, for its subscription.
template <class T>
std::shared_ptr<T> FriendsManager::Use(const std::shared_ptr<T>& given) {
  return given ? given : Lanternfold::Dependency::Services::Find<T>();
}

void FriendsManager::WatchConnection() {
  if (_watchingConnection || !_in.Connection || !_in.Connection->Connection()) return;
  _watchingConnection = true;
  LifeGuard guard = _life.Guard();
  _connected = _in.Connection->Connection()->OnConnected().Subscribe([this, guard] {
    if (guard) OnConnected();
  });
}

void FriendsManager::Read(const AttrDic& document) {
  PlayerSectionStorage::Read(document);
  _friendsModel = FriendsModelParser::Deserialize(Section());
  _parsed = true;
  // Only the app events now: the rest waits for its use. Not kept: the action's guard ends with
  // this manager.
  const auto events = Use(_in.AppEvents);
  if (!_watchingGameLoaded && events) {
    _watchingGameLoaded = true;
    LifeGuard guard = _life.Guard();
    _gameLoaded = Engyn::Action<>([this, guard] {
      if (guard) OnGameLoaded();
    });
    events->GameWasLoaded().Add(kGameLoadedPriority, _gameLoaded);
  }
}

void FriendsManager::Write(AttrDic& document) const {
  if (!_parsed) return;
  AttrPtr<AttrDic> section = FriendsModelParser::Serialize(_friendsModel);
  // Keys a later version wrote are kept, after the model's own.
  const AttrPtr<Attr>& read = Section();
  if (read && read->IsDic()) {
    const AttrPtr<AttrDic> old = read->AsDic();
    for (const auto& [key, node] : *old)
      if (!section->ContainsKey(key)) section->Set(key, node ? node->Clone() : nullptr);
  }
  document.Set(StorageKey, section);
}

std::shared_ptr<SocialData> FriendsManager::GetFriend(const std::string& id) const {
  for (const auto& [friendId, data] : _friends)
    if (friendId == id) return data;
  return nullptr;
}

std::string FriendsManager::GetFriendTrackingType(const std::string& id) const {
  if (IsFacebookFriend(id)) return FriendsTrackingType::FACEBOOK;
  if (IsCustomFriend(id)) return FriendsTrackingType::CUSTOM;
  return FriendsTrackingType::NO_FRIEND;
}

bool FriendsManager::AddToFriends(const std::shared_ptr<SocialData>& data) {
  if (GetFriend(data->ID)) return false;
  _friends.emplace_back(data->ID, data);
  OnFriendListChanged.Raise();
  return true;
}

void FriendsManager::CountNewFriend(const std::string& id, const char* type, const std::string& source) {
  if (_friendsModel.Record(id))
    if (auto achievements = Use(_in.Achievements))
      achievements->IncreaseAchievementProgress(AchievementType::ADD_FRIEND, 1);
  if (auto tracking = Use(_in.Tracking)) tracking->AddFriend(id, type, source);
}

void FriendsManager::AddFacebookFriend(const std::shared_ptr<SocialData>& data) {
  if (!data || data->ID.empty() || IsUserBlocked(data->ID)) return;
  if (AddToFriends(data)) CountNewFriend(data->ID, FriendsTrackingType::FACEBOOK, "");
  AppendOnce(_facebookUserIds, data->ID);
}

void FriendsManager::RemoveAllFacebookFriends() {
  const std::unordered_set<std::string> social(_facebookUserIds.begin(), _facebookUserIds.end());
  std::erase_if(_friends, [&](const auto& entry) { return social.count(entry.first) > 0; });
  _facebookUserIds.clear();
  OnFriendListChanged.Raise();
}

void FriendsManager::AddCustomFriendData(const std::shared_ptr<SocialData>& data, const std::string& source,
                                         bool isNew) {
  if (!data || data->ID.empty() || IsUserBlocked(data->ID)) return;
  if (!AddToFriends(data)) return;
  if (isNew) CountNewFriend(data->ID, FriendsTrackingType::CUSTOM, source);
}

void FriendsManager::AddNewCustomFriend(const std::shared_ptr<SocialData>& data) {
  if (!data || data->ID.empty() || IsUserBlocked(data->ID)) return;
  if (auto player = Use(_in.PlayerData); player && player->Id() == data->ID) return;
  AppendOnce(_friendsModel.CustomFriendIds(), data->ID);
  AddCustomFriendData(data, FriendsTrackingSource::END_LEVEL, true);
}

void FriendsManager::AddCustomFriendId(const std::string& friendId, std::function<void()> callback) {
  if (friendId.empty() || IsUserBlocked(friendId) || IsCustomFriend(friendId)) return;
  if (auto player = Use(_in.PlayerData); player && player->Id() == friendId) return;
  _friendsModel.CustomFriendIds().push_back(friendId);
  SendSocialDataRequest(friendId, FriendsTrackingSource::INVITE, true, std::move(callback));
}

void FriendsManager::RemoveCustomFriend(const std::string& userId) {
  auto it = std::find_if(_friends.begin(), _friends.end(), [&](const auto& e) { return e.first == userId; });
  if (it != _friends.end()) {
    _friends.erase(it);
    OnFriendListChanged.Raise();
    if (auto tracking = Use(_in.Tracking)) tracking->DeleteCustomFriend(userId);
  }
  Erase(_friendsModel.CustomFriendIds(), userId);
}

void FriendsManager::RequestCustomFriendsSocialData() {
  const std::string ids = SocialDataUsersRequest::JoinIds(_friendsModel.CustomFriendIds());
  if (ids.empty()) return;
  SendSocialDataRequest(ids, "", false, nullptr);
}

void FriendsManager::SendSocialDataRequest(const std::string& ids, const std::string& source, bool isNew,
                                           std::function<void()> callback) {
  const auto http = Use(_in.Http);
  const auto endpoint = Use(_in.LoginEndpoint);
  if (!http || !endpoint) {
    // Without a back end the ids stay saved and are asked for at the next load.
    if (callback) callback();
    return;
  }
  SocialDataUsersRequest request(ids, *endpoint);
  LifeGuard guard = _life.Guard();
  http->Send(request.Request(), [this, guard, source, isNew, callback = std::move(callback)](
                                    const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
    if (!guard) return;
    if (response) OnSocialDataAnswer(*response, source, isNew);
    if (callback) callback();
  });
}

void FriendsManager::OnSocialDataAnswer(const Lanternfold::Network::HttpResponse& response,
                                        const std::string& source, bool isNew) {
  if (response.HasError()) return;
  auto& answer = const_cast<Lanternfold::Network::HttpResponse&>(response);
  const auto& body = answer.Body();
  if (!body) return;
  auto players = SocialDataUsersRequest::ReadAnswer(std::span<const uint8_t>(body->data(), body->size()));
  if (!players) return;
  for (const auto& data : *players) AddCustomFriendData(data, source, isNew);
}

bool FriendsManager::IsFriendOnline(const std::string& id) const {
  auto it = _friendsStatus.find(id);
  return it != _friendsStatus.end() && it->second;
}

GameConnectionManager* FriendsManager::Connected() {
  if (!_in.Connection) _in.Connection = Use(_in.Connection);
  GameConnectionManager* connection = _in.Connection.get();
  WatchConnection();
  if (!connection) return nullptr;
  if (connection->Connection() && connection->Connection()->IsConnected()) return connection;
  connection->Connect();
  return nullptr;
}

void FriendsManager::RequestFriendsStatus(std::function<void()> onReady) {
  _onFriendsStatusReady = std::move(onReady);
  _friendsStatus.clear();
  auto ids = MakeAttr<AttrList>();
  std::vector<std::string> all = _friendsModel.CustomFriendIds();
  all.insert(all.end(), _facebookUserIds.begin(), _facebookUserIds.end());
  for (const auto& id : all)
    if (auto number = ParseId(id)) ids->AddValue(*number);
  GameConnectionManager* connection = all.empty() ? nullptr : Connected();
  if (!connection) {
    if (auto ready = _onFriendsStatusReady) ready();
    return;
  }
  Command command(StatusProcedure);
  command.KwArgs->Set("friends", ids);
  LifeGuard guard = _life.Guard();
  command.OnResult = [this, guard](const std::optional<Lanternfold::Base::Error>& error,
                                   const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& kwargs) {
    if (!guard) return;
    OnStatusAnswer(error && error->HasError() ? nullptr : kwargs);
  };
  connection->Call(command);
}

void FriendsManager::OnStatusAnswer(const AttrPtr<AttrDic>& kwargs) {
  _friendsStatus.clear();
  const AttrPtr<Attr> result = kwargs ? kwargs->Get("result") : nullptr;
  const AttrPtr<Attr> status = result && result->IsDic() ? result->AsDic()->Get("status") : nullptr;
  if (status && status->IsDic()) {
    const AttrPtr<AttrDic> statuses = status->AsDic();
    for (const auto& [id, value] : *statuses)
      if (value && value->IsValue()) _friendsStatus[std::string(id)] = value->AsValue()->ToBool();
  }
  // A failed or malformed answer leaves every friend offline; the screen still shows them.
  if (auto ready = _onFriendsStatusReady) ready();
}

void FriendsManager::SendBlock(const char* procedure, const char* key, const std::string& userId) {
  const std::optional<int64_t> id = ParseId(userId);
  if (!id) {
    // It would reach the back end as 0.
    Log::e(UnparsableIdText + Engyn::LoggedText(userId));
    return;
  }
  GameConnectionManager* connection = Connected();
  if (!connection) return;
  Command command(procedure);
  command.KwArgs->SetValue(key, *id);
  connection->Call(command);
}

void FriendsManager::BlockUserId(const std::string& userId, const std::string& source,
                                 const std::string& matchId) {
  if (IsUserBlocked(userId)) return;
  // An id that is no number would reach the back end as 0.
  if (!ParseId(userId)) {
    Log::e(UnparsableIdText + Engyn::LoggedText(userId));
    return;
  }
  _friendsModel.BlockedUserIds().push_back(userId);
  Erase(_pendingUnblocks, userId);
  std::erase_if(_friends, [&](const auto& entry) { return entry.first == userId; });
  OnFriendListChanged.Raise();
  SendBlock(BlockProcedure, "blocked_user_id", userId);
  if (auto tracking = Use(_in.Tracking))
    tracking->BlockUser(userId, GetFriendTrackingType(userId), source, matchId);
}

void FriendsManager::UnBlockUserId(const std::string& userId) {
  if (!IsUserBlocked(userId)) return;
  if (!ParseId(userId)) {
    Log::e(UnparsableIdText + Engyn::LoggedText(userId));
    return;
  }
  Erase(_friendsModel.BlockedUserIds(), userId);
  // Kept until the next connection: the reconciliation would block the user again otherwise.
  if (!Connected())
    AppendOnce(_pendingUnblocks, userId);
  else
    SendBlock(UnblockProcedure, "unblocked_user_id", userId);
  if (IsCustomFriend(userId)) RequestCustomFriendsSocialData();
  if (auto tracking = Use(_in.Tracking)) tracking->UnblockUser(userId, GetFriendTrackingType(userId));
}

void FriendsManager::OnConnected() {
  for (const auto& id : _pendingUnblocks) SendBlock(UnblockProcedure, "unblocked_user_id", id);
  GetBlockedUsers();
}

void FriendsManager::GetBlockedUsers() {
  GameConnectionManager* connection = Connected();
  if (!connection) return;
  Command command(BlockedUsersProcedure);
  LifeGuard guard = _life.Guard();
  command.OnResult = [this, guard](const std::optional<Lanternfold::Base::Error>& error,
                                   const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& kwargs) {
    if (!guard || (error && error->HasError())) return;
    OnBlockedUsersAnswer(kwargs);
  };
  connection->Call(command);
}

void FriendsManager::OnBlockedUsersAnswer(const AttrPtr<AttrDic>& kwargs) {
  std::vector<std::string> notOnBackend = BlockedUserIds();
  const std::vector<std::string> unblocked = std::exchange(_pendingUnblocks, {});
  const AttrPtr<Attr> result = kwargs ? kwargs->Get("result") : nullptr;
  const AttrPtr<Attr> users = result && result->IsDic() ? result->AsDic()->Get("blocked_users") : nullptr;
  if (users && users->IsList()) {
    const AttrPtr<AttrList> list = users->AsList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const AttrPtr<Attr> entry = list->Get(i);
      if (!entry || !entry->IsDic()) continue;
      const std::string id = entry->AsDic()->GetValue("user_id")->ToString();
      if (!ParseId(id) || FriendsModel::Contains(unblocked, id)) continue;
      if (!IsUserBlocked(id)) {
        _friendsModel.BlockedUserIds().push_back(id);
        std::erase_if(_friends, [&](const auto& e) { return e.first == id; });
        OnFriendListChanged.Raise();
      }
      Erase(notOnBackend, id);
    }
  }
  for (const auto& id : notOnBackend) SendBlock(BlockProcedure, "blocked_user_id", id);
}

FriendMatchHistory& FriendsManager::GetMatchHistory(const std::string& id) {
  return _friendsModel.FriendsMatchHistory[id];
}

void FriendsManager::AddWin(const std::string& id) {
  if (GetFriend(id)) GetMatchHistory(id).AddWin();
}

void FriendsManager::AddLoss(const std::string& id) {
  if (GetFriend(id)) GetMatchHistory(id).AddLoss();
}

void FriendsManager::ImportInvited() {
  if (_friendsModel.ImportedInvited()) return;
  const auto invites = Use(_in.InviteHistory);
  if (const std::shared_ptr<InviteHistoryModel> history = invites ? invites->InviteHistory() : nullptr) {
    for (const auto& [id, message] : *history)
      if (!id.empty()) AppendOnce(_friendsModel.CustomFriendIds(), id);
    if (!history->ReferrerId.empty()) AppendOnce(_friendsModel.CustomFriendIds(), history->ReferrerId);
  }
  _friendsModel.SetImportedInvited(true);
}

void FriendsManager::OnGameLoaded() {
  WatchConnection();
  ImportInvited();
  RequestCustomFriendsSocialData();
}
