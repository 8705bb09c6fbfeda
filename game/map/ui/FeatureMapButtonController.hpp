#pragma once
#include <memory>

#include "game/map/IFeatureIconComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A live-ops feature's button on the map, bound to its feature; its look and press come with
// the features themselves.
class FeatureMapButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(FeatureMapButtonController, (Engyn::Behaviour))
 public:
  static constexpr const char* kTemplateName = "Map/FeatureMapButton";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The button template from the resources; none when it or its component is missing.
  static Engyn::Ref<FeatureMapButtonController> LoadPrefab();

  // Binds the button to its feature and follows the feature's state from then on.
  void Init(std::shared_ptr<IFeatureIconComponent> iconComponent);
  void OnAppeared() {}
  // The feature's state as the button last followed it.
  FeatureIconState State() const { return _state; }
  void UpdateState(FeatureIconState state) { _state = state; }
  const std::shared_ptr<IFeatureIconComponent>& IconComponent() const { return _iconComponent; }

 protected:
  void OnDestroy() override { _stateChanged = {}; }

 private:
  std::shared_ptr<IFeatureIconComponent> _iconComponent;
  FeatureIconState _state = FeatureIconState::FEATURE_FINISHED;
  Engyn::Subscription _stateChanged;
};
