#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

namespace ConnectionTests {

struct FriendsServiceOptions {
  // Users reported online besides those joined to the peer (a friend playing on another device).
  std::set<uint64_t> Online;
  // The block lists the back end already holds, by user.
  std::map<uint64_t, std::set<uint64_t>> Blocked;
  size_t MaxBlocked = 1000;
  // The most ids one status call may ask for.
  size_t MaxStatusIds = 1000;
};

// The friends' side of the realtime back end for the scripted peer: a block list per user and the
// online statuses. It speaks the game's keys: "blocked_user_id" and "unblocked_user_id" (a 64-bit
// integer or its decimal text), "friends" (a list of 64-bit integers), and answers under "result".
// Not thread-safe: the peer calls it under its own lock.
class FriendsService {
 public:
  static constexpr const char* Status = "friendly_match.online_status";
  static constexpr const char* Block = "pvp.block_user";
  static constexpr const char* Unblock = "pvp.unblock_user";
  static constexpr const char* BlockedUsers = "pvp.blocked_users";
  static const std::vector<std::string>& Procedures();

  struct Answer {
    // The RESULT or ERROR frame.
    std::string frame;
    // A block list's change: the other user, and whether now blocked.
    std::optional<std::pair<uint64_t, bool>> change;
  };

  explicit FriendsService(FriendsServiceOptions options = {});

  // `joined` tells whether a user is joined to the peer now.
  Answer Call(uint64_t userId, const std::string& requestId, const std::string& procedure,
              const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs,
              const std::function<bool(uint64_t)>& joined);

  void SetOnline(uint64_t userId, bool online);
  // Sets an entry of a block list as the back end kept it (or back as it was), with no cap check.
  void Restore(uint64_t userId, uint64_t other, bool blocked);
  // Empty for a user who blocked no one.
  const std::set<uint64_t>& BlockedBy(uint64_t userId) const;
  // The log lines of refused calls, the latest kept.
  const std::vector<std::string>& Refusals() const { return _refusals; }

 private:
  std::string Refuse(const std::string& requestId, int code, const std::string& uri,
                     const std::string& message);

  FriendsServiceOptions _options;
  std::vector<std::string> _refusals;
};

}  // namespace ConnectionTests
