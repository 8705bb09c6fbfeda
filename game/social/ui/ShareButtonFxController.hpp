/*
 * Declares a component that holds one particle effect and one pending shine coroutine, both
 * started from OnEnable. The references and the delay come through Fields, and the other two
 * members are runtime state.
 */
#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/UIShiny.hpp"

// The invite button's sparkle: one particle effect kept under its container, and the shine started
// again a moment after each enable.
class ShareButtonFxController : public Engyn::Behaviour {
  ENGYN_TYPE(ShareButtonFxController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_fxContainer", _fxContainer);
    v("_fxTemplate", _fxTemplate);
    v("_shiny", _shiny);
    v("_fxShinyDelay", _fxShinyDelay);
  }

  const Engyn::Ref<Engyn::ParticleSystem>& CurrentFx() const { return _currentFx; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Static, with the component passed as a reference parameter: the coroutine's frame keeps its
  // own copy of it across the wait instead of a bare this pointer.
  static Engyn::Routine StartShineLater(Engyn::Ref<ShareButtonFxController> self, float delay);

  Engyn::Ref<Engyn::Transform> _fxContainer;
  Engyn::Ref<Engyn::ParticleSystem> _fxTemplate;
  Engyn::Ref<Engyn::UIShiny> _shiny;
  // Seconds between enabling and the shine.
  float _fxShinyDelay = 0;
  Engyn::Ref<Engyn::ParticleSystem> _currentFx;
  // Kept so that the next enable can stop a wait still pending.
  Engyn::Routine _shine;
};
