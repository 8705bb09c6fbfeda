/*
 * Plays the inbox on top of the packet route, with a message list and a record of received
 * commands for each player. Commands come in through responders set on the packet route, and
 * pushes go out through its queue. Tests may set lists and read the record while requests arrive,
 * so `_mutex` guards both maps.
 */
#include "framework/network/tests/backend/MessagesRoute.hpp"

#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

namespace {
constexpr const char* Names[] = {"messages.get", "messages.send", "messages.read", "messages.received",
                                 "messages.delete"};
}

// The responders capture `this`, so the packet route must not run them once this object is gone.
MessagesRoute::MessagesRoute(PacketRoute& packets) : _packets(packets) {
  for (const char* name : Names)
    _packets.SetResponder(name, [this](const std::string& userId, const std::string& command) {
      return Record(userId, command);
    });
}

std::string MessagesRoute::Record(const std::string& userId, const std::string& command) {
  auto cmd = Attributes::JsonAttrParser().ParseString(command)->AsDic();
  const std::string name = cmd->GetValue("cmd")->ToString();
  std::string args =
      cmd->ContainsKey("args") ? Attributes::JsonAttrSerializer().SerializeString(cmd->Get("args")) : "";
  std::lock_guard lock(_mutex);
  // A repeated packet adds nothing here, since the packet route does not run its responders again.
  _received[userId].emplace_back(name, std::move(args));
  if (name != "messages.get") return "{}";
  auto it = _lists.find(userId);
  // The list is joined in as JSON text: "[]" gives {"msgs":[]}.
  return std::string(R"({"msgs":)") + (it == _lists.end() ? FixtureList : it->second) + "}";
}

void MessagesRoute::SetMessages(const std::string& userId, std::string listJson) {
  std::lock_guard lock(_mutex);
  _lists[userId] = std::move(listJson);
}

void MessagesRoute::PushNew(const std::string& userId, const std::string& pushId,
                            const std::string& listJson) {
  // Push parses the joined text, so a malformed `listJson` throws here, before anything is queued.
  _packets.Push(userId, R"({"cid":)" + LocalBackend::JsonQuoted(pushId) + R"(,"cmd":"messages.new","ts":0,)" +
                            R"("args":{"msgs":)" + listJson + "}}");
}

std::vector<std::pair<std::string, std::string>> MessagesRoute::Received(const std::string& userId) const {
  std::lock_guard lock(_mutex);
  auto it = _received.find(userId);
  return it == _received.end() ? std::vector<std::pair<std::string, std::string>>{} : it->second;
}

}  // namespace Lanternfold::Network::Testing
