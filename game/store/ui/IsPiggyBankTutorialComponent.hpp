#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class IPiggyBankFeatureStatus;
class IPiggyBankScheduleManager;

// A tutorial condition met when the title has placed its side buttons while the piggy bank is
// on and one of its windows runs; it stays met until reset.
class IsPiggyBankTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  IsPiggyBankTutorialComponent() = default;
  // The test seam: the services given rather than found at Start.
  IsPiggyBankTutorialComponent(std::shared_ptr<IPiggyBankFeatureStatus> featureStatus,
                               std::shared_ptr<IPiggyBankScheduleManager> scheduleManager);

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<IsPiggyBankTutorialComponent>& d);

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override { _completed = false; }
  void CheckTutorialStart();

 private:
  std::shared_ptr<IPiggyBankFeatureStatus> _piggyBankFeatureStatus;
  std::shared_ptr<IPiggyBankScheduleManager> _piggyBankScheduleManager;
  bool _given = false;
  bool _completed = false;
  // Kept for the component's life: a Start again replaces it, so it is subscribed once.
  Engyn::Subscription _sideButtonsReady;
};
