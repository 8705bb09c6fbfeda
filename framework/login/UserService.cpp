#include "framework/login/UserService.hpp"

#include <charconv>
#include <exception>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/storage/KeychainItem.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Login {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::AttrValueType;
using Base::Log;

namespace {

constexpr const char* Tag = "UserService";

uint64_t ParseDecimal(std::string_view text) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

Storage::KeychainItem TokenItem() {
  return Storage::KeychainItem(UserService::SecurityTokenStorageKey);
}

}  // namespace

UserService::UserService() : UserService(nullptr) {}

UserService::UserService(std::shared_ptr<Attributes::IAttrStorage> storage)
    : _storage(std::move(storage)), _user(std::make_shared<LocalUser>()) {}

uint64_t UserService::ParseUserId(const AttrPtr<Attr>& value) {
  if (!value || !value->IsValue()) return 0;
  AttrPtr<Attributes::AttrValue> v = value->AsValue();
  switch (v->AttrValueType()) {
    case AttrValueType::INT:
    case AttrValueType::LONG: {
      const int64_t n = v->ToLong();
      return n > 0 ? static_cast<uint64_t>(n) : 0;
    }
    case AttrValueType::STRING:
      return ParseDecimal(v->ToString());
    default:
      // A double may have lost digits of the id; a bool is no id.
      return 0;
  }
}

uint64_t UserService::UserId() {
  if (_impersonatedUserId != 0) return _impersonatedUserId;
  if (_userId != 0) return _userId;
  if (_storage) {
    try {
      AttrPtr<Attr> stored = _storage->Load(UserIdStorageKey);
      if (stored && stored->IsValue()) _userId = ParseDecimal(stored->AsValue()->ToString());
    } catch (const std::exception& e) {
      Log::w(Tag, std::string("the stored user id could not be read: ") + e.what());
      _userId = 0;
    }
  }
  if (_userId == 0) {
    _userId = Utils::RandomUtils::GenerateUserId();
    SetUserHasRegistered(false);
    if (_storage)
      _storage->Save(UserIdStorageKey, Attributes::MakeAttr<Attributes::AttrString>(std::to_string(_userId)));
  }
  return _userId;
}

void UserService::SetUserId(uint64_t userId) {
  if (_impersonatedUserId != 0) return;
  _userId = userId;
  SetUserHasRegistered(userId != 0);
  if (_storage)
    _storage->Save(UserIdStorageKey, Attributes::MakeAttr<Attributes::AttrString>(std::to_string(userId)));
}

std::optional<std::string> UserService::SessionId() const {
  if (!_user) return std::nullopt;
  return _user->SessionId;
}

std::string UserService::ReadStoredToken() {
  try {
    std::string token = TokenItem().Value();
    if (!token.empty()) return token;
    // An older version kept the token in the preferences: move it here and delete it there.
    AttrPtr<Attr> old = _storage->Load(SecurityTokenStorageKey);
    if (!old || !old->IsValue()) return {};
    token = old->AsValue()->ToString();
    if (token.empty()) return {};
    try {
      TokenItem().SetValue(token);
    } catch (const std::exception& e) {
      // The same token still proves the same player: it stays where it is until a move succeeds.
      Log::w(Tag, std::string("the security token stays in the preferences for now: ") + e.what());
      return token;
    }
    _storage->Remove(SecurityTokenStorageKey);
    // A removal reaches the preferences file only with its next write; the token is kept either way.
    try {
      Engyn::Prefs::Current().Save();
    } catch (const std::exception& e) {
      Log::w(Tag, std::string("the preferences could not be written after the token moved: ") + e.what());
    }
    return token;
  } catch (const std::exception& e) {
    Log::w(Tag, std::string("the stored security token could not be read: ") + e.what());
    return {};
  }
}

std::string UserService::SecurityToken() {
  if (_securityToken.empty() && _storage) _securityToken = ReadStoredToken();
  if (_securityToken.empty()) {
    std::string token = Utils::RandomUtils::GenerateSecurityToken();
    try {
      SetSecurityToken(token);
    } catch (const std::exception& e) {
      // This run still proves the id with it; the next one makes another.
      _securityToken = token;
      Log::e(Tag, std::string("the security token could not be stored: ") + e.what());
    }
  }
  return _securityToken;
}

