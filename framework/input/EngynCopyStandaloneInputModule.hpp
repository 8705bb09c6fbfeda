#pragma once
#include "framework/input/EngynCopyPointerInputModule.hpp"

namespace Lanternfold::EventSystems {

// The complete module (touch, mouse, wheel, navigation) with the framework's delivery rules.
class EngynCopyStandaloneInputModule : public EngynCopyModuleHooks<Engyn::StandaloneInputModule> {
  ENGYN_TYPE(EngynCopyStandaloneInputModule, (Engyn::StandaloneInputModule))
};

// The same module on the engine's own rules: the plain executor, drags not sent to the module's
// object, and a scroll in every pass that has one, without end-of-scroll.
class EngynStandaloneInputModule : public Engyn::StandaloneInputModule {
  ENGYN_TYPE(EngynStandaloneInputModule, (Engyn::StandaloneInputModule))
 protected:
  Engyn::SceneObject* MirrorTarget() const override { return &GetSceneObject(); }
};

}  // namespace Lanternfold::EventSystems
