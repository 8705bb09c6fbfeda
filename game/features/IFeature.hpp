#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

// A live-ops feature configured by one table of the configuration.
class IFeature {
 public:
  virtual ~IFeature() = default;
  virtual std::string ConfigTableName() const = 0;
  // The table's tabs by name.
  virtual void InitWithConfig(const Lanternfold::Attributes::AttrDic& featureConfig) = 0;
};
