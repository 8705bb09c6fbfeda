/*
 * Gives the connection manager's tests a complete setting made of fakes around the real manager
 * and the real scheduler. The fixture wires them together in its constructor, and its helpers then
 * play the other side: they report the socket as connected, deliver the router's frames as JSON
 * text and advance the time. No step happens by itself, so a test decides the order of the
 * socket's events and the timers.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/FakeWebSocketClient.hpp"
#include "framework/connection/tests/ConnectionTestSupport.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/login/ILoginGenericData.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/utils/UpdateScheduler.hpp"

namespace ConnectionTests {

using Connection::ConnectionManager;
using Network::FakeWebSocketClient;

class FakeAppInfo final : public Engyn::Object, public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return "seed"; }
  std::string Id() override { return "es.test.app"; }
  std::string StoreId() override { return "store"; }
  std::string Version() override { return "1.0.0"; }
  std::string ShortVersion() override { return "1.0"; }
  // Differs from the "en" that the fixture's Language function returns, so a test can tell which
  // of the two reached the join.
  std::string Language() override { return "es"; }
  std::string Country() override { return "ES"; }
};

// The login's answer, as far as the manager reads it: the realtime endpoints.
class FakeGenericData final : public Engyn::Object, public Login::ILoginGenericData {
 public:
  std::shared_ptr<const Login::GenericData> Current;
  // Builds a new object and swaps the pointer, so whoever still holds the earlier data sees it
  // unchanged.
  void SetEndpoints(std::vector<std::string> urls) {
    auto data = std::make_shared<Login::GenericData>();
    data->Social = Login::SocialFrameworkData{std::move(urls)};
    Current = std::move(data);
  }
  std::shared_ptr<const Login::GenericData> Data() const override { return Current; }
};

// A manager on a fake socket, driven by the real scheduler one frame at a time.
class ManagerFixture : public ::testing::Test {
 protected:
  static constexpr const char* Endpoint = "wss://realtime.test/ws";

  ManagerFixture() {
    // Set before the manager exists, so that lines logged from its construction on are collected
    // too.
    Base::Log::SetLogger(log);
    generic->SetEndpoints({Endpoint});
    users->Id = 42;
    users->Token = "tok-secret";
    users->Privilege = "priv-secret";
    device->App = std::make_shared<FakeAppInfo>();
    manager = std::make_shared<ConnectionManager>(socket);
    manager->SessionWatcher = session;
    manager->UserService = users;
    manager->DeviceInfo = device;
    manager->Language = [] { return std::string("en"); };
    manager->SetLoginGenericData(generic);
    manager->SetAppEvents(events);
    manager->SetScheduler(scheduler);
  }
  ~ManagerFixture() override {
    // The manager goes first, while the collector is still the logger; the global logger is then
    // cleared so that the next test does not inherit it.
    manager.reset();
    Base::Log::SetLogger(nullptr);
  }

  // Passes the same step for both of the scheduler's times, so timers advance alike whichever one
  // they follow.
  void Frame(float seconds = 0.1f) { scheduler->Update(seconds, seconds); }
  std::vector<std::string>& Sent() { return socket->Inner.Sent; }
  std::string LastSent() { return socket->Inner.LastSent(); }
  void Deliver(const std::string& text) { socket->Inner.Deliver(text); }
  // Connected and HELLO sent, WELCOME not yet.
  void Hello() {
    // Runs no frame in between: the manager sends HELLO from within ReportConnected.
    manager->Connect();
    socket->ReportConnected();
  }
  // Joined with the given WELCOME details; the sent frames are forgotten.
  void Joined(const std::string& details = "{}", int64_t session = 77) {
    Hello();
    // With the defaults this is [2,77,{}], the WELCOME of session 77 with empty details.
    Deliver("[2," + std::to_string(session) + "," + details + "]");
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(manager->IsConnected());
    Sent().clear();
  }

  std::shared_ptr<LogCollector> log = std::make_shared<LogCollector>();
  std::shared_ptr<FakeWebSocketClient> socket = std::make_shared<FakeWebSocketClient>();
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<FakeGenericData> generic = std::make_shared<FakeGenericData>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  // Filled in the constructor's body, after the fakes above have been created by their
  // initializers.
  std::shared_ptr<ConnectionManager> manager;
};

}  // namespace ConnectionTests
