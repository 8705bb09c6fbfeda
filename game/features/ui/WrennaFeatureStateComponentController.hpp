#pragma once
#include <set>
#include <vector>

#include "game/features/ui/WrennaFeatureWidgetInterfaces.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// One object of the popup shown exactly in the states its template lists.
class WrennaFeatureStateComponentController : public Engyn::Behaviour,
                                              public IWrennaFeatureStateComponentController {
  ENGYN_TYPE(WrennaFeatureStateComponentController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activeStates", _activeStates);
  }

  void UpdateVisualState(WrennaFeatureVisualState state) override;
  void SetActiveStates(std::vector<int32_t> states) {
    _activeStates = std::move(states);
    _built = false;
  }

 private:
  // The template's states as their numbers (the enumeration's values).
  std::vector<int32_t> _activeStates;
  std::set<int32_t> _states;
  bool _built = false;
};
