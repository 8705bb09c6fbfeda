#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Tutorial {
class ITutorialManager;
}
using ITutorialManager = Lanternfold::Tutorial::ITutorialManager;
class MapViewController;

// Shows its object only once the map tutorial is completed, checked again whenever the map appears.
class UISetActiveController : public Engyn::Behaviour {
  ENGYN_TYPE(UISetActiveController, (Engyn::Behaviour))
 public:
  // The services it is given when it wakes (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<UISetActiveController>& d);
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_map", _map);
    v("_nodeMapTutorialId", _nodeMapTutorialId);
  }

  void Apply();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<MapViewController> _map;
  std::string _nodeMapTutorialId = "node_map_tutorial";
  std::shared_ptr<ITutorialManager> _tutorials;
  Engyn::Subscription _mapEvents;
};
