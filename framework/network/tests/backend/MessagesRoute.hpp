#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/network/tests/backend/PacketRoute.hpp"

namespace Lanternfold::Network::Testing {

// The inbox's commands on the "packet" route: "messages.get" answers {"msgs": the player's list}
// (a fixture list until one is set), and PushNew hands the player a "messages.new" push, which
// the packet route repeats in every answer until it is acknowledged. The names of the other
// inbox commands the players sent are kept for the tests.
class MessagesRoute {
 public:
  static constexpr const char* FixtureList =
      R"([{"id":"welcome-1","type":"gift","params":{"gold":25},)"
      R"("origin":{"type":"system","id":"0","name":"Mossglyphs","icon":"icon_gift"}},)"
      R"({"id":"welcome-2","type":"note","params":{"text":"New levels every week"},)"
      R"("origin":{"type":"system","id":"0","name":"Mossglyphs","icon":"icon_note"}}])";

  explicit MessagesRoute(PacketRoute& packets);

  // The JSON list "messages.get" answers for the player.
  void SetMessages(const std::string& userId, std::string listJson);
  // Pushes {"msgs": listJson} as "messages.new" with the push id given.
  void PushNew(const std::string& userId, const std::string& pushId, const std::string& listJson);
  // The inbox commands the player sent ("messages.get", "messages.received" ...) with their
  // arguments' JSON text, in order.
  std::vector<std::pair<std::string, std::string>> Received(const std::string& userId) const;

 private:
  std::string Record(const std::string& userId, const std::string& command);

  PacketRoute& _packets;
  mutable std::mutex _mutex;
  std::map<std::string, std::string> _lists;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> _received;
};

}  // namespace Lanternfold::Network::Testing
