/*
 * Enters the input layer's interfaces, components and installers into a type registry in a single
 * call.
 */
#include "framework/input/InputTypes.hpp"

#include "framework/input/EngynGestureDetector.hpp"
#include "framework/input/EventSystemsInstaller.hpp"
#include "framework/input/GestureDetectorInstaller.hpp"
#include "framework/input/IEndScrollHandler.hpp"
#include "framework/input/ITouchPrioritizable.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "framework/input/PhysicsRaycasterCustomSort.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::EventSystems {

// Interfaces, components and plain types each have their own registration call, and a new type
// needs the one that fits it. EngynCopyStandaloneInputModule goes in ahead of
// LFStandaloneInputModule, which derives from it. The gesture detector's types are entered here as
// well although they live in another namespace, so callers need no second call for them.
void RegisterInputTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterInterface<IEndScrollHandler>(registry);
  Engyn::RegisterComponent<EngynCopyStandaloneInputModule>(registry, 0, "orlath");
  Engyn::RegisterComponent<EngynStandaloneInputModule>(registry, 0, "orlath");
  Engyn::RegisterComponent<LFStandaloneInputModule>(registry, 0, "orlath");
  Engyn::RegisterInterface<ITouchPrioritizable>(registry);
  Engyn::RegisterComponent<PhysicsRaycasterCustomSort>(registry, 0, "orlath");
  Engyn::RegisterType<EventSystemsInstaller>(registry, "orlath");
  Engyn::RegisterInterface<GestureDetector::IGestureDetector>(registry);
  Engyn::RegisterComponent<GestureDetector::EngynGestureDetector>(registry, 0, "orlath");
  Engyn::RegisterType<GestureDetector::GestureDetectorInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::EventSystems
