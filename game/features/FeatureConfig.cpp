/*
 * Looks up required keys in a feature's table and leaves the reading of global tabs to
 * ConfigParser.
 */
#include "game/features/FeatureConfig.hpp"

#include <string>

#include "framework/attributes/AttrEmpty.hpp"
#include "game/model/ConfigParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

AttrPtr<Attr> FeatureConfig::Require(const AttrDic& table, std::string_view key) {
  AttrPtr<Attr> node;
  if (!table.TryGet(key, node))
    throw Engyn::KeyNotFoundError("The given key '" + std::string(key) +
                                  "' was not present in the dictionary.");
  // A key that is present but holds a null node gives the shared empty node; just an absent key
  // throws.
  return node ? node : AttrPtr<Attr>(AttrEmpty::Shared());
}

AttrPtr<AttrDic> FeatureConfig::GlobalTable(const AttrPtr<Attr>& tab) {
  return ConfigParser::ParseGlobalJson(tab);
}
