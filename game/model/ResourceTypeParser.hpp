#pragma once
#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/ConfigResourceType.hpp"

// {"id", "name", "store_id"}, each read as text.
class ResourceTypeParser : public Lanternfold::Attributes::IAttrObjParser<ConfigResourceType> {
 public:
  ConfigResourceType Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
