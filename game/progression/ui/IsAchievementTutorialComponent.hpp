#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class IAchievementsFeatureStatus;

// A tutorial condition met once the achievements are available: at the first time the title has
// placed its side buttons with the feature on, the app's version high enough and the player's
// level reached.
class IsAchievementTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  IsAchievementTutorialComponent() = default;
  // The test seam: the feature status given rather than found at Start.
  explicit IsAchievementTutorialComponent(std::shared_ptr<IAchievementsFeatureStatus> featureStatus);

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<IsAchievementTutorialComponent>& d);

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override { _completed = false; }
  void CheckTutorialStart();

 private:
  std::shared_ptr<IAchievementsFeatureStatus> _achievementsFeatureStatus;
  bool _given = false;
  bool _completed = false;
  // Kept for the component's life: a Start again replaces it, so it is subscribed once.
  Engyn::Subscription _sideButtonsReady;
};
