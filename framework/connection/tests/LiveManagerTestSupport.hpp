#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/tests/ConnectionManagerTestSupport.hpp"

namespace ConnectionTests {

// The manager over the real managed socket against a server on loopback, run frame by frame.
class LiveManagerTest : public ::testing::Test {
 protected:
  // The socket starts on a dead endpoint: the login's endpoints (`url`) are the ones joined.
  void BuildManager(const std::string& url) {
    generic->SetEndpoints({url});
    socket = std::make_shared<WebSockets::ManagedWebSocketClient>(
        std::vector<std::string>{"ws://127.0.0.1:1/ws"}, std::vector<std::string>{"wamp.2.json"}, scheduler);
    manager = std::make_shared<ConnectionManager>(socket);
    manager->SessionWatcher = session;
    manager->UserService = users;
    manager->DeviceInfo = device;
    manager->Language = [] { return std::string("en"); };
    manager->SetLoginGenericData(generic);
    manager->SetScheduler(scheduler);
  }
  void DisposeManager() {
    if (manager) manager->Dispose();
    manager.reset();
    socket.reset();
  }
  // Runs frames until `done` holds; the socket's and the server's threads work meanwhile. The
  // deadline only ends a broken run.
  bool RunUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      scheduler->Update(0.02f, 0.02f);
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  bool Join() {
    manager->Connect();
    return RunUntil([&] { return manager->IsConnected(); });
  }

  std::shared_ptr<LogCollector> log = std::make_shared<LogCollector>();
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<FakeGenericData> generic = std::make_shared<FakeGenericData>();
  std::shared_ptr<WebSockets::ManagedWebSocketClient> socket;
  std::shared_ptr<ConnectionManager> manager;
};

}  // namespace ConnectionTests
