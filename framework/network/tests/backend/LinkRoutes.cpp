/*
 * Serves the requests that link provider accounts to players, settle conflicts and look players
 * up. Link ties a free account at once or, on a conflict, stores a pending entry under a new
 * token; Confirm takes that entry out and applies the player's decision; Mapping only reads. The
 * map of owners is keyed by provider and external id, so an account has one owner at most, while a
 * player may own several. One mutex guards the maps and the counter: the public methods take it,
 * and the private helpers expect it to be held.
 */
#include "framework/network/tests/backend/LinkRoutes.hpp"

#include <charconv>
#include <exception>
#include <random>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/Utf8Validate.hpp"

namespace Lanternfold::Network::Testing {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
  // The size is compared first, as the subtraction would wrap around for a text shorter than the
  // ending.
  return text.size() >= end.size() && std::string_view(text).substr(text.size() - end.size()) == end;
}

std::string Field(const BackendRequest& request, const char* name) {
  auto it = request.form.find(name);
  return it == request.form.end() ? std::string() : it->second;
}

BackendReply Refused(int status, const std::string& message) {
  return LocalBackend::JsonReply(status, R"({"error":{"code":)" + std::to_string(status) + R"(,"msg":)" +
                                             LocalBackend::JsonQuoted(message) + "}}");
}

}  // namespace

LinkRoutes::LinkRoutes(LocalBackend& backend) {
  std::random_device device;
  // Two draws fill the 64 bits, one for each half, so tokens and new ids differ between runs.
  _seed = (static_cast<uint64_t>(device()) << 32) ^ device();
  backend.AddRoute(LinkPath, [this](const BackendRequest& request) { return Link(request); });
  backend.AddRoute(ConfirmPath, [this](const BackendRequest& request) { return Confirm(request); });
  backend.AddRoute(MappingPath, [this](const BackendRequest& request) { return Mapping(request); });
}

void LinkRoutes::SetLink(const std::string& provider, const std::string& externalId,
                         const std::string& userId) {
  std::lock_guard lock(_mutex);
  _owners[{provider, externalId}] = userId;
}

std::optional<std::string> LinkRoutes::Owner(const std::string& provider,
                                             const std::string& externalId) const {
  std::lock_guard lock(_mutex);
  auto it = _owners.find({provider, externalId});
  if (it == _owners.end()) return std::nullopt;
  return it->second;
}

// Needs the lock held. The result is a copy, so a caller may erase from the owners while walking
// it. Entries come in the map's order, by provider and then id.
std::vector<LinkRoutes::Key> LinkRoutes::LinksOf(const std::string& userId) const {
  std::vector<Key> links;
  for (const auto& [key, owner] : _owners)
    if (owner == userId) links.push_back(key);
  return links;
}

// Needs the lock held. A player without links gets an empty list, not an error.
std::string LinkRoutes::Record(const std::string& userId) const {
  std::string out = R"({"user_id":)" + LocalBackend::JsonQuoted(userId) + R"(,"linked_accounts":[)";
  bool first = true;
  for (const auto& [provider, id] : LinksOf(userId)) {
    if (!first) out += ',';
    first = false;
    out += R"({"provider_type":)" + LocalBackend::JsonQuoted(provider) + R"(,"external_id":)" +
           LocalBackend::JsonQuoted(id) + "}";
  }
  return out + "]}";
}

std::string LinkRoutes::LoginDataFields(const std::string& userId) const {
  std::lock_guard lock(_mutex);
  const std::string record = Record(userId);
  // The record's members without its braces and its user id.
  const size_t at = record.find(R"("linked_accounts")");
  return record.substr(at, record.size() - at - 1);
}

// Needs the lock held. The counter moves on before each use, so each call seeds its own generator
// with another value. NewUserId advances the same counter.
std::string LinkRoutes::NewToken() {
  std::mt19937_64 random(_seed + ++_counter);
  return "confirm-" + std::to_string(random());
}

std::string LinkRoutes::NewUserId() {
  std::mt19937_64 random(_seed ^ (++_counter * 0x9E3779B97F4A7C15ull));
  // Below 2^53, as the game's own ids.
  return std::to_string((random() & ((1ull << 53) - 1)) | 1);
}

