#include "game/social/FriendsManager.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// The back end's user ids are decimal 64-bit numbers; anything else is not sent.
std::optional<int64_t> ParseId(const std::string& id) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (ec != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
  return value;
}

class Command final : public WebSocketCallRequest {
 public:
  explicit Command(const char* procedure) : WebSocketCallRequest(procedure) {}
};

}  // namespace

void FriendsManager::InUse::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d) {
  d.Field(&InUse::Connection, Lanternfold::Dependency::OptionalDependency());
}

FriendsManager::FriendsManager() : PlayerSectionStorage(StorageKey) {}

FriendsManager::~FriendsManager() = default;

void FriendsManager::Read(const AttrDic& document) {
  PlayerSectionStorage::Read(document);
  _blocked.clear();
  const AttrPtr<Attr>& section = Section();
  const AttrPtr<Attr> node = section && section->IsDic() ? section->AsDic()->Get(BlockedUsersKey) : nullptr;
  if (!node || !node->IsList()) return;
  const AttrPtr<AttrList> list = node->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    const AttrPtr<Attr> entry = list->Get(i);
    if (!entry || !entry->IsValue()) continue;
    const std::string id = entry->AsValue()->ToString();
    if (id.empty()) continue;
    if (IsUserBlocked(id)) {
      Log::e(DuplicatedBlockedText + Engyn::LoggedText(id));
      continue;
    }
    _blocked.push_back(id);
  }
}

void FriendsManager::Write(AttrDic& document) const {
  const AttrPtr<Attr>& section = Section();
  // The section gets its list only once something is blocked, so a save with none comes back as
  // it was read.
  const bool hadList = section && section->IsDic() && section->AsDic()->ContainsKey(BlockedUsersKey);
  if (!hadList && _blocked.empty()) {
    PlayerSectionStorage::Write(document);
    return;
  }
  AttrPtr<AttrDic> dic = section && section->IsDic() ? section->Clone()->AsDic() : MakeAttr<AttrDic>();
  auto list = MakeAttr<AttrList>();
  for (const auto& id : _blocked) list->AddValue(id);
  dic->Set(BlockedUsersKey, list);
  document.Set(StorageKey, dic);
}

void FriendsManager::AddNewCustomFriend(const std::shared_ptr<SocialData>& data) {
  if (!data || data->ID.empty() || IsUserBlocked(data->ID) || _friends.count(data->ID)) return;
  _friends[data->ID] = data;
  OnFriendListChanged.Raise();
}

void FriendsManager::RemoveCustomFriend(const SocialData& data) {
  if (_friends.erase(data.ID) == 0) return;
  OnFriendListChanged.Raise();
}

bool FriendsManager::IsUserBlocked(const std::string& id) const {
  return std::find(_blocked.begin(), _blocked.end(), id) != _blocked.end();
}

GameConnectionManager* FriendsManager::Connected() {
  if (!_connection) {
    InUse used;
    Lanternfold::Dependency::Services::Inject(used);
    _connection = used.Connection;
  }
  if (!_connection) return nullptr;
  if (_connection->Connection() && _connection->Connection()->IsConnected()) return _connection.get();
  _connection->Connect();
  return nullptr;
}

void FriendsManager::RequestFriendsStatus(std::function<void()> onReady) {
  _onFriendsStatusReady = std::move(onReady);
  _online.clear();
  auto ids = MakeAttr<AttrList>();
  for (const auto& [id, data] : _friends)
    if (auto number = ParseId(id)) ids->AddValue(*number);
  GameConnectionManager* connection = _friends.empty() ? nullptr : Connected();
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
  _online.clear();
  const AttrPtr<Attr> result = kwargs ? kwargs->Get("result") : nullptr;
  const AttrPtr<Attr> status = result && result->IsDic() ? result->AsDic()->Get("status") : nullptr;
  if (status && status->IsDic()) {
    const AttrPtr<AttrDic> statuses = status->AsDic();
    for (const auto& [id, value] : *statuses)
      if (value && value->IsValue()) _online[std::string(id)] = value->AsValue()->ToBool();
  }
  // A failed or malformed answer leaves every friend offline; the screen still shows them.
  if (auto ready = _onFriendsStatusReady) ready();
}

void FriendsManager::SendBlock(const char* procedure, const char* key, const std::string& userId) {
  const std::optional<int64_t> id = ParseId(userId);
  GameConnectionManager* connection = Connected();
  if (!connection || !id) return;
  Command command(procedure);
  command.KwArgs->SetValue(key, *id);
  connection->Call(command);
}

void FriendsManager::BlockUserId(const std::string& userId, const std::string&, const std::string&) {
  if (userId.empty() || IsUserBlocked(userId)) return;
  _blocked.push_back(userId);
  _friends.erase(userId);
  OnFriendListChanged.Raise();
  SendBlock(BlockProcedure, "blocked_user_id", userId);
}

void FriendsManager::UnBlockUserId(const std::string& userId) {
  auto it = std::find(_blocked.begin(), _blocked.end(), userId);
  if (it == _blocked.end()) return;
  _blocked.erase(it);
  SendBlock(UnblockProcedure, "unblocked_user_id", userId);
}
