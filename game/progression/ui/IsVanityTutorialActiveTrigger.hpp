#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class VanityFeatureStatus;

// A tutorial condition on the cosmetics: recomputed each time the title has placed its side
// buttons, true while the feature is open and the player has its tutorial level.
class IsVanityTutorialActiveTrigger : public Engyn::Object, public ITutorialComponent {
 public:
  IsVanityTutorialActiveTrigger() = default;
  // The test seam: the feature status given rather than found at Start.
  explicit IsVanityTutorialActiveTrigger(std::shared_ptr<VanityFeatureStatus> featureStatus);

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<IsVanityTutorialActiveTrigger>& d);

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override { _completed = false; }
  void CheckTutorialStart();

 private:
  std::shared_ptr<VanityFeatureStatus> _vanityFeatureStatus;
  bool _given = false;
  bool _completed = false;
  // Kept for the component's life: a Start again replaces it, so it is subscribed once.
  Engyn::Subscription _sideButtonsReady;
};