BackendReply LinkRoutes::Link(const BackendRequest& request) {
  const std::string provider = Field(request, "provider_type");
  const std::string externalId = Field(request, "external_id");
  if (Field(request, "security_token").empty()) return Refused(401, "a security token is needed");
  // The ids go back out in JSON answers: bounded and valid UTF-8.
  auto sound = [](const std::string& id) {
    return !id.empty() && id.size() <= MaxIdLength && Attributes::Detail::ValidUtf8(id.data(), id.size());
  };
  if (!sound(provider) || !sound(externalId)) return Refused(483, "link data is invalid");
  // Any form field with this ending counts, whichever provider it names.
  for (const auto& [key, value] : request.form)
    if (EndsWith(key, "_access_token") && value.empty()) return Refused(484, "provider token is invalid");

  std::lock_guard lock(_mutex);
  const std::string& me = request.userId;
  auto owner = _owners.find({provider, externalId});
  // Taken before anything is tied, as the codes below depend on what the player had when the
  // request came.
  const auto mine = LinksOf(me);
  bool mineOfProvider = false;
  for (const auto& key : mine)
    if (key.first == provider) mineOfProvider = true;
  // Comes before the conflict cases, so repeating a link is harmless and leaves no pending entry.
  if (owner != _owners.end() && owner->second == me) return LocalBackend::JsonReply(266, "{}");
  int code = 0;
  std::string other;
  if (owner == _owners.end()) {
    if (!mineOfProvider) {
      _owners[{provider, externalId}] = me;
      return LocalBackend::JsonReply(200, "{}");
    }
    // The account is free, but the player has another of this provider: no other player is
    // involved, so the owner stays empty and Confirm makes a new player on "change".
    code = 265;
  } else {
    other = owner->second;
    // For an account of player B, player A gets 264 without any links and 267 with at least one,
    // whatever its provider.
    code = mine.empty() ? 264 : 267;
  }
  const std::string token = NewToken();
  // The owner is stored as it is now; a later "change" answers this player.
  _pending[token] = Pending{me, provider, externalId, other, code};
  const std::string info = other.empty() ? std::string("{}") : Record(other);
  return LocalBackend::JsonReply(
      code, R"({"confirm_link_token":)" + LocalBackend::JsonQuoted(token) + R"(,"user_info":)" + info + "}");
}

BackendReply LinkRoutes::Confirm(const BackendRequest& request) {
  const std::string token = Field(request, "confirm_link_token");
  const std::string decision = Field(request, "decision");
  if (Field(request, "security_token").empty()) return Refused(401, "a security token is needed");
  std::lock_guard lock(_mutex);
  auto it = _pending.find(token);
  // A token given to another player gets the same answer as an unknown one and stays pending for
  // its own player.
  if (it == _pending.end() || it->second.userId != request.userId)
    return Refused(400, "unknown confirmation");
  // Checked before the entry is erased, so a misspelt decision does not use up the token.
  if (decision != "cancel" && decision != "keep" && decision != "change")
    return Refused(400, "unknown decision");
  // Copied out, as the erase ends the iterator's life. From here the token is spent, for "cancel"
  // too.
  const Pending pending = it->second;
  _pending.erase(it);
  if (decision == "cancel") return LocalBackend::JsonReply(200, "{}");
  const Key key{pending.provider, pending.externalId};
  if (decision == "keep") {
    // The player's other accounts of this provider go first, so one per provider remains; the
    // assignment below then also takes the account from any earlier owner.
    for (const auto& link : LinksOf(pending.userId))
      if (link.first == pending.provider) _owners.erase(link);
    _owners[key] = pending.userId;
    return LocalBackend::JsonReply(200, R"({"user_id":)" + LocalBackend::JsonQuoted(pending.userId) + "}");
  }
  std::string target = pending.owner;
  if (target.empty()) {
    target = NewUserId();
    // The free account is tied to the new player; the asking player's links stay as they were.
    _owners[key] = target;
  }
  return LocalBackend::JsonReply(200, R"({"user_id":)" + LocalBackend::JsonQuoted(target) + "}");
}

BackendReply LinkRoutes::Mapping(const BackendRequest& request) {
  const std::string ids = Field(request, "ids");
  if (ids.empty() || ids.size() > MaxIdsText) return Refused(400, "ids are needed");
  Attributes::AttrPtr<Attributes::Attr> parsed;
  try {
    parsed = Attributes::JsonAttrParser().ParseString(ids);
  } catch (const std::exception&) {
    return Refused(400, "ids are not JSON");
  }
  if (!parsed || !parsed->IsDic()) return Refused(400, "ids are not a dictionary");
  std::lock_guard lock(_mutex);
  std::vector<std::string> found;
  // Keeps each player once, in the order first found, when several accounts lead to the same one.
  auto add = [&found](const std::string& id) {
    for (const auto& known : found)
      if (known == id) return;
    found.push_back(id);
  };
  for (const auto& [provider, list] : *parsed->AsDic()) {
    if (!list || !list->IsList()) return Refused(400, "ids are not lists");
    for (const auto& item : *list->AsList()) {
      if (!item || !item->IsValue()) return Refused(400, "an id is not a value");
      const std::string id = item->AsValue()->ToString();
      if (provider == "lf") {
        uint64_t number = 0;
        auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
        // The whole text must be a nonzero number, so "12x" is passed over, as is a player without
        // links. Neither fails the request.
        if (ec == std::errc() && end == id.data() + id.size() && number != 0 && !LinksOf(id).empty()) add(id);
        continue;
      }
      auto owner = _owners.find({std::string(provider), id});
      // An account nobody owns adds nothing, so the answer can be shorter than the list of ids.
      if (owner != _owners.end()) add(owner->second);
    }
  }
  std::string out = "[";
  for (size_t i = 0; i < found.size(); ++i) {
    if (i) out += ',';
    out += Record(found[i]);
  }
  return LocalBackend::JsonReply(200, out + "]");
}

}  // namespace Lanternfold::Network::Testing
