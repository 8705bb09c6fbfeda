/*
 * Turns a resource dictionary into a cost. Parse serves the cost family and forwards to ParseCost,
 * so both give the same object under different pointer types.
 */
#include "game/model/ResourcesCostParser.hpp"

#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ResourcesCost.hpp"

std::shared_ptr<ICost> ResourcesCostParser::Parse(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) {
  return ParseCost(data);
}

std::shared_ptr<ResourcesCost> ResourcesCostParser::ParseCost(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const {
  return std::make_shared<ResourcesCost>(ResourcePoolParser().Parse(data));
}
