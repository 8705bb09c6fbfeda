#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Object.hpp"

namespace QueueTestKit {

using namespace Lanternfold;

using ManualScheduler = Utils::FakeUpdateScheduler;

// Addresses requests as the login endpoint does: POST under user and device, with the session once
// one is known. `UrlOf`, when set, gives the address instead (a local back end's).
class TestEndpoint : public Engyn::Object, public Login::ILoginEndpoint {
 public:
  explicit TestEndpoint(std::string base = "https://moss.test/") : _base(std::move(base)) {}
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    // Thrown before the request is touched, so a failed setup leaves its address, method and
    // parameters as they were.
    if (Throws) throw std::runtime_error("setup failed");
    // With the default base, uri "track" becomes the base followed by "u1/d1/track". The base must
    // hold a value unless UrlOf is set.
    req.SetUrl(UrlOf ? UrlOf(uri) : *_base + "u1/d1/" + uri);
    req.SetMethod(Network::HttpRequest::MethodType::POST);
    if (!SessionId.empty()) req.AddQueryParam("session_id", SessionId);
  }
  std::string SessionId = "s1";
  bool Throws = false;
  std::function<std::string(const std::string&)> UrlOf;

 private:
  std::optional<std::string> _base;
};

// Runs what is registered for a pushed name and counts the runs.
class CountingReceiver : public ServerSync::ICommandReceiver {
 public:
  bool Receive(const Attributes::AttrPtr<Attributes::AttrDic>& data, std::string& commandId) override {
    // The id is handed out before the throw and the early return below, so the caller has it for a
    // push that fails or is unknown too.
    commandId = ServerSync::STCCommand::getId(data);
    const std::string name = ServerSync::STCCommand::getName(data);
    if (name == "explode") throw std::runtime_error("push failed");
    if (std::find(Names.begin(), Names.end(), name) == Names.end()) return false;
    Runs.push_back(commandId);
    return true;
  }
  // Both overloads keep only the name and drop the factory or callback. A name may be registered
  // twice here without an error.
  void RegisterCommand(const std::string& name, std::shared_ptr<ServerSync::ISTCCommandFactory>) override {
    Names.push_back(name);
  }
  void RegisterCommand(const std::string& name, ServerSync::CommandCallback) override {
    Names.push_back(name);
  }
  // Removes each equal entry, so one call undoes a double registration; an unknown name changes
  // nothing.
  void UnregisterCommand(const std::string& name) override { std::erase(Names, name); }
  std::vector<std::string> Names;
  std::vector<std::string> Runs;
};

inline std::string Json(const Attributes::AttrPtr<Attributes::Attr>& attr) {
  return Attributes::JsonAttrSerializer().SerializeString(attr);
}
inline Attributes::AttrPtr<Attributes::Attr> Parse(std::string_view text) {
  return Attributes::JsonAttrParser().ParseString(text);
}
inline std::string BodyText(const Network::HttpRequest& req) {
  const auto& body = req.Body();
  // A request without a body reads as an empty string.
  return body ? std::string(body->begin(), body->end()) : std::string();
}

struct GeneralErrorRecord {
  ServerSync::CommandQueueErrorType Type;
  Base::Error Err;
};

}  // namespace QueueTestKit
