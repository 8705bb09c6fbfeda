#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureConfig.hpp"
#include "game/features/FeatureTutorialModel.hpp"
#include "platform/engyn/core/Object.hpp"

// Feature T's tutorial texts and pictures, read again from each table handed over. A table
// without "tutorial" fails the feature's initialisation.
template <class T>
class FeatureTutorialComponent : public Engyn::Object, public IFeatureComponent<T> {
 public:
  static constexpr const char* kTutorialKey = "tutorial";

  void InitWithConfig(const Lanternfold::Attributes::AttrDic& featureConfig) override {
    auto model = std::make_shared<::FeatureTutorialModel>();
    model->SetConfig(FeatureConfig::Require(featureConfig, kTutorialKey));
    _featureTutorialModel = std::move(model);
  }

  // None before the first table.
  const std::shared_ptr<::FeatureTutorialModel>& FeatureTutorialModel() const {
    return _featureTutorialModel;
  }

 private:
  std::shared_ptr<::FeatureTutorialModel> _featureTutorialModel;
};
