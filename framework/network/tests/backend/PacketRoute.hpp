#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The back end's "packet": every command of a packet is answered by its id ("sync" stores
// args.value under args.key for the player, every other name is only answered), the commands
// pushed to the player ride along in every answer until acknowledged, and a packet is applied
// once per (player, session, pid): a repeat gets the recorded answer and changes nothing. Statuses and
// broken answers are scripted on the back end (LocalBackend::Script) and come before this route.
class PacketRoute {
 public:
  static constexpr const char* Path = "packet";

  PacketRoute(LocalBackend& backend, AccountStore& accounts);

  BackendReply Answer(const BackendRequest& request);
  // A pushed command {"cid", "cmd", "ts", "args"} (JSON text) for the player.
  void Push(const std::string& userId, const std::string& command);
  size_t PendingPushes(const std::string& userId) const;
  // (session, pid) of every packet applied, in order; repeats are not in it.
  std::vector<std::pair<std::string, int64_t>> Applied() const;
  // Answers the commands of one name (by the player's id and the command): the JSON text of the
  // response; without a responder the response is an empty dictionary.
  using Responder = std::function<std::string(const std::string& userId, const std::string& command)>;
  void SetResponder(const std::string& name, Responder responder);
  // A responder that may also store values for the player: the (key, JSON text) pairs it adds are
  // written in the packet's own transaction, as "sync" values are.
  using StoringResponder =
      std::function<std::string(const std::string& userId, const std::string& command,
                                std::vector<std::pair<std::string, std::string>>& values)>;
  void SetStoringResponder(const std::string& name, StoringResponder responder);

 private:
  AccountStore& _accounts;
  mutable std::mutex _mutex;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> _pushes;  // user: (cid, command)
  std::vector<std::pair<std::string, int64_t>> _applied;
  std::map<std::string, StoringResponder> _responders;
};

}  // namespace Lanternfold::Network::Testing
