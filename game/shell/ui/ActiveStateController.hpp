/*
 * Switches an object on or off by looking up the current state in a list set in the template or
 * from code.
 */
#pragma once
#include <set>
#include <type_traits>
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Shows its object only in the listed values of an enumeration.
template <class T>
class ActiveStateController : public Engyn::Behaviour {
  static_assert(std::is_enum_v<T>, "T must be an enumerated type");
  ENGYN_TYPE(ActiveStateController, (Engyn::Behaviour))

 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activeStates", _activeStates);
  }

  void UpdateActiveState(T state) {
    // The set is built on the first update, after the template has had its chance to fill the
    // list.
    if (!_initialized) {
      _activeStatesSet = std::set<T>(_activeStates.begin(), _activeStates.end());
      _initialized = true;
    }
    // A state that is not listed hides the object, so an empty list hides it in every state.
    GetSceneObject().SetActive(_activeStatesSet.count(state) > 0);
  }

  void SetActiveStates(std::vector<T> states) {
    _activeStates = std::move(states);
    // Makes the next update rebuild the set; the object's visibility does not change until then.
    _initialized = false;
  }

 private:
  std::vector<T> _activeStates;
  std::set<T> _activeStatesSet;
  bool _initialized = false;
};
