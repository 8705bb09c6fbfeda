/*
 * Ties the cat-feeding event to its config table and model; it has no unlock rule of its own. The
 * framework reaches the model through BaseFeatureModel once injection has set it.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/Feature.hpp"
#include "game/features/WrennaFeatureModel.hpp"

// The cat-feeding event: active and unlocked by the framework's rules alone.
class WrennaFeature : public Feature<WrennaFeature> {
 public:
  static constexpr const char* kConfigTableName = "wrenna_feature";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<WrennaFeature>& d) {
    d.Base<Feature<WrennaFeature>>();
    d.Field(&WrennaFeature::_model, Lanternfold::Dependency::RequiredDependency());
  }
  std::string ConfigTableName() const override { return kConfigTableName; }
  FeatureModel<WrennaFeature>& BaseFeatureModel() const override { return *_model; }

 private:
  // Marked as required for injection, since BaseFeatureModel dereferences it without a null test.
  std::shared_ptr<WrennaFeatureModel> _model;
};
