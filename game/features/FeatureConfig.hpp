#pragma once
#include <string_view>

#include "framework/attributes/AttrDic.hpp"

// Reading a feature's table, whose keys the framework needs: a missing one fails the feature's
// initialisation, which the configuration parse reports.
namespace FeatureConfig {
// The node under the key; KeyNotFoundError naming the key when it is absent.
Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Require(
    const Lanternfold::Attributes::AttrDic& table, std::string_view key);
// A tab read as the configuration's global tables are (an object, or "key"/"value" rows).
Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> GlobalTable(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& tab);
}  // namespace FeatureConfig
