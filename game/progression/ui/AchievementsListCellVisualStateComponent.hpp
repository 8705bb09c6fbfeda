#pragma once
#include <map>

#include "game/progression/ui/IAchievementsVisualStateComponent.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// An element of a row given one visual per state by its template: `C` is the component on the
// same object that shows it, `V` the kind of visual (a sprite, a colour).
template <class C, class V>
class AchievementsListCellVisualStateComponent : public Engyn::Behaviour,
                                                 public IAchievementsVisualStateComponent {
  ENGYN_TYPE(AchievementsListCellVisualStateComponent, (Engyn::Behaviour))
 public:
  template <class F>
  void Fields(F& v) {
    Super::Fields(v);
    v("_visualCompleted", _visualCompleted);
    v("_visualInProgress", _visualInProgress);
    v("_visualPendingClaim", _visualPendingClaim);
  }

  void UpdateVisualState(AchievementsVisualState state) override {
    if (!_initialized) {
      _component = GetSceneObject().template GetComponent<C>();
      _visuals = {{AchievementsVisualState::Completed, _visualCompleted},
                  {AchievementsVisualState::InProgress, _visualInProgress},
                  {AchievementsVisualState::PendingClaim, _visualPendingClaim}};
      _initialized = true;
    }
    auto found = _visuals.find(state);
    if (found != _visuals.end()) UpdateVisual(found->second);
  }

 protected:
  virtual void UpdateVisual(const V& visual) = 0;
  const Engyn::Ref<C>& Target() const { return _component; }

 private:
  Engyn::Ref<C> _component;
  bool _initialized = false;
  V _visualCompleted{};
  V _visualInProgress{};
  V _visualPendingClaim{};
  std::map<AchievementsVisualState, V> _visuals;
};
