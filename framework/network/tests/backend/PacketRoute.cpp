/*
 * Answers packets of game commands, without running the responders again for a packet whose answer
 * is already recorded. For a new packet, Answer runs the responder of each command that has one,
 * gathers the values to store and hands them to the account store together with the answer. What
 * the store returns is the base of the reply. Pushes wait in memory for each player and are added
 * to every such reply until acknowledged. `_mutex` guards the responders, the pushes and the list
 * of applied packets.
 */
#include "framework/network/tests/backend/PacketRoute.hpp"

#include <exception>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
BackendReply Refused(const std::string& why) {
  return LocalBackend::JsonReply(400,
                                 R"({"error":{"code":400,"message":)" + LocalBackend::JsonQuoted(why) + "}}");
}
}  // namespace

PacketRoute::PacketRoute(LocalBackend& backend, AccountStore& accounts) : _accounts(accounts) {
  backend.AddRoute(Path, [this](const BackendRequest& request) { return Answer(request); });
}

void PacketRoute::Push(const std::string& userId, const std::string& command) {
  // Parsed before it is queued, so text that is not JSON throws at the caller and not in a later
  // answer.
  AttrPtr<Attr> parsed = Attributes::JsonAttrParser().ParseString(command);
  const std::string cid = parsed->AsDic()->GetValue("cid")->ToString();
  std::lock_guard lock(_mutex);
  _pushes[userId].emplace_back(cid, command);
}

size_t PacketRoute::PendingPushes(const std::string& userId) const {
  std::lock_guard lock(_mutex);
  auto it = _pushes.find(userId);
  return it == _pushes.end() ? 0 : it->second.size();
}

void PacketRoute::SetResponder(const std::string& name, Responder responder) {
  // The adapter ignores the list of values, so both kinds share `_responders` and the last one set
  // for a name counts.
  SetStoringResponder(
      name, [responder = std::move(responder)](const std::string& userId, const std::string& command,
                                               std::vector<std::pair<std::string, std::string>>&) {
        return responder(userId, command);
      });
}

void PacketRoute::SetStoringResponder(const std::string& name, StoringResponder responder) {
  std::lock_guard lock(_mutex);
  _responders[name] = std::move(responder);
}

std::vector<std::pair<std::string, int64_t>> PacketRoute::Applied() const {
  std::lock_guard lock(_mutex);
  return _applied;
}

BackendReply PacketRoute::Answer(const BackendRequest& request) {
  // at() finds the id because the route was added as one needing a session: the back end refuses a
  // request without it first.
  const auto session = request.queryParams.at(LocalBackend::SessionIdParam);
  AttrPtr<AttrDic> body;
  try {
    AttrPtr<Attr> parsed = Attributes::JsonAttrParser().Parse(request.body);
    if (parsed && parsed->IsDic()) body = parsed->AsDic();
  } catch (const std::exception&) {
  }
  // A body that fails to parse, is no object or lacks "pid" ends in the same 400.
  if (!body || !body->ContainsKey("pid")) return Refused("the packet does not read");
  const int64_t pid = body->GetValue("pid")->ToLong();
  // A repeat changes nothing: its commands' responders, which may change state, are not run again.
  bool repeat = false;
  try {
    repeat = _accounts.RecordedAnswer(request.userId, session, pid).has_value();
  } catch (const std::exception& e) {
    return LocalBackend::JsonReply(
        500, R"({"error":{"code":500,"message":)" + LocalBackend::JsonQuoted(e.what()) + "}}");
  }

  auto commands = MakeAttr<AttrDic>();
  std::vector<std::pair<std::string, std::string>> values;
  AttrPtr<Attr> list;
  if (body->TryGet("commands", list) && list && list->IsList()) {
    const auto items = list->AsList();
    for (const auto& item : *items) {
      const auto cmd = item ? item->AsDic() : MakeAttr<AttrDic>();
      const std::string cid = cmd->GetValue("cid")->ToString();
      // The answer is keyed by cid, so a command without one is neither run nor stored.
      if (cid.empty()) continue;
      if (cmd->GetValue("cmd")->ToString() == "sync") {
        const auto args = cmd->Get("args")->AsDic();
        std::string key = args->GetValue("key")->ToString();
        // "data" is the key the login reads back, so a sync without a key is what the player
        // resumes from.
        if (key.empty()) key = "data";
        values.emplace_back(key, Attributes::JsonAttrSerializer().SerializeString(args->Get("value")));
      }
      auto entry = MakeAttr<AttrDic>();
      StoringResponder responder;
      {
        // Copied out under the lock and called without it: a responder that calls Push would
        // otherwise lock `_mutex` twice and hang.
        std::lock_guard lock(_mutex);
        if (auto it = _responders.find(cmd->GetValue("cmd")->ToString()); it != _responders.end())
          responder = it->second;
      }
      // A responder that throws ends the request before ApplyPacket, so none of the gathered
      // values reach the store.
      if (responder && !repeat)
        entry->Set("response",
                   Attributes::JsonAttrParser().ParseString(responder(
                       request.userId, Attributes::JsonAttrSerializer().SerializeString(cmd), values)));
      else
        entry->Set("response", MakeAttr<AttrDic>());
      commands->Set(cid, entry);
    }
  }
  // For pid 7 and one command "a" without a responder this builds
  // {"packets":{"7":{"commands":{"a":{"response":{}}}}}}.
  auto packet = MakeAttr<AttrDic>();
  packet->Set("commands", commands);
  auto packets = MakeAttr<AttrDic>();
  packets->Set(std::to_string(pid), packet);
  auto answer = MakeAttr<AttrDic>();
  answer->Set("packets", packets);

  // Pushes are added after this step, so the answer handed to the store holds none of them.
  AccountStore::PacketResult result;
  try {
    result = _accounts.ApplyPacket(request.userId, session, pid, values,
                                   Attributes::JsonAttrSerializer().SerializeString(answer));
  } catch (const std::exception& e) {
    return LocalBackend::JsonReply(
        500, R"({"error":{"code":500,"message":)" + LocalBackend::JsonQuoted(e.what()) + "}}");
  }
  AttrPtr<AttrDic> reply = Attributes::JsonAttrParser().ParseString(result.answer)->AsDic();

  std::lock_guard lock(_mutex);
  if (!result.repeat) _applied.emplace_back(session, pid);
  auto& pushes = _pushes[request.userId];
  AttrPtr<Attr> acks;
  // Acks go first: with p1 and p2 waiting, acks ["p1"] leave only p2 for this answer.
  if (body->TryGet("acks", acks) && acks && acks->IsList()) {
    const auto ackList = acks->AsList();
    for (const auto& ack : *ackList) {
      const std::string id = ack ? ack->AsValue()->ToString() : std::string();
      std::erase_if(pushes, [&id](const auto& p) { return p.first == id; });
    }
  }
  if (!pushes.empty()) {
    auto pushed = MakeAttr<AttrDic>();
    for (const auto& [cid, text] : pushes) pushed->Set(cid, Attributes::JsonAttrParser().ParseString(text));
    auto push = MakeAttr<AttrDic>();
    push->Set("commands", pushed);
    reply->Set("push", push);
  }
  return LocalBackend::JsonReply(200, Attributes::JsonAttrSerializer().SerializeString(reply));
}

}  // namespace Lanternfold::Network::Testing
