#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IFeatureIconComponent;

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

  void Init(std::shared_ptr<IFeatureIconComponent> iconComponent) {
    _iconComponent = std::move(iconComponent);
  }
  void OnAppeared() {}
  const std::shared_ptr<IFeatureIconComponent>& IconComponent() const { return _iconComponent; }

 private:
  std::shared_ptr<IFeatureIconComponent> _iconComponent;
};
