#pragma once
#include "framework/network/IConnectivityWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Connectivity {

// For tests: the status is whatever the test sets; Reconnect only counts its calls.
class FakeConnectivityWatcher : public Engyn::Object, public IConnectivityWatcher {
 public:
  explicit FakeConnectivityWatcher(ConnectivityStatus status = ConnectivityStatus::Connected)
      : _status(status) {}

  int ReconnectCalls = 0;

  ConnectivityStatus Connectivity() const override { return _status; }
  Engyn::Event<ConnectivityStatus>& ConnectivityChange() override { return _change; }
  void Reconnect() override { ++ReconnectCalls; }

  // Raises the change only for a different value, as the real watcher does.
  void SetConnectivity(ConnectivityStatus status) {
    if (status == _status) return;
    _status = status;
    _change.Raise(status);
  }

 private:
  ConnectivityStatus _status;
  Engyn::Event<ConnectivityStatus> _change;
};

}  // namespace Lanternfold::Connectivity
