/*
 * Plays the router's side of a WAMP connection from a script: a text frame comes in through
 * Answer, and the frames to send back are returned. Before a session joins, Answer hands HELLO to
 * AnswerHello; afterwards calls go through AnswerCall to the control procedure, the friends
 * service, the duel service or the canned answers. Frames for other connections wait in an outbox,
 * and the wake callback prompts those connections to collect them through NextDue and Due.
 * Sessions, outbox, cuts, log and services share one mutex: the public methods take it, and the
 * private helpers count on it being held.
 */
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/attributes/JsonDepth.hpp"
#include "framework/connection/MsgCode.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace ConnectionTests {

using namespace Lanternfold::Attributes;
using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::WAMP::MsgCode;

namespace {

std::string Json(const AttrPtr<Attr>& attr) {
  return JsonAttrSerializer().SerializeString(attr);
}

// False for null, for a list or object, and for a number sent as text, so callers can pass a
// missing element straight in.
bool IsInteger(const AttrPtr<Attr>& attr) {
  if (!attr || !attr->IsValue()) return false;
  const AttrValueType type = attr->AsValue()->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG;
}

// Empty for null and for lists and objects, so a missing field and one of the wrong shape look the
// same to the caller.
std::string Text(const AttrPtr<Attr>& attr) {
  return attr && attr->IsValue() ? attr->AsValue()->ToString() : std::string();
}

// Both arguments are quoted here, so callers pass plain text: "no session" with
// "wamp.error.protocol_violation" gives [3,{"message":"no
// session"},"wamp.error.protocol_violation"].
std::string Abort(const std::string& message, const std::string& reason) {
  return "[3,{\"message\":" + LocalBackend::JsonQuoted(message) + "}," + LocalBackend::JsonQuoted(reason) +
         "]";
}

}  // namespace

// The names that get an empty RESULT when neither the friends service nor the duel service has
// answered them first. AnswerCall looks here after both, so an entry that a service also handles
// matters only while that service is not running.
const std::vector<std::string>& ScriptedWampPeer::GameProcedures() {
  static const std::vector<std::string> procedures = {"pvp.matchmaking.join",
                                                      "pvp.matchmaking.leave",
                                                      "pvp.match.resolve_word",
                                                      "pvp.match.leave",
                                                      "friendly_match.send_request",
                                                      "friendly_match.cancel_request",
                                                      "friendly_match.accept_request",
                                                      "friendly_match.decline_request",
                                                      "friendly_match.busy",
                                                      "friendly_match.online_status",
                                                      "pvp.block_user",
                                                      "pvp.unblock_user",
                                                      "pvp.blocked_users"};
  return procedures;
}

// The names answered from the script's "answers" object. A name listed here but absent from the
// script still succeeds, with {}; a name in no list at all gets a no_such_procedure error.
const std::vector<std::string>& ScriptedWampPeer::SocialProcedures() {
  static const std::vector<std::string> procedures = {"alliance.member.info",
                                                      "players.ranking",
                                                      "alliance.info",
                                                      "alliance.ranking",
                                                      "alliance.search",
                                                      "alliance.create",
                                                      "alliance.edit",
                                                      "alliance.join",
                                                      "alliance.request.join",
                                                      "alliance.member.leave",
                                                      "alliance.member.accept",
                                                      "alliance.member.decline",
                                                      "alliance.member.kickoff",
                                                      "alliance.member.promote",
                                                      "notification.received",
                                                      "chat.report.user",
                                                      "messaging_system.send",
                                                      "messaging_system.delete",
                                                      "messaging_system.add_properties",
                                                      "messaging_system.remove_properties",
                                                      "donation.login",
                                                      "donation.request",
                                                      "donation.contribute",
                                                      "donation.collect",
                                                      "donation.remove",
                                                      "friends.login",
                                                      "friends.list",
                                                      "friends.invite.send",
                                                      "friends.invite.cancel",
                                                      "friends.invite.accept",
                                                      "friends.invite.decline",
                                                      "friends.remove"};
  return procedures;
}

// AnswerHello checks the keys in this order and names the first one missing: a HELLO without
// country and language is refused with "HELLO lacks country".
const std::vector<std::string>& ScriptedWampPeer::HelloKeys() {
  static const std::vector<std::string> keys = {"user_id", "security_token", "device_uid",
                                                "country", "platform",       "language"};
  return keys;
}

