#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/connection/INetworkServerFactory.hpp"

namespace Lanternfold::Network {

// Makes servers of type T and tells every delegate about each. The typed creation is virtual, and
// the interface's Create goes through it, so a subclass may replace the whole creation.
template <class T>
class BaseNetworkServerFactory : public INetworkServerFactory {
 public:
  std::shared_ptr<INetworkServer> Create() override { return CreateTyped(); }
  void AddDelegate(INetworkServerFactoryDelegate* dlg) override {
    if (!dlg || std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) return;
    _delegates.push_back(dlg);
  }
  virtual std::shared_ptr<T> CreateTyped() {
    std::shared_ptr<T> server = DoCreate();
    SetupDelegates(server);
    return server;
  }

 protected:
  virtual std::shared_ptr<T> DoCreate() = 0;
  void SetupDelegates(const std::shared_ptr<T>& server) {
    const std::shared_ptr<INetworkServer> created = server;
    for (INetworkServerFactoryDelegate* dlg : std::vector(_delegates)) dlg->OnServerCreated(created);
  }

  std::vector<INetworkServerFactoryDelegate*> _delegates;
};

}  // namespace Lanternfold::Network
