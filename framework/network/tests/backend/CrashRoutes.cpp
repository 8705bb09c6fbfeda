/*
 * Checks posted exception and crash reports and remembers the uuid of each accepted one. The
 * constructor registers both handlers, which share the same steps: the content type is tested
 * first, then ReportUuid pulls the uuid out of the parsed body, and only then is the mutex taken
 * to record it. The getters copy the lists under that mutex, so they can be called while requests
 * come in. The object must outlive the back end's use of its handlers.
 */
#include "framework/network/tests/backend/CrashRoutes.hpp"

#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"

namespace Lanternfold::Network::Testing {

namespace {

// A prefix match, so "application/json; charset=utf-8" passes as well.
bool IsJson(const BackendRequest& request) {
  return request.Header("Content-Type").starts_with("application/json");
}

// Malformed JSON becomes a null pointer, which lets callers treat it like a body of the wrong
// type.
Attributes::AttrPtr<Attributes::Attr> Parse(const BackendRequest& request) {
  try {
    Attributes::JsonAttrParser parser;
    return parser.Parse(request.body);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The uuid of a report's inner object ("exception" or "crash"), or "" when it is not a report.
std::string ReportUuid(const Attributes::AttrPtr<Attributes::Attr>& node, std::string_view inner) {
  if (!node || !node->IsDic()) return "";
  auto dic = node->AsDic();
  // These keys need only be present; their values are not looked at.
  for (const char* key : {"platform", "ts", "user_id", "device", "client"})
    if (!dic->ContainsKey(key)) return "";
  auto report = dic->Get(inner);
  if (!report || !report->IsDic()) return "";
  auto uuid = report->AsDic()->GetValue("uuid");
  return uuid ? uuid->ToString() : "";
}

}  // namespace

CrashRoutes::CrashRoutes(LocalBackend& backend) {
  backend.AddRoute("exceptions", [this](const BackendRequest& r) { return Exceptions(r); });
  backend.AddRoute("crash", [this](const BackendRequest& r) { return Crash(r); });
}

std::vector<std::string> CrashRoutes::ExceptionUuids() const {
  std::lock_guard lock(_mutex);
  return _exceptions;
}

std::vector<std::string> CrashRoutes::CrashUuids() const {
  std::lock_guard lock(_mutex);
  return _crashes;
}

BackendReply CrashRoutes::Exceptions(const BackendRequest& request) {
  if (!IsJson(request)) return LocalBackend::JsonReply(415, R"({"error":"not json"})");
  auto body = Parse(request);
  if (!body || !body->IsList()) return LocalBackend::JsonReply(400, R"({"error":"not a list"})");
  // The uuids gather here first, so a list is taken whole or not at all: one bad item after two
  // good ones answers 400 and records none. An empty list is accepted and adds nothing.
  std::vector<std::string> uuids;
  for (const auto& item : *body->AsList()) {
    std::string uuid = ReportUuid(item, "exception");
    if (uuid.empty()) return LocalBackend::JsonReply(400, R"({"error":"not an exception log"})");
    uuids.push_back(std::move(uuid));
  }
  std::lock_guard lock(_mutex);
  _exceptions.insert(_exceptions.end(), uuids.begin(), uuids.end());
  return LocalBackend::JsonReply(200, "{}");
}

BackendReply CrashRoutes::Crash(const BackendRequest& request) {
  if (!IsJson(request)) return LocalBackend::JsonReply(415, R"({"error":"not json"})");
  auto platform = request.queryParams.find("platform");
  if (platform == request.queryParams.end() || platform->second.empty())
    return LocalBackend::JsonReply(400, R"({"error":"no platform"})");
  std::string uuid = ReportUuid(Parse(request), "crash");
  // A missing or empty uuid counts as a malformed report, as it does in Exceptions.
  if (uuid.empty()) return LocalBackend::JsonReply(400, R"({"error":"not a crash log"})");
  std::lock_guard lock(_mutex);
  _crashes.push_back(std::move(uuid));
  return LocalBackend::JsonReply(200, "{}");
}

}  // namespace Lanternfold::Network::Testing
