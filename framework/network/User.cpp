/*
 * Holds a player's identity: a numeric id, links to external providers, and names and photo paths
 * kept per provider. The text lists keep insertion order, and the general getters take the first
 * non-empty entry while the provider getters look for an exact match. Two users count as the same
 * by id or by a shared link, and Combine relies on that test to decide whether to take over the
 * other's data.
 */
#include "framework/network/User.hpp"

#include "framework/base/Format.hpp"
#include "framework/utils/RandomUtils.hpp"

namespace Lanternfold::Login {

using Attributes::AttrDic;
using Attributes::AttrPtr;

namespace {

std::optional<std::string> Find(const User::ProviderTexts& texts, const std::string& provider) {
  for (const auto& [key, value] : texts)
    if (key == provider) return value;
  return std::nullopt;
}

std::optional<std::string> FirstNonEmpty(const User::ProviderTexts& texts) {
  for (const auto& [key, value] : texts)
    if (!value.empty()) return value;
  return std::nullopt;
}

// Replaces in place, so an updated provider keeps its position and with it its priority in
// FirstNonEmpty.
void Put(User::ProviderTexts& texts, const std::string& provider, const std::string& value) {
  for (auto& [key, old] : texts)
    if (key == provider) {
      old = value;
      return;
    }
  texts.emplace_back(provider, value);
}

// A missing dictionary becomes an empty one, so a copied user's Info is not null.
AttrPtr<AttrDic> DeepCopy(const AttrPtr<AttrDic>& dic) {
  return dic ? Attributes::StaticAttrCast<AttrDic>(dic->Clone()) : Attributes::MakeAttr<AttrDic>();
}

}  // namespace

User::User() : User(0, std::nullopt, nullptr) {}

User::User(uint64_t userId, std::optional<std::vector<UserMapping>> links, AttrPtr<AttrDic> info)
    : Id(userId),
      Names(std::make_shared<ProviderTexts>()),
      Links(links ? std::move(*links) : std::vector<UserMapping>{}),
      Info(info ? std::move(info) : Attributes::MakeAttr<AttrDic>()),
      TempId(Utils::RandomUtils::GenerateSecurityToken()) {}

// The copy shares the Names list with its source, so AddName on either shows in both; photo paths,
// links and Info become the copy's own. TempId is carried over, not generated anew.
User::User(const User& other)
    : Engyn::Object(other),
      Id(other.Id),
      Names(other.Names ? other.Names : std::make_shared<ProviderTexts>()),
      PhotoPaths(other.PhotoPaths),
      Links(other.Links),
      Info(DeepCopy(other.Info)),
      TempId(other.TempId) {}

// With names "a" = "" and "b" = "Ann" this gives "Ann", while GetName("a") gives the empty text.
std::optional<std::string> User::Name() const {
  return FirstNonEmpty(*Names);
}
std::optional<std::string> User::GetName(const std::string& provider) const {
  return Find(*Names, provider);
}
void User::AddName(const std::string& name, const std::string& provider) {
  Put(*Names, provider, name);
}
std::optional<std::string> User::PhotoPath() const {
  return FirstNonEmpty(PhotoPaths);
}
std::optional<std::string> User::GetPhotoPath(const std::string& provider) const {
  return Find(PhotoPaths, provider);
}
void User::AddPhotoPath(const std::string& path, const std::string& provider) {
  Put(PhotoPaths, provider, path);
}

std::optional<std::string> User::GetExternalId(const std::string& provider) const {
  for (const auto& link : Links)
    if (link.Provider == provider) return link.Id;
  return std::nullopt;
}

std::vector<std::string> User::GetExternalIds(const std::string& provider) const {
  std::vector<std::string> ids;
  for (const auto& link : Links)
    if (link.Provider == provider) ids.push_back(link.Id);
  return ids;
}

// Without an external id, any link of the provider is enough.
bool User::HasLink(const std::string& provider, const std::optional<std::string>& externalId) const {
  for (const auto& link : Links)
    if (link.Provider == provider && (!externalId || link.Id == *externalId)) return true;
  return false;
}

// A provider may have several ids; only an identical pair of provider and id is refused.
bool User::AddLink(const std::string& externalId, const std::string& provider) {
  if (HasLink(provider, externalId)) return false;
  Links.emplace_back(externalId, provider);
  return true;
}

// The own id goes first and carries no provider; the first link stands in only while the id is 0.
UserMapping User::AppRequestRecipient() const {
  if (Id != 0) return UserMapping(std::to_string(Id), std::nullopt);
  if (!Links.empty()) return Links.front();
  return UserMapping();
}

// Two nulls are equal, a null and a user are not. Id 0 means no id and never matches by itself, so
// two such users need a common link; users with different ids are still equal when they share one.
bool User::Equal(const User* left, const User* right) {
  if (!left || !right) return left == right;
  if (left->Id != 0 && left->Id == right->Id) return true;
  for (const auto& link : left->Links)
    if (link.Provider && right->HasLink(*link.Provider, link.Id)) return true;
  return false;
}

// Replaces this user's data rather than merging it, and returns false with nothing changed when
// both are already the same user.
bool User::Combine(const User& other) {
  if (Equal(this, &other)) return false;
  Id = other.Id;
  TempId = other.TempId;
  Links = other.Links;
  Info = DeepCopy(other.Info);
  PhotoPaths = other.PhotoPaths;
  // A new list, unlike in the copy constructor: users that shared the old Names keep it unchanged,
  // and later AddName calls here do not reach the other user.
  Names = std::make_shared<ProviderTexts>(other.Names ? *other.Names : ProviderTexts{});
  return true;
}

std::string User::ToString() const {
  std::string links;
  for (const auto& link : Links) {
    if (!links.empty()) links += ",";
    links += link.ToString();
  }
  return Utils::Format("[User: Id={0}, Names={1}, PhotoPaths={2}, Links={3}, Info={4}, TempId={5}]", Id,
                       Name().value_or(""), PhotoPath().value_or(""), "[" + links + "]",
                       Info ? Info->ToString() : std::string(), TempId);
}

}  // namespace Lanternfold::Login
