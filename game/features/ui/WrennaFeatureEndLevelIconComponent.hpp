/*
 * Joins the feature's component interface with the end-level icon provider interface, so one
 * object answers both whether an icon is due and what to show. The injector fills its three shared
 * services through DescribeDependencies, and IsActive reads them afresh at each call.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/IEndLevelInfoIconDataProvider.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "platform/engyn/core/Object.hpp"

// The cat's progress in the level-complete popup, on its left: shown while the event runs and,
// after its end, while a reached milestone waits.
class WrennaFeatureEndLevelIconComponent : public Engyn::Object,
                                           public IFeatureComponent<WrennaFeature>,
                                           public IEndLevelInfoIconDataProvider {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WrennaFeatureEndLevelIconComponent>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    // Each of the three is optional, so a missing service leaves its pointer null and IsActive
    // then answers false.
    d.Field(&WrennaFeatureEndLevelIconComponent::_feature, OptionalDependency());
    d.Field(&WrennaFeatureEndLevelIconComponent::_scheduleManager, OptionalDependency());
    d.Field(&WrennaFeatureEndLevelIconComponent::_milestoneManager, OptionalDependency());
  }

  // Nothing is taken from the configuration.
  void InitWithConfig(const Lanternfold::Attributes::AttrDic&) override {}
  bool IsActive() const override;
  EndLevelInfoIconPosition Position() const override { return EndLevelInfoIconPosition::LEFT; }
  // An empty reference when the prefab did not load.
  Engyn::Ref<Engyn::SceneObject> IconTemplate() const override;

 private:
  std::shared_ptr<WrennaFeature> _feature;
  std::shared_ptr<FeatureScheduleManager<WrennaFeature>> _scheduleManager;
  std::shared_ptr<WrennaMilestoneManager> _milestoneManager;
};
