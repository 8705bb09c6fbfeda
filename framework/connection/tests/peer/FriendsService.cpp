/*
 * Answers the friends calls of a scripted peer: who is online, and blocking, unblocking and
 * listing blocked users. Call picks the branch by procedure name and returns the finished JSON
 * frame, plus the changed user id and its new blocked state when a block or unblock was accepted.
 * The online set and the block lists live in the options the service was built with, so those
 * starting values are also the running state, which SetOnline and Restore change without a call.
 */
#include "framework/connection/tests/peer/FriendsService.hpp"

#include <limits>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"

namespace ConnectionTests {

using namespace Lanternfold::Attributes;
using Lanternfold::Network::Testing::LocalBackend;

namespace {

// Error codes of the ERROR's details.
enum Code : int {
  kMalformed = 400,
  kFull = 429,
};

bool IsInteger(const AttrPtr<Attr>& node) {
  if (!node || !node->IsValue()) return false;
  const AttrValueType type = node->AsValue()->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG;
}

// A user id as a 64-bit integer (the game sends the unsigned id's bits) or as its decimal text.
std::optional<uint64_t> UserId(const AttrPtr<Attr>& node) {
  // A negative integer wraps to the unsigned id with the same bits: -1 becomes
  // 18446744073709551615.
  if (IsInteger(node)) return static_cast<uint64_t>(node->AsValue()->ToLong());
  if (!node || !node->IsValue() || node->AsValue()->AttrValueType() != AttrValueType::STRING)
    return std::nullopt;
  const std::string text = node->AsValue()->ToString();
  // The largest 64-bit id has 20 digits, so longer text is refused even if it only has leading
  // zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, as unsigned overflow would wrap silently to another user's id.
    // With value 1844674407370955161, a next digit of 5 still fits, while 6 lowers the limit to
    // 1844674407370955160 and is refused.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Both arguments are spliced in unquoted, so they must already be valid JSON text.
std::string Result(const std::string& requestId, const std::string& kwargs = "{}") {
  return "[50," + requestId + ",{},[]," + kwargs + "]";
}

}  // namespace

const std::vector<std::string>& FriendsService::Procedures() {
  static const std::vector<std::string> procedures = {Status, Block, Unblock, BlockedUsers};
  return procedures;
}

FriendsService::FriendsService(FriendsServiceOptions options) : _options(std::move(options)) {}

// The last branch takes every name other than the first three compared as an unblock, so callers
// must pass only names from Procedures().
FriendsService::Answer FriendsService::Call(uint64_t userId, const std::string& requestId,
                                            const std::string& procedure, const AttrPtr<AttrDic>& kwargs,
                                            const std::function<bool(uint64_t)>& joined) {
  if (procedure == BlockedUsers) {
    std::string list;
    for (const uint64_t blocked : BlockedBy(userId))
      list += (list.empty() ? "{\"user_id\":" : ",{\"user_id\":") +
              LocalBackend::JsonQuoted(std::to_string(blocked)) + "}";
    return {Result(requestId, "{\"result\":{\"blocked_users\":[" + list + "]}}"), std::nullopt};
  }
  if (procedure == Status) {
    const AttrPtr<Attr> friends = kwargs ? kwargs->Get("friends") : nullptr;
    if (!friends || !friends->IsList())
      return {
          Refuse(requestId, kMalformed, "wamp.error.invalid_argument", "online_status: no \"friends\" list"),
          std::nullopt};
    const AttrPtr<AttrList> ids = friends->AsList();
    // The cap counts every entry, including those the loop skips, and is checked before any work
    // is done.
    if (static_cast<size_t>(ids->Count()) > _options.MaxStatusIds)
      return {Refuse(requestId, kFull, "pvp.error.full", "online_status: too many friends"), std::nullopt};
    std::string status;
    for (int32_t i = 0; i < ids->Count(); ++i) {
      // Only integers, as the game sends them; anything else is left out of the answer.
      const AttrPtr<Attr> entry = ids->Get(i);
      if (!IsInteger(entry)) continue;
      const auto id = static_cast<uint64_t>(entry->AsValue()->ToLong());
      // An id is online if it is in the configured set or the callback says so; the callback may
      // be empty.
      const bool online = _options.Online.count(id) > 0 || (joined && joined(id));
      status += (status.empty() ? "" : ",") + LocalBackend::JsonQuoted(std::to_string(id)) + ":" +
                (online ? "true" : "false");
    }
    return {Result(requestId, "{\"result\":{\"status\":{" + status + "}}}"), std::nullopt};
  }
  const bool block = procedure == Block;
  const char* key = block ? "blocked_user_id" : "unblocked_user_id";
  const std::optional<uint64_t> other = UserId(kwargs ? kwargs->Get(key) : nullptr);
  if (!other || *other == 0)
    return {Refuse(requestId, kMalformed, "wamp.error.invalid_argument",
                   procedure + ": no \"" + key + "\" user id"),
            std::nullopt};
  std::set<uint64_t>& list = _options.Blocked[userId];
  // Blocking someone already listed succeeds even when the list is full, since it adds nothing.
  if (block && !list.count(*other) && list.size() >= _options.MaxBlocked)
    return {Refuse(requestId, kFull, "pvp.error.full", "block_user: the list is full"), std::nullopt};
  if (block)
    list.insert(*other);
  else
    list.erase(*other);
  // The change is reported even when the list already had that state, so a repeated block returns
  // the same pair again.
  return {Result(requestId), std::pair{*other, block}};
}

void FriendsService::SetOnline(uint64_t userId, bool online) {
  if (online)
    _options.Online.insert(userId);
  else
    _options.Online.erase(userId);
}

// Applies a change without the MaxBlocked check, and an unblock for a user with no list creates
// none.
void FriendsService::Restore(uint64_t userId, uint64_t other, bool blocked) {
  if (blocked) {
    _options.Blocked[userId].insert(other);
    return;
  }
  const auto list = _options.Blocked.find(userId);
  if (list != _options.Blocked.end()) list->second.erase(other);
}

const std::set<uint64_t>& FriendsService::BlockedBy(uint64_t userId) const {
  // Returning a reference needs an empty set that outlives the call.
  static const std::set<uint64_t> none;
  auto it = _options.Blocked.find(userId);
  return it == _options.Blocked.end() ? none : it->second;
}

std::string FriendsService::Refuse(const std::string& requestId, int code, const std::string& uri,
                                   const std::string& message) {
  _refusals.push_back(message);
  // Drops the oldest message, so the log holds the last 256.
  if (_refusals.size() > 256) _refusals.erase(_refusals.begin());
  return "[8,48," + requestId + ",{\"code\":" + std::to_string(code) +
         ",\"message\":" + LocalBackend::JsonQuoted(message) + "}," + LocalBackend::JsonQuoted(uri) +
         ",[],{\"code\":" + std::to_string(code) + "}]";
}

}  // namespace ConnectionTests
