/*
 * Wraps a FakeNetworkClient and adds the endpoint, proxy and app-lifecycle side of a WebSocket
 * client. Messages, delegates, receivers and the connect, disconnect and dispose counts live in
 * Inner, so a test scripts replies and pumps there. The connection flags are kept here, and
 * Connected() reads this class's own flag. A test therefore reports outcomes through the
 * ReportConnected and ReportDisconnected of this class, not those of Inner.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/connection/FakeNetworkClient.hpp"
#include "framework/connection/IWebSocketClient.hpp"

namespace Lanternfold::Network {

// For tests: a WebSocket client over the scripted client. Connect only marks it connecting;
// the test reports the outcome. SetUrls replaces the socket silently, as the transports do.
class FakeWebSocketClient final : public IWebSocketClient {
 public:
  explicit FakeWebSocketClient(std::vector<std::string> urls = {"wss://realtime.test/ws"})
      : _urls(std::move(urls)) {}

  FakeNetworkClient Inner;
  int SetUrlsCalls = 0;
  int Pings = 0;
  int WillGoBackgroundCalls = 0;
  int WasOnBackgroundCalls = 0;
  bool Standby = false;

  // The flags change before Inner raises the event, so a delegate that asks Connected() or
  // ConnectedUrl() in its callback sees the new state.
  void ReportConnected() {
    _connecting = false;
    _connected = true;
    Inner.ReportConnected();
  }
  void ReportDisconnected() {
    _connecting = false;
    _connected = false;
    Inner.ReportDisconnected();
  }

  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) override {
    return Inner.CreateMessage(data);
  }
  bool Connected() const override { return _connected; }
  void Connect() override {
    // A call while connected leaves Connecting() false but still counts in Inner.ConnectCalls.
    if (!_connected) _connecting = true;
    Inner.Connect();
  }
  // Only counted: Connected() keeps its value until the test calls ReportDisconnected().
  void Disconnect() override { Inner.Disconnect(); }
  void AddDelegate(INetworkClientDelegate* dlg) override { Inner.AddDelegate(dlg); }
  void RemoveDelegate(INetworkClientDelegate* dlg) override { Inner.RemoveDelegate(dlg); }
  void RegisterReceiver(INetworkMessageReceiver* receiver) override { Inner.RegisterReceiver(receiver); }
  int32_t GetDelay(int32_t) override { return 0; }
  bool LatencySupported() const override { return false; }
  int32_t Latency() const override { return -1; }
  void Dispose() override { Inner.Dispose(); }
  std::optional<std::string> ConnectedUrl() const override {
    // The first endpoint stands for the one in use: with urls {a, b} a connected client reports a.
    if (!_connected || _urls.empty()) return std::nullopt;
    return _urls.front();
  }
  bool Connecting() const override { return _connecting; }
  bool InStandby() const override { return Standby; }
  const std::vector<std::string>& Urls() const override { return _urls; }
  void SetUrls(std::vector<std::string> urls) override {
    ++SetUrlsCalls;
    _urls = std::move(urls);
    // A connect under way is dropped too, and a new Connect() is needed; Inner is not told, so
    // delegates get no OnClientDisconnected.
    _connected = false;
    _connecting = false;
  }
  const std::string& Proxy() const override { return _proxy; }
  void SetProxy(std::string proxy) override { _proxy = std::move(proxy); }
  void Ping() override { ++Pings; }
  void OnWillGoBackground() override { ++WillGoBackgroundCalls; }
  void OnWasOnBackground() override { ++WasOnBackgroundCalls; }

 private:
  std::vector<std::string> _urls;
  std::string _proxy;
  bool _connected = false;
  bool _connecting = false;
};

}  // namespace Lanternfold::Network
