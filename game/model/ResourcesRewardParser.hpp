#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/IResourcesReward.hpp"

// {"enabled": bool, "rewards": resource dictionary}; a missing "enabled" reads false.
class ResourcesRewardParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<IResourcesReward>> {
 public:
  std::shared_ptr<IResourcesReward> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
