#include "framework/input/InputTypes.hpp"

#include "framework/input/IEndScrollHandler.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::EventSystems {

void RegisterInputTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterInterface<IEndScrollHandler>(registry);
  Engyn::RegisterComponent<EngynCopyStandaloneInputModule>(registry, 0, "orlath");
  Engyn::RegisterComponent<EngynStandaloneInputModule>(registry, 0, "orlath");
  Engyn::RegisterComponent<LFStandaloneInputModule>(registry, 0, "orlath");
}

}  // namespace Lanternfold::EventSystems
