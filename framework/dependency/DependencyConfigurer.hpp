#pragma once
#include <vector>

#include "framework/dependency/Installer.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Dependency {

// Put in every scene that needs services, with the installers that scene needs:
//   {"name": "Configurer", "components": [{"$type": "DependencyConfigurer",
//     "Installers": ["res:Installers/StorageInstaller"]}]}
// When the scene comes in it installs its list through Services, initialises, and destroys its
// own object. It runs before every other component of its scene (ExecutionOrder).
class DependencyConfigurer final : public Engyn::Behaviour {
  ENGYN_TYPE(DependencyConfigurer, (Engyn::Behaviour))
 public:
  static constexpr int ExecutionOrder = -32000;

  std::vector<Engyn::Ref<Installer>> Installers;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Installers", Installers);
  }

 protected:
  void Awake() override;
};

}  // namespace Lanternfold::Dependency
