#pragma once
#include <string>
#include <unordered_map>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/ConfigResourceType.hpp"

using ResourceTypes = std::unordered_map<std::string, ConfigResourceType>;

// The configuration's "resources" list, by id; a later row of an id replaces an earlier one.
class ResourceTypesParser : public Lanternfold::Attributes::IAttrObjParser<ResourceTypes> {
 public:
  ResourceTypes Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
