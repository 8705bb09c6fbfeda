#include "framework/dependency/DependencyConfigurer.hpp"

#include "framework/dependency/Services.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Dependency {

void DependencyConfigurer::Awake() {
  Engyn::Ref<Services> services = Services::Instance();
  services->Install(Installers);
  services->Initialize();
  Engyn::Destroy(&GetSceneObject());
}

}  // namespace Lanternfold::Dependency
