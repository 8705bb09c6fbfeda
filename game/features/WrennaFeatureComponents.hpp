/*
 * Gives the cat-feeding event its own types of the framework's schedule, storage, board,
 * active-event and icon pieces. Most add nothing to their template; the schedule component alone
 * holds an object, the schedule model it passes to its base.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/FeatureActiveEvent.hpp"
#include "game/features/FeatureIconModel.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/FeatureScheduleModel.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/FeatureTilesModifier.hpp"

class WrennaFeature;

// The framework's pieces closed over the cat-feeding event.
class WrennaFeatureScheduleModel : public FeatureScheduleModel<WrennaFeature> {};

class WrennaFeatureScheduleComponent : public FeatureComponentSchedule<WrennaFeature> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WrennaFeatureScheduleComponent>& d) {
    // The base's dependencies are described along with the model's, so both are filled by the same
    // injection. BaseScheduleModel relies on that, as it does not test for null.
    d.Base<FeatureComponentSchedule<WrennaFeature>>();
    d.Field(&WrennaFeatureScheduleComponent::_model, Lanternfold::Dependency::RequiredDependency());
  }
  FeatureScheduleModel<WrennaFeature>& BaseScheduleModel() const override { return *_model; }

 private:
  std::shared_ptr<WrennaFeatureScheduleModel> _model;
};

class WrennaFeatureStorageComponent : public FeatureComponentStorage<WrennaFeature> {};

class WrennaFeatureBoardModifierComponent : public FeatureComponentBoardModifier<WrennaFeature> {};

class WrennaFeatureActiveEventComponent : public FeatureComponentActiveEvent<WrennaFeature> {};

class WrennaFeatureIconModel : public FeatureIconModel<WrennaFeature> {
 protected:
  // The icon needs no extra data for this event, so the dictionary is ignored.
  void SetCustomData(const AttrDic&) override {}
};
