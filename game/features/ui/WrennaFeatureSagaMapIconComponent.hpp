#pragma once
#include <memory>
#include <string>

#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureStorageManager.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/ui/FeatureSagaMapIconComponent.hpp"

// The cat-feeding event's button on the map and the title: a reward waits while a reached
// milestone is unclaimed and its occurrence is still configured; points and claims refresh it.
class WrennaFeatureSagaMapIconComponent : public FeatureSagaMapIconComponent<WrennaFeature> {
 public:
  static constexpr const char* kIconObjectName = "WrennaButton";

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WrennaFeatureSagaMapIconComponent>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Base<FeatureSagaMapIconComponent<WrennaFeature>>();
    d.Field(&WrennaFeatureSagaMapIconComponent::_milestoneManager, OptionalDependency());
    d.Field(&WrennaFeatureSagaMapIconComponent::_storage, OptionalDependency());
  }

  bool IsRewardToCollect() const override;

 protected:
  std::string FeatureIconGameObjectName() const override { return kIconObjectName; }
  void CustomInitWithConfig(const AttrDic&) override {}
  void OnGameLoaded() override;
  void OnGameWillRestart() override;

 private:
  void OnMilestonesUpdate() { UpdateIconState(); }
  void OnMilestoneClaimed(const WrennaMilestone&) { UpdateIconState(); }

  std::shared_ptr<WrennaMilestoneManager> _milestoneManager;
  std::shared_ptr<WrennaFeatureStorageManager> _storage;
  Engyn::Subscription _pointsUpdate;
  Engyn::Subscription _milestoneClaimed;
};
