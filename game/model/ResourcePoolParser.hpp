#pragma once
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "game/model/ResourcePool.hpp"

// Pools as attribute dictionaries {name: amount}, in the pool's order.
class ResourcePoolParser : public Engyn::Object,
                           public Lanternfold::Attributes::IAttrObjParser<ResourcePool>,
                           public Lanternfold::Attributes::IAttrObjSerializer<ResourcePool> {
 public:
  // A negative amount throws ResourceException "Value can't be negative"; 0 makes an entry.
  ResourcePool Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const ResourcePool& pool) override;
};
