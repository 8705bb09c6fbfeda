#include "framework/server-sync/MessageCenterInstaller.hpp"

namespace Lanternfold::ServerSync {

void MessageCenterInstaller::InstallBindings(Dependency::IBindingContainer&) {
  // Nothing is bound yet.
}

}  // namespace Lanternfold::ServerSync
