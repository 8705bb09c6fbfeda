#pragma once
#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/ResourceType.hpp"

// {"id", "name", "store_id"}, each read as text.
class ResourceTypeParser : public Lanternfold::Attributes::IAttrObjParser<ResourceType> {
 public:
  ResourceType Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
