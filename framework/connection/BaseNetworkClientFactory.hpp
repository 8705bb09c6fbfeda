#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/connection/INetworkClientFactory.hpp"

namespace Lanternfold::Network {

// Makes clients of type T and tells every delegate about each, in the order the delegates were
// added.
template <class T>
class BaseNetworkClientFactory : public INetworkClientFactory {
 public:
  std::shared_ptr<INetworkClient> Create() override { return CreateTyped(); }
  void AddDelegate(INetworkClientFactoryDelegate* dlg) override {
    if (!dlg || std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) return;
    _delegates.push_back(dlg);
  }
  // The typed creation: DoCreate, then the delegates.
  std::shared_ptr<T> CreateTyped() {
    std::shared_ptr<T> client = DoCreate();
    SetupDelegates(client);
    return client;
  }

 protected:
  virtual std::shared_ptr<T> DoCreate() = 0;
  void SetupDelegates(const std::shared_ptr<T>& client) {
    const std::shared_ptr<INetworkClient> created = client;
    for (INetworkClientFactoryDelegate* dlg : std::vector(_delegates)) dlg->OnClientCreated(created);
  }

  std::vector<INetworkClientFactoryDelegate*> _delegates;
};

}  // namespace Lanternfold::Network
