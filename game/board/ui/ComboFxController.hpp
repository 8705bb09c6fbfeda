#pragma once
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// The effect shown with a combo: one at a time, the template of the run's step (the last one
// for longer runs) copied into the container.
class ComboFxController : public Engyn::Behaviour {
  ENGYN_TYPE(ComboFxController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_container", _container);
    v("_fxTemplates", _fxTemplates);
  }

  // Replaces the current effect by the step's one. Without templates no effect shows (logged
  // once).
  void OnCombo(int combo);
  void Stop() { DestroyCurrentFx(); }
  void DestroyCurrentFx();

  const Engyn::Ref<Engyn::Transform>& CurrentFx() const { return _currentFx; }
  void SetFxTemplates(std::vector<Engyn::Ref<Engyn::Transform>> templates) {
    _fxTemplates = std::move(templates);
  }
  void SetContainer(Engyn::Ref<Engyn::Transform> container) { _container = std::move(container); }

 private:
  Engyn::Ref<Engyn::Transform> _container;
  std::vector<Engyn::Ref<Engyn::Transform>> _fxTemplates;
  Engyn::Ref<Engyn::Transform> _currentFx;
  bool _loggedNoTemplate = false;
};
