#pragma once
#include <memory>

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

  IsWrennaActiveTutorialComponent() = default;
  // The test seam: the services given rather than found at Start.
  explicit IsWrennaActiveTutorialComponent(Services services)
      : _services(std::move(services)), _given(true) {}

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override { _sideButtonsReady.Reset(); }
  void CheckTutorialStart();

 private:
  bool TitleButtonsReady() const;

  Services _services;
  bool _given = false;
  bool _completed = false;
  Engyn::Subscription _sideButtonsReady;
};
