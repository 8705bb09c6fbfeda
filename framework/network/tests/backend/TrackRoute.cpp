/*
 * Serves both batch paths with one handler: the body is parsed and checked, its events are logged
 * under the mutex, and the observer is told last, with the lock released. The handler tells the
 * paths apart by the request's path, and only the authorised one has its events checked for
 * resends. The log, the set of seen pairs and the observer are shared by requests and readers, so
 * each access takes the mutex and the readers return copies.
 */
#include "framework/network/tests/backend/TrackRoute.hpp"

#include <exception>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"

namespace Lanternfold::Network::Testing {

using Attributes::Attr;
using Attributes::AttrPtr;

namespace {
BackendReply Refused(const std::string& why) {
  return LocalBackend::JsonReply(400,
                                 R"({"error":{"code":400,"message":)" + LocalBackend::JsonQuoted(why) + "}}");
}
}  // namespace

// Both handlers capture this, so the route must stay alive for as long as the back end can call
// them.
TrackRoute::TrackRoute(LocalBackend& backend) {
  backend.AddRoute(AuthorizedPath, [this](const BackendRequest& r) { return Answer(r); });
  backend.AddRoute(
      UnauthorizedPath, [this](const BackendRequest& r) { return Answer(r); }, false, false);
}

void TrackRoute::SetObserver(
    std::function<void(const std::string&, const std::vector<std::string>&)> observer) {
  std::lock_guard lock(_mutex);
  _observer = std::move(observer);
}

BackendReply TrackRoute::Answer(const BackendRequest& request) {
  AttrPtr<Attr> body;
  try {
    body = Attributes::JsonAttrParser().Parse(request.body);
  } catch (const std::exception&) {
    return Refused("the batch does not read");
  }
  if (!body || !body->IsDic()) return Refused("the batch is not an object");
  auto dic = body->AsDic();
  if (!dic->Get("common")->IsDic()) return Refused("the batch has no common part");
  auto events = dic->Get("events");
  if (!events->IsList()) return Refused("the batch has no events");
  const bool auth = request.path == AuthorizedPath;
  auto session = request.queryParams.find(LocalBackend::SessionIdParam);
  const std::string sessionId = session == request.queryParams.end() ? std::string() : session->second;
  std::vector<std::string> types;
  std::function<void(const std::string&, const std::vector<std::string>&)> observer;
  {
    std::lock_guard lock(_mutex);
    for (const auto& item : *events->AsList()) {
      // An entry that is not an object is passed over without refusing the batch, so its
      // neighbours are still logged.
      if (!item || !item->IsDic()) continue;
      auto event = item->AsDic();
      Received received{request.path, sessionId, event->GetValue("type")->ToString(), -1};
      if (event->ContainsKey("num")) received.Num = event->GetValue("num")->ToLong();
      // The insert reports false for a pair already in the set. If one session sends 4 and 5, then
      // 5 and 6, the log gets 4, 5, 6; a 5 from another session is a different pair and is logged
      // too.
      if (auth && !_seen.insert({sessionId, received.Num}).second) continue;  // a resend
      // The type is copied out before the next statement moves the record away.
      types.push_back(received.Type);
      _events.push_back(std::move(received));
    }
    // Copied under the lock and called after it: an observer that reads Events() would otherwise
    // lock the same non-recursive mutex twice. A batch made up of resends still reaches it, with
    // an empty list.
    observer = _observer;
  }
  if (observer) observer(request.path, types);
  return LocalBackend::JsonReply(200, "{}");
}

std::vector<TrackRoute::Received> TrackRoute::Events() const {
  std::lock_guard lock(_mutex);
  return _events;
}

std::vector<std::string> TrackRoute::Types(const std::string& path) const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> out;
  for (const auto& e : _events)
    if (e.Path == path) out.push_back(e.Type);
  return out;
}

}  // namespace Lanternfold::Network::Testing
