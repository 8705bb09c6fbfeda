#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}

// A tutorial's condition: met once the cat-feeding event runs while the title's side buttons are
// ready, checked at once or at each buttons-ready event. The subscription ends with the
// condition, its completion or its reset, so no handler outlives it.
class IsWrennaActiveTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  static constexpr const char* kNotInstalledText =
      "Error: Wrenna feature not installed and a tutorial component is still looking for it";

  struct Services {
    std::shared_ptr<WrennaFeature> Wrenna;
    std::shared_ptr<FeatureScheduleManager<WrennaFeature>> ScheduleManager;
    std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack;
  };

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<IsWrennaActiveTutorialComponent>& d);

  IsWrennaActiveTutorialComponent() = default;
  // The test seam: the services given rather than injected at Start.
  explicit IsWrennaActiveTutorialComponent(Services services)
      : _wrenna(std::move(services.Wrenna)),
        _scheduleManager(std::move(services.ScheduleManager)),
        _stack(std::move(services.Stack)),
        _given(true) {}

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override { _sideButtonsReady.Reset(); }
  void CheckTutorialStart();

 private:
  std::shared_ptr<WrennaFeature> _wrenna;
  std::shared_ptr<FeatureScheduleManager<WrennaFeature>> _scheduleManager;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  bool _given = false;
  bool _completed = false;
  Engyn::Subscription _sideButtonsReady;
};
