#pragma once
#include "framework/dependency/Installer.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Mossglyphs {

// The embedded offline default: an empty crash reporter (the crash installer, when listed, puts the
// real one in its place), the local login (also the login endpoint, without a back end), no
// account linking, an always-offline session, the app facts, the native utilities and the device
// facts. Bound as defaults, so the real services' installers
// replace them.
class OfflineServicesInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(OfflineServicesInstaller, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};

// Every type the shipped data files name: framework first, then the game.
void RegisterAppTypes(Engyn::TypeRegistry& registry);

}  // namespace Mossglyphs