namespace {

// 4 << 20 is 4194304 bytes, 4 MiB.
constexpr size_t MaxScriptLength = 4 << 20;

// The file's JSON object, or the error text.
std::variant<AttrPtr<AttrDic>, std::string> ReadJsonObject(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read " + file;
  std::string text;
  // One byte beyond the limit is asked for, so an oversized file shows itself without being read
  // whole: a file of exactly 4194304 bytes passes, one byte more fills the buffer and is refused.
  text.resize(MaxScriptLength + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cuts the buffer to what was really read; otherwise a short file would be parsed with a tail of
  // zero bytes.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > MaxScriptLength)
    return file + " is longer than " + std::to_string(MaxScriptLength) + " bytes";
  // Depth is measured on the raw text, so the parser is never given a document nested beyond the
  // limit that also holds for frames.
  if (JsonNestsDeeperThan(text, ScriptedWampPeer::MaxFrameDepth)) return file + " nests too deep";
  try {
    AttrPtr<Attr> parsed = JsonAttrParser().ParseString(text);
    if (parsed && parsed->IsDic()) return parsed->AsDic();
  } catch (const Engyn::SerializationError& e) {
    return file + ": " + e.what();
  }
  return file + " does not hold a JSON object";
}

// Null for a null dictionary, a missing key or a value that is not an object. A caller that must
// tell a missing key from a wrong type has to ask ContainsKey as well, as LoadSocialScript does.
AttrPtr<AttrDic> ObjectUnder(const AttrPtr<AttrDic>& dic, std::string_view key) {
  const AttrPtr<Attr> node = dic ? dic->Get(key) : nullptr;
  return node && node->IsDic() ? node->AsDic() : nullptr;
}

}  // namespace

// Returns the error text, or nothing on success. The options are written only after every check
// has passed, so a refused script leaves them as they were.
std::optional<std::string> LoadSocialScript(const std::string& file, ScriptedWampPeerOptions& options) {
  auto read = ReadJsonObject(file);
  if (const std::string* error = std::get_if<std::string>(&read)) return *error;
  const AttrPtr<AttrDic> script = std::get<AttrPtr<AttrDic>>(read);
  for (const char* key : {"services", "pending", "answers"})
    if (script->ContainsKey(key) && !ObjectUnder(script, key))
      return file + ": \"" + key + "\" is not an object";
  if (AttrPtr<AttrDic> services = ObjectUnder(script, "services")) options.ServicesJson = Json(services);
  if (AttrPtr<AttrDic> pending = ObjectUnder(script, "pending")) options.PendingJson = Json(pending);
  // Only the path is kept for the answers. The peer's constructor reads the file again, so it must
  // still be there and readable at that point.
  options.AnswersFile = file;
  return std::nullopt;
}

// Services are turned into JSON text once, as a run of members that each begin with a comma, so
// AnswerHello can append them behind its own "notification" member. From {"a":1,"notification":{}}
// comes ,"a":1 because a second "notification" would duplicate that key in WELCOME. Services that
// are not an object, or an answers file that cannot be read, throw std::invalid_argument.
ScriptedWampPeer::ScriptedWampPeer(ScriptedWampPeerOptions options)
    : _options(std::move(options)), _friends(_options.Friends) {
  AttrPtr<Attr> parsed =
      JsonAttrParser().ParseString(_options.ServicesJson.empty() ? "{}" : _options.ServicesJson);
  if (!parsed || !parsed->IsDic()) throw std::invalid_argument("the script's services are not a JSON object");
  for (const auto& [key, value] : *parsed->AsDic())
    if (key != "notification")
      _services += "," + LocalBackend::JsonQuoted(std::string(key)) + ":" + Json(value);
  // Starts as an empty object, so without an answers file, or with one lacking "answers", each
  // social procedure is answered with {}.
  _answers = MakeAttr<AttrDic>();
  if (_options.Duels) _duels = std::make_unique<DuelService>(*_options.Duels);
  if (_options.AnswersFile.empty()) return;
  auto read = ReadJsonObject(_options.AnswersFile);
  if (const std::string* error = std::get_if<std::string>(&read)) throw std::invalid_argument(*error);
  if (AttrPtr<AttrDic> answers = ObjectUnder(std::get<AttrPtr<AttrDic>>(read), "answers")) _answers = answers;
}

// Replaces whatever session was stored under this number, so a reused connection number does not
// inherit a join or a bot timer.
void ScriptedWampPeer::Opened(int connection) {
  std::lock_guard lock(_mutex);
  _sessions[connection] = Session{};
  _sessions[connection].connection = connection;
}

void ScriptedWampPeer::Closed(int connection) {
  std::lock_guard lock(_mutex);
  _sessions.erase(connection);
  _outbox.erase(connection);
  _cuts.erase(connection);
  // Route returns the frames meant for the caller, here the closed connection, and they are
  // dropped. What the duel service has to tell other players is queued for them, and they are
  // woken.
  if (_duels) Route(connection, _duels->Gone(connection, std::chrono::steady_clock::now()));
}

// Route and CutUser run the callback while holding the mutex, so it must not wait for a thread
// that is itself inside the peer.
void ScriptedWampPeer::SetWake(std::function<void(int connection)> wake) {
  std::lock_guard lock(_mutex);
  _wake = std::move(wake);
}

// The callback runs under the lock, so it sees the duel service at rest; the reference must not be
// used after it returns. Without a duel service it is not called.
void ScriptedWampPeer::InspectDuels(const std::function<void(const DuelService&)>& look) const {
  std::lock_guard lock(_mutex);
  if (_duels) look(*_duels);
}

// Returns a copy, because the service's own set may change as soon as the lock is released.
std::set<uint64_t> ScriptedWampPeer::BlockedBy(uint64_t userId) const {
  std::lock_guard lock(_mutex);
  return _friends.BlockedBy(userId);
}

void ScriptedWampPeer::SetOnline(uint64_t userId, bool online) {
  std::lock_guard lock(_mutex);
  _friends.SetOnline(userId, online);
}

// Only marks the connection and wakes it; Due's duel branch then emits the cut and ends the
// session, so until then the user still counts as joined. At most one connection is marked per
// call, and false means the user has no joined session.
bool ScriptedWampPeer::CutUser(uint64_t userId) {
  std::lock_guard lock(_mutex);
  for (auto& [connection, session] : _sessions) {
    if (!session.joined || session.userId != userId) continue;
    _cuts.insert(connection);
    if (_wake) _wake(connection);
    return true;
  }
  return false;
}

// Splits the duel service's output: frames for the caller are returned in order, the others go to
// their connections' outboxes. An event's text is only the keyword arguments and is wrapped here:
// with topic 7, next id 12 and {"x":1} the frame is [36,7,12,{},[],{"x":1}]. Other frames arrive
// complete and pass unchanged.
std::vector<PeerReply> ScriptedWampPeer::Route(int caller, std::vector<DuelService::Outgoing> frames) {
  std::vector<PeerReply> replies;
  const int64_t topic = _options.Topics.empty() ? 0 : _options.Topics.front();
  std::vector<int> woken;
  for (DuelService::Outgoing& frame : frames) {
    std::string text = frame.event ? "[36," + std::to_string(topic) + "," + std::to_string(_nextId++) +
                                         ",{},[]," + frame.text + "]"
                                   : std::move(frame.text);
    if (frame.connection == caller) {
      replies.push_back(Out(std::move(text)));
      continue;
    }
    // A frame for a connection without a session is dropped, or an outbox would be created that
    // nobody empties.
    if (!_sessions.count(frame.connection)) continue;
    // Queued frames are not logged yet; Due passes them through Out, so the log shows them when
    // they are handed over.
    _outbox[frame.connection].push_back(std::move(text));
    // Each connection is woken once per batch: three frames for connection 5 cause one wake.
    if (std::find(woken.begin(), woken.end(), frame.connection) == woken.end())
      woken.push_back(frame.connection);
  }
  if (_wake)
    for (const int connection : woken) _wake(connection);
  return replies;
}

// No value means there is nothing to wait for, as for a connection that is unknown or not joined.
std::optional<std::chrono::steady_clock::time_point> ScriptedWampPeer::NextDue(int connection) {
  std::lock_guard lock(_mutex);
  const auto it = _sessions.find(connection);
  if (it == _sessions.end() || !it->second.joined) return std::nullopt;
  if (!_duels) return it->second.botAt;
  if (const auto box = _outbox.find(connection);
      (box != _outbox.end() && !box->second.empty()) || _cuts.count(connection))
    return std::chrono::steady_clock::now();
  // This deadline belongs to the duel service as a whole, not to this connection. Whichever
  // connection calls Due first advances the service, and Route spreads the resulting frames.
  return _duels->NextDue();
}

std::vector<PeerReply> ScriptedWampPeer::Due(int connection, std::chrono::steady_clock::time_point now) {
  std::lock_guard lock(_mutex);
  const auto it = _sessions.find(connection);
  if (it == _sessions.end() || !it->second.joined) return {};
  if (_duels) {
    std::vector<PeerReply> replies = Route(connection, _duels->Advance(now));
    std::vector<std::string> queued;
    // Swapping takes the frames and leaves the box empty in one step, so a second call does not
    // send them again.
    if (const auto box = _outbox.find(connection); box != _outbox.end()) queued.swap(box->second);
    for (std::string& frame : queued) replies.push_back(Out(std::move(frame)));
    // The cut comes after the queued frames, so they still go out before the connection drops.
    // Erasing the mark while testing it makes the cut happen once. The duel service is not told
    // here; Closed does that.
    if (_cuts.erase(connection)) {
      it->second.joined = false;
      Write("{\"cut\":true}");
      replies.push_back(PeerReply{PeerReply::Kind::Cut, std::string(), 1000});
    }
    return replies;
  }
  // An early call is harmless: the timer stays set until its time is reached.
  if (!it->second.botAt || *it->second.botAt > now) return {};
  // Cleared before answering, so one matchmaking join yields one event.
  it->second.botAt.reset();
  const int64_t topic = _options.Topics.empty() ? 0 : _options.Topics.front();
  return {Out("[36," + std::to_string(topic) + "," + std::to_string(_nextId++) + ",{},[],{\"type\":502}]")};
}

// Logs the refusals added since `before`, a RefusalCount taken ahead of the duel call. The service
// may keep fewer lines than it has counted, hence the minimum: from 10 to 13 with 50 kept, the
// last three are written; with only 2 kept, those two. Needs a duel service.
void ScriptedWampPeer::WriteRefusals(uint64_t before) {
  const auto& kept = _duels->Refusals();
  const uint64_t fresh = std::min<uint64_t>(_duels->RefusalCount() - before, kept.size());
  for (size_t i = kept.size() - fresh; i < kept.size(); ++i)
    Write("{\"refused\":" + LocalBackend::JsonQuoted(kept[i]) + "}");
}

std::vector<std::string> ScriptedWampPeer::Log() const {
  std::lock_guard lock(_mutex);
  return _log;
}

std::optional<uint64_t> ScriptedWampPeer::LastUserId() const {
  std::lock_guard lock(_mutex);
  return _lastUserId;
}

int ScriptedWampPeer::Joins() const {
  std::lock_guard lock(_mutex);
  return _joins;
}

// The file is opened for appending and closed again for each line, so a reader finds it complete
// up to the latest frame. The file keeps every line, while the copy in memory loses its oldest
// once MaxLogLines is reached.
void ScriptedWampPeer::Write(std::string line) {
  if (!_options.LogFile.empty()) {
    std::ofstream out(_options.LogFile, std::ios::app);
    out << line << '\n';
  }
  if (_log.size() >= MaxLogLines) _log.erase(_log.begin());
  _log.push_back(std::move(line));
}

// Text replies are built here so that none leaves without an "out" line in the log. The frame is
// logged before it is moved into the reply.
PeerReply ScriptedWampPeer::Out(std::string frame) {
  Write("{\"out\":" + LocalBackend::JsonQuoted(frame) + "}");
  return PeerReply{PeerReply::Kind::Text, std::move(frame), 1000};
}

std::vector<PeerReply> ScriptedWampPeer::Answer(int connection, const std::string& frame) {
  std::lock_guard lock(_mutex);
  // Creates the session if the connection is not known yet, so the rest can rely on one being
  // there.
  Session& session = _sessions[connection];
  session.connection = connection;
  AttrPtr<AttrList> msg;
  // Length and depth are checked before parsing. `msg` stays null unless the frame is a non-empty
  // list that begins with an integer, so the code below may read element 0 unchecked.
  if (frame.size() <= MaxFrameLength && !JsonNestsDeeperThan(frame, MaxFrameDepth)) {
    try {
      AttrPtr<Attr> parsed = JsonAttrParser().ParseString(frame);
      if (parsed && parsed->IsList() && parsed->AsList()->Count() > 0 && IsInteger(parsed->AsList()->Get(0)))
        msg = parsed->AsList();
    } catch (const Engyn::SerializationError&) {
    }
  }
  // A malformed frame gets no reply and leaves the session as it is; the log keeps its first 256
  // characters at most.
  if (!msg) {
    Write("{\"malformed\":" + LocalBackend::JsonQuoted(frame.substr(0, 256)) + "}");
    return {};
  }
  const int32_t code = msg->Get(0)->AsValue()->ToInt();
  // HELLO is logged by AnswerHello, its token masked.
  if (code != MsgCode::HELLO) Write("{\"in\":" + LocalBackend::JsonQuoted(frame) + "}");
  // Until a HELLO is accepted, ABORT and GOODBYE pass in silence and anything else is met with an
  // ABORT. This also holds after a goodbye or a cut, which clear `joined` but keep the session.
  if (!session.joined) {
    if (code == MsgCode::HELLO) return AnswerHello(session, msg);
    if (code == MsgCode::ABORT || code == MsgCode::GOODBYE) return {};
    return {Out(Abort("no session", "wamp.error.protocol_violation"))};
  }
  // Null when the message is too short; IsInteger turns that into false, so the cases below need
  // no check of their own.
  const AttrPtr<Attr> id = msg->Count() > 1 ? msg->Get(1) : nullptr;
  switch (code) {
    case MsgCode::GOODBYE: {
      session.joined = false;
      // The reply is put together before the duel service hears of the departure. Frames which
      // that produces for this connection are dropped, and other players' frames are queued.
      std::vector<PeerReply> replies{Out(R"([6,{},"wamp.close.goodbye_and_out"])")};
      if (_duels) Route(connection, _duels->Gone(connection, std::chrono::steady_clock::now()));
      return replies;
    }
    case MsgCode::ABORT:
      session.joined = false;
      if (_duels) Route(connection, _duels->Gone(connection, std::chrono::steady_clock::now()));
      return {};
    case MsgCode::CALL:
      return AnswerCall(session, msg);
    // Acknowledged only when the options ask for it, with a fresh publication id. The event itself
    // is not passed on to any subscriber.
    case MsgCode::PUBLISH: {
      const AttrPtr<Attr> options = msg->Count() > 2 ? msg->Get(2) : nullptr;
      if (!IsInteger(id) || !options || !options->IsDic()) return {};
      const AttrPtr<Attr> ack = options->AsDic()->Get("acknowledge");
      if (!ack || !ack->IsValue() || !ack->AsValue()->ToBool()) return {};
      return {Out("[17," + Json(id) + "," + std::to_string(_nextId++) + "]")};
    }
    // The subscription id is freshly drawn from the shared counter, so it is not looked up among
    // the configured topics.
    case MsgCode::SUBSCRIBE:
      if (!IsInteger(id)) return {};
      return {Out("[33," + Json(id) + "," + std::to_string(_nextId++) + "]")};
    case MsgCode::UNSUBSCRIBE:
      if (!IsInteger(id)) return {};
      return {Out("[35," + Json(id) + "]")};
    // A HELLO on a session that has already joined ends up here and gets no answer.
    default:
      return {};
  }
}

// Runs the checks in order: shape, required keys, user id, privilege token, security token.
// Session state changes only once all have passed, so a refused HELLO leaves the session unjoined
// and the client may try again on the same connection.
std::vector<PeerReply> ScriptedWampPeer::AnswerHello(Session& session, const AttrPtr<AttrList>& msg) {
  const AttrPtr<Attr> realm = msg->Count() > 1 ? msg->Get(1) : nullptr;
  const AttrPtr<Attr> detailsNode = msg->Count() > 2 ? msg->Get(2) : nullptr;
  if (msg->Count() != 3 || !realm || !realm->IsValue() || !detailsNode || !detailsNode->IsDic()) {
    Write("{\"malformed\":\"HELLO\"}");
    return {Out(Abort("HELLO needs a realm and details", "wamp.error.protocol_violation"))};
  }
  const AttrPtr<AttrDic> details = detailsNode->AsDic();
  // The tokens are masked in a clone because the real security token is still read from `details`
  // further down.
  AttrPtr<AttrDic> shown = details->Clone()->AsDic();
  if (shown->ContainsKey("security_token")) shown->SetValue("security_token", "***");
  if (shown->ContainsKey("privilege_token")) shown->SetValue("privilege_token", "***");
  // An id sent as -1 becomes 18446744073709551615. Anything but an integer leaves the id empty,
  // which is logged as empty text and refused below.
  const AttrPtr<Attr> userNode = details->Get("user_id");
  // The client sends the unsigned id as the signed integer of the same bits.
  const std::optional<uint64_t> userId =
      IsInteger(userNode) ? std::optional<uint64_t>(static_cast<uint64_t>(userNode->AsValue()->ToLong()))
                          : std::nullopt;
  std::string line = "{\"hello\":{\"realm\":" + LocalBackend::JsonQuoted(Text(realm)) +
                     ",\"user_id\":" + LocalBackend::JsonQuoted(userId ? std::to_string(*userId) : "") +
                     ",\"details\":" + Json(shown) + "}}";
  // Written ahead of the remaining checks, so a refused HELLO can be found in the log too.
  Write(line);

  for (const std::string& key : HelloKeys())
    if (!details->ContainsKey(key)) return {Out(Abort("HELLO lacks " + key, "wamp.error.invalid_argument"))};
  if (!userId || *userId == 0)
    return {Out(Abort("user_id must be an integer", "wamp.error.invalid_argument"))};
  if (details->ContainsKey("privilege_token"))
    return {Out(Abort("privilege tokens are not taken here", "wamp.error.not_authorized"))};
  const std::string token = Text(details->Get("security_token"));
  // An empty token is refused even when no AcceptToken is set, and the callback is not asked about
  // it. Without a callback any other token is accepted.
  const bool accepted = !token.empty() && (!_options.AcceptToken || _options.AcceptToken(*userId, token));
  if (!accepted) return {Out(Abort("the token does not match the user", "wamp.error.not_authorized"))};

  session.joined = true;
  // Drops a bot timer left from an earlier join on this connection, which would otherwise fire in
  // the new session.
  session.botAt.reset();
  session.userId = *userId;
  ++_joins;
  _lastUserId = userId;
  session.id = _nextId++;
  // Runs under the lock and receives the line with the tokens masked.
  if (_options.OnHello) _options.OnHello(line);
  std::string services = _services;
  if (_duels) {
    const uint64_t refusedBefore = _duels->RefusalCount();
    // Only the frames for other players are kept here. The joining player's own pending requests
    // travel in WELCOME instead, through the "friendly_match_requests" member added below.
    Route(session.connection, _duels->Joined(session.connection, *userId, std::chrono::steady_clock::now()));
    WriteRefusals(refusedBefore);
    services += ",\"friendly_match_requests\":" + _duels->PendingRequestsJson(*userId);
    // The block list kept in the back end's file from an earlier run.
    for (const uint64_t blocked : _duels->BlockedBy(*userId)) _friends.Restore(*userId, blocked, true);
  }
  // The duel service learns the block list the back end already holds.
  for (const uint64_t blocked : _friends.BlockedBy(*userId)) MirrorBlock(session, blocked, true);
  // Topics 3 and 4 become {"subscription_id":3},{"subscription_id":4}; without topics the list in
  // WELCOME is empty.
  std::string topics;
  for (const int64_t topic : _options.Topics)
    topics +=
        (topics.empty() ? "" : ",") + std::string("{\"subscription_id\":") + std::to_string(topic) + "}";
  return {Out("[2," + std::to_string(session.id) +
              ",{\"roles\":{\"broker\":{},\"dealer\":{}},\"services\":{\"notification\":{\"topics\":[" +
              topics + "],\"pending\":" + _options.PendingJson + "}" + services + "}}]")};
}

// A CALL is [48, id, options, procedure, args, kwargs], hence the indexes 1, 3 and 5. The first
// match wins: control procedure, friends service, duel service, game list, social list, then an
// error.
std::vector<PeerReply> ScriptedWampPeer::AnswerCall(Session& session, const AttrPtr<AttrList>& msg) {
  const AttrPtr<Attr> id = msg->Count() > 1 ? msg->Get(1) : nullptr;
  const AttrPtr<Attr> procedure = msg->Count() > 3 ? msg->Get(3) : nullptr;
  // Without an integer id there is no request that an ERROR could refer to, so the call is left
  // unanswered.
  if (!IsInteger(id) || !procedure || !procedure->IsValue()) return {};
  const std::string name = Text(procedure);
  const std::string requestId = Json(id);
  if (name == ControlProcedure) {
    const AttrPtr<Attr> kwargs = msg->Count() > 5 ? msg->Get(5) : nullptr;
    return AnswerControl(session, id->AsValue()->ToLong(),
                         kwargs && kwargs->IsDic() ? kwargs->AsDic() : MakeAttr<AttrDic>());
  }
  // Asked before the duel service, so a block or unblock is answered from the friends' list, and
  // the duel service hears of it through MirrorBlock.
  const auto& friends = FriendsService::Procedures();
  if (std::find(friends.begin(), friends.end(), name) != friends.end()) {
    const AttrPtr<Attr> kwargs = msg->Count() > 5 ? msg->Get(5) : nullptr;
    return AnswerFriends(session, requestId, name, kwargs && kwargs->IsDic() ? kwargs->AsDic() : nullptr);
  }
  if (_duels) {
    const auto& served = DuelService::Procedures();
    if (std::find(served.begin(), served.end(), name) != served.end()) {
      const AttrPtr<Attr> kwargs = msg->Count() > 5 ? msg->Get(5) : nullptr;
      // Taken before the call, so WriteRefusals can tell the refusals of this call from older
      // ones.
      const uint64_t refusedBefore = _duels->RefusalCount();
      std::vector<PeerReply> replies = Route(
          session.connection, _duels->Call(session.connection, requestId, name,
                                           kwargs && kwargs->IsDic() ? kwargs->AsDic() : MakeAttr<AttrDic>(),
                                           std::chrono::steady_clock::now()));
      WriteRefusals(refusedBefore);
      return replies;
    }
  }
  const auto& game = GameProcedures();
  // Only sets or clears the timer; the call then falls through to the game list for its empty
  // RESULT. The event follows later, when Due finds the timer expired.
  if (_options.MatchmakingPlaysBot && !_duels) {
    if (name == "pvp.matchmaking.join")
      session.botAt = std::chrono::steady_clock::now() + _options.MatchmakingBotAfter;
    else if (name == "pvp.matchmaking.leave")
      session.botAt.reset();
  }
  if (std::find(game.begin(), game.end(), name) != game.end())
    return {Out("[50," + requestId + ",{},[],{}]")};
  const auto& social = SocialProcedures();
  if (std::find(social.begin(), social.end(), name) != social.end()) {
    const AttrPtr<AttrDic> answer = ObjectUnder(_answers, name);
    return {Out("[50," + requestId + ",{},[]," + (answer ? Json(answer) : std::string("{}")) + "]")};
  }
  return {Out("[8,48," + requestId + ",{},\"wamp.error.no_such_procedure\"]")};
}

std::vector<PeerReply> ScriptedWampPeer::AnswerFriends(Session& session, const std::string& requestId,
                                                       const std::string& procedure,
                                                       const AttrPtr<AttrDic>& kwargs) {
  // Reads the sessions without locking, as Answer already holds the mutex.
  auto joined = [this](uint64_t userId) {
    for (const auto& [connection, other] : _sessions)
      if (other.joined && other.userId == userId) return true;
    return false;
  };
  FriendsService::Answer answer = _friends.Call(session.userId, requestId, procedure, kwargs, joined);
  if (answer.change) {
    // The caller's request id is passed along, so a refusal that comes back can be sent to the
    // caller as it stands.
    if (std::optional<std::string> unkept =
            MirrorBlock(session, answer.change->first, answer.change->second, requestId)) {
      // The back end's file did not take it: the list stays as it was, and the caller hears so.
      _friends.Restore(session.userId, answer.change->first, !answer.change->second);
      return {Out(std::move(*unkept))};
    }
  }
  return {Out(std::move(answer.frame))};
}

// Repeats a block list change in the duel service. Returns that service's ERROR frame if the
// change was not kept, and nothing otherwise, also when there is no duel service.
std::optional<std::string> ScriptedWampPeer::MirrorBlock(const Session& session, uint64_t other, bool blocked,
                                                         const std::string& requestId) {
  if (!_duels) return std::nullopt;
  auto kwargs = MakeAttr<AttrDic>();
  // Sent as decimal text, which carries ids above the signed 64-bit range unchanged.
  kwargs->SetValue("user_id", std::to_string(other));
  const uint64_t refusedBefore = _duels->RefusalCount();
  // Its answer is the friends service's to give, but for a change the back end's file refused.
  std::vector<DuelService::Outgoing> frames =
      _duels->Call(session.connection, requestId, blocked ? FriendsService::Block : FriendsService::Unblock,
                   kwargs, std::chrono::steady_clock::now());
  WriteRefusals(refusedBefore);
  // The URI is searched for with its quotes, so a longer URI that merely contains it does not
  // match. Events are skipped, since their text is no ERROR frame.
  for (DuelService::Outgoing& frame : frames)
    if (!frame.event &&
        frame.text.find("\"" + std::string(DuelService::NotKeptUri) + "\"") != std::string::npos)
      return std::move(frame.text);
  return std::nullopt;
}

// Lets a test steer the peer through an ordinary call: "do" names the action. Except for "error"
// and unknown actions, the caller gets an empty RESULT first and the scripted effect after it.
std::vector<PeerReply> ScriptedWampPeer::AnswerControl(Session& session, int64_t requestId,
                                                       const AttrPtr<AttrDic>& kwargs) {
  const std::string action = Text(kwargs->Get("do"));
  const std::string id = std::to_string(requestId);
  const std::string result = "[50," + id + ",{},[],{}]";
  if (action == "notify") {
    const AttrPtr<Attr> sub = kwargs->Get("subscription_id");
    // Falls back to the first configured topic, or to 0 when there is none.
    const int64_t subscription =
        IsInteger(sub) ? sub->AsValue()->ToLong() : (_options.Topics.empty() ? 0 : _options.Topics.front());
    const AttrPtr<Attr> payload = kwargs->Get("payload");
    const std::string type =
        std::to_string(kwargs->Get("type") ? kwargs->Get("type")->AsValue()->ToInt() : 0);
    std::string eventKwargs = "{\"type\":" + type + ",\"payload\":" +
                              (payload && payload->IsDic() ? Json(payload) : std::string("{}")) + "}";
    // An object under "kwargs" replaces the payload form, and its members stand beside the type.
    // The outer type wins: type 5 with {"a":1,"type":9} gives {"type":5,"a":1}.
    if (AttrPtr<AttrDic> flat = ObjectUnder(kwargs, "kwargs")) {
      eventKwargs = "{\"type\":" + type;
      for (const auto& [key, value] : *flat)
        if (key != "type")
          eventKwargs += "," + LocalBackend::JsonQuoted(std::string(key)) + ":" + Json(value);
      eventKwargs += "}";
    }
    // Braced initialisers are evaluated left to right, so the log also shows the RESULT before the
    // event.
    return {Out(result), Out("[36," + std::to_string(subscription) + "," + std::to_string(_nextId++) +
                             ",{},[]," + eventKwargs + "]")};
  }
  if (action == "goodbye") {
    // The session is over at once, so the client's own GOODBYE in reply is met with silence in
    // Answer.
    session.joined = false;
    return {Out(result), Out(R"([6,{},"wamp.close.system_shutdown"])")};
  }
  if (action == "cut") {
    session.joined = false;
    Write("{\"cut\":true}");
    return {Out(result), PeerReply{PeerReply::Kind::Cut, std::string(), 1000}};
  }
  // The text goes out verbatim, whether or not it is valid WAMP, so a test can send the client any
  // frame. A missing "frame" sends empty text.
  if (action == "send") return {Out(result), Out(Text(kwargs->Get("frame")))};
  // Fails the call itself, so there is no RESULT here; "details" may be any JSON value and
  // defaults to {}.
  if (action == "error") {
    const AttrPtr<Attr> details = kwargs->Get("details");
    return {Out("[8,48," + id + "," + (details ? Json(details) : std::string("{}")) +
                ",\"wamp.error.runtime_error\",[\"scripted\"]]")};
  }
  return {Out("[8,48," + id + ",{},\"wamp.error.invalid_argument\"]")};
}

}  // namespace ConnectionTests
