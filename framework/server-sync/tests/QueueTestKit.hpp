#pragma once
#include <algorithm>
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
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace QueueTestKit {

using namespace Lanternfold;

// Keeps what is registered; Tick runs each element once, as one interval passing.
class ManualScheduler : public Engyn::Object, public Utils::IUpdateScheduler {
 public:
  struct Item {
    std::shared_ptr<Utils::IUpdateable> elm;
    float interval;
  };
  void Add(std::shared_ptr<Utils::IUpdateable> elm, Utils::UpdateableTimeMode, float interval) override {
    Remove(elm.get());
    items.push_back({std::move(elm), interval});
  }
  void Remove(const Utils::IUpdateable* elm) override {
    std::erase_if(items, [elm](const Item& i) { return i.elm.get() == elm; });
  }
  bool Contains(const Utils::IUpdateable* elm) const override {
    return std::any_of(items.begin(), items.end(), [elm](const Item& i) { return i.elm.get() == elm; });
  }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<float>>, Utils::UpdateableTimeMode, float) override {}
  void Remove(const Utils::IDeltaUpdateable<float>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<float>*) const override { return false; }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<int>>, Utils::UpdateableTimeIntMode, int) override {}
  void Remove(const Utils::IDeltaUpdateable<int>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<int>*) const override { return false; }
  void Tick() {
    auto copy = items;
    for (auto& i : copy) i.elm->Update();
  }
  std::vector<Item> items;
};

// Addresses requests as the login endpoint does: POST under user and device, with the session.
class TestEndpoint : public Login::ILoginEndpoint {
 public:
  explicit TestEndpoint(std::string base = "https://moss.test/") : _base(std::move(base)) {}
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    if (Throws) throw std::runtime_error("setup failed");
    req.SetUrl(*_base + "u1/d1/" + uri);
    req.SetMethod(Network::HttpRequest::MethodType::POST);
    if (!SessionId.empty()) req.AddQueryParam("session_id", SessionId);
  }
  std::string SessionId = "s1";
  bool Throws = false;

 private:
  std::optional<std::string> _base;
};

// Runs what is registered for a pushed name and counts the runs.
class CountingReceiver : public ServerSync::ICommandReceiver {
 public:
  bool Receive(const Attributes::AttrPtr<Attributes::AttrDic>& data, std::string& commandId) override {
    commandId = ServerSync::STCCommand::getId(data);
    const std::string name = ServerSync::STCCommand::getName(data);
    if (name == "explode") throw std::runtime_error("push failed");
    if (std::find(Names.begin(), Names.end(), name) == Names.end()) return false;
    Runs.push_back(commandId);
    return true;
  }
  void RegisterCommand(const std::string& name, std::shared_ptr<ServerSync::ISTCCommandFactory>) override {
    Names.push_back(name);
  }
  void RegisterCommand(const std::string& name, ServerSync::CommandCallback) override {
    Names.push_back(name);
  }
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
  return body ? std::string(body->begin(), body->end()) : std::string();
}

struct GeneralErrorRecord {
  ServerSync::CommandQueueErrorType Type;
  Base::Error Err;
};

}  // namespace QueueTestKit
