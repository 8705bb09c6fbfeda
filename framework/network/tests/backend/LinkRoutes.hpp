#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The back end's account links, kept in memory:
// - "user/link" ("provider_type", "external_id", the provider's "..._access_token"): 200 for a
//   new tie, 266 when already this player's; 264 (this player has no links, the provider account
//   is another player's), 265 (this player has another account of that provider, the provider
//   account is free) and 267 (both tied elsewhere) answer {"confirm_link_token","user_info"};
//   483 without a provider account, 484 with an empty access token.
// - "user/link/confirm" ("confirm_link_token", "decision"): only the player the token was given
//   to may answer it; "keep" ties the provider account to this player, "change" answers the
//   other player's id (a new one for a free provider account), "cancel" changes nothing.
// - "user/link/mapping" ("ids" = {provider: [ids]}, "lf" for player ids): a list of the players
//   found, each {"user_id","linked_accounts"}.
class LinkRoutes {
 public:
  static constexpr const char* LinkPath = "user/link";
  static constexpr const char* ConfirmPath = "user/link/confirm";
  static constexpr const char* MappingPath = "user/link/mapping";
  // Bounds of what a request may bring.
  static constexpr size_t MaxIdsText = 256 * 1024;
  static constexpr size_t MaxIdLength = 128;

  explicit LinkRoutes(LocalBackend& backend);

  // Ties a provider account to a player (a test's starting state).
  void SetLink(const std::string& provider, const std::string& externalId, const std::string& userId);
  // The player a provider account is tied to; none when free.
  std::optional<std::string> Owner(const std::string& provider, const std::string& externalId) const;
  // The "linked_accounts" member of `userId`'s login data.
  std::string LoginDataFields(const std::string& userId) const;

  BackendReply Link(const BackendRequest& request);
  BackendReply Confirm(const BackendRequest& request);
  BackendReply Mapping(const BackendRequest& request);

 private:
  struct Pending {
    std::string userId, provider, externalId, owner;
    int code = 0;
  };
  using Key = std::pair<std::string, std::string>;  // provider, external id

  std::vector<Key> LinksOf(const std::string& userId) const;
  std::string Record(const std::string& userId) const;
  std::string NewToken();
  std::string NewUserId();

  mutable std::mutex _mutex;
  std::map<Key, std::string> _owners;
  std::map<std::string, Pending> _pending;
  uint64_t _counter = 0;
  uint64_t _seed = 0;
};

}  // namespace Lanternfold::Network::Testing