void UserService::SetSecurityToken(std::optional<std::string> token) {
  _securityToken = token.value_or("");
  if (!_storage) return;
  if (!token) {
    TokenItem().Clear();
    if (_storage->Has(SecurityTokenStorageKey)) _storage->Remove(SecurityTokenStorageKey);
  } else {
    TokenItem().SetValue(*token);
  }
}

bool UserService::UserHasRegistered() {
  if (_userHasRegisteredLoaded) return _userHasRegistered;
  _userHasRegisteredLoaded = true;
  if (!_storage) return _userHasRegistered;
  try {
    AttrPtr<Attr> stored = _storage->Load(UserHasRegisteredStorageKey);
    _userHasRegistered = stored && stored->IsValue() && stored->AsValue()->ToBool();
  } catch (const std::exception&) {
    _userHasRegistered = _storage->Has(UserIdStorageKey);
    _storage->Save(UserHasRegisteredStorageKey,
                   Attributes::MakeAttr<Attributes::AttrBool>(_userHasRegistered));
  }
  return _userHasRegistered;
}

void UserService::SetUserHasRegistered(bool registered) {
  _userHasRegistered = registered;
  _userHasRegisteredLoaded = true;
  if (_storage)
    _storage->Save(UserHasRegisteredStorageKey, Attributes::MakeAttr<Attributes::AttrBool>(registered));
}

bool UserService::LoadLocalUser(const AttrPtr<Attr>& data) {
  std::shared_ptr<Login::User> user = LoadUser(data);
  if (!user) return false;
  AttrPtr<AttrDic> dic = data->AsDic();
  const Utils::DateTime registration =
      Utils::TimeUtils::GetDateTime(dic->GetValue(AttrKeyRegistrationTs)->ToLong());
  _user = std::make_shared<LocalUser>(user->Id, registration, dic, user->Links);
  return true;
}

std::shared_ptr<User> UserService::LoadUser(const AttrPtr<Attr>& data) {
  if (!data || !data->IsDic()) return nullptr;
  AttrPtr<AttrDic> dic = data->AsDic();
  AttrPtr<Attr> id;
  if (!dic->TryGet(AttrKeyUserId, id)) return nullptr;
  const uint64_t userId = ParseUserId(id);
  if (userId == 0) return nullptr;
  return std::make_shared<Login::User>(userId, ParseUserMappings(dic->Get(AttrKeyLinksData)), nullptr);
}

std::vector<UserMapping> UserService::ParseUserMappings(const AttrPtr<Attr>& data) {
  std::vector<UserMapping> links;
  if (!data) return links;
  if (data->IsDic()) {
    for (const auto& [provider, id] : *data->AsDic())
      links.emplace_back(id ? id->AsValue()->ToString() : std::string(), std::string(provider));
  } else if (data->IsList()) {
    for (const auto& item : *data->AsList()) {
      AttrPtr<AttrDic> link = item ? item->AsDic() : Attr::InvalidDic();
      links.emplace_back(link->GetValue(AttrKeyLinkExternalId)->ToString(),
                         link->GetValue(AttrKeyLinkProvider)->ToString());
    }
  }
  return links;
}

void UserService::GetFriendsByTempId(const std::vector<std::string>& userIds,
                                     std::vector<std::shared_ptr<Login::User>>& users) const {
  for (const auto& friendUser : _friends)
    for (const auto& id : userIds)
      if (friendUser && friendUser->TempId == id) {
        users.push_back(friendUser);
        break;
      }
}

void UserService::AddFriends(const std::vector<std::shared_ptr<Login::User>>& friends) {
  _friends.insert(_friends.end(), friends.begin(), friends.end());
}

void UserService::UpdateUsersCache(const std::vector<std::shared_ptr<Login::User>>& users) {
  for (const auto& user : users) {
    bool cached = false;
    for (const auto& known : _users)
      if (Login::User::Equal(known.get(), user.get())) {
        cached = true;
        break;
      }
    if (!cached) _users.push_back(user);
  }
}

void UserService::ClearUser() {
  _user = std::make_shared<LocalUser>();
}

void UserService::ClearStoredUser() {
  _impersonatedUserId = 0;
  _userId = 0;
  _userHasRegistered = false;
  _userHasRegisteredLoaded = true;
  if (_storage) {
    _storage->Remove(UserIdStorageKey);
    _storage->Remove(UserHasRegisteredStorageKey);
  }
}

void UserService::Dispose() {
  _friends.clear();
  _users.clear();
}

}  // namespace Lanternfold::Login
