#include "framework/server-sync/QualityStatsInstaller.hpp"

namespace Lanternfold::ServerSync {

void QualityStatsInstaller::InstallBindings(Dependency::IBindingContainer&) {
  // Nothing is bound yet.
}

}  // namespace Lanternfold::ServerSync
