#pragma once
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Network {

struct NetworkStatsSettings {
  // When false the installer binds nothing.
  bool Rebind = true;
  // Seconds between latency polls of each wrapped client.
  int PingInterval = 10;

  template <class V>
  void Fields(V& v) {
    v("Rebind", Rebind);
    v("PingInterval", PingInterval);
  }
};

// Decorates the network client and server factories so that every client and server they make
// comes out wrapped in the statistics. Nothing binds a factory in this build, so nothing is
// wrapped yet.
class NetworkStatsInstaller : public Dependency::InstallerBase<NetworkStatsSettings> {
  ENGYN_TYPE(NetworkStatsInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

// Registers the module's types for data files.
void RegisterConnectionTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Network
