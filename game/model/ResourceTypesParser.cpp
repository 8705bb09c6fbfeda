/*
 * Turns the rows of a list into a map by id; anything but a list gives an empty map.
 */
#include "game/model/ResourceTypesParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/model/ResourceTypeParser.hpp"

using namespace Lanternfold::Attributes;

ResourceTypes ResourceTypesParser::Parse(const AttrPtr<Attr>& data) {
  ResourceTypes types;
  if (!data || !data->IsList()) return types;
  ResourceTypeParser parser;
  for (const auto& row : *data->AsList()) {
    ConfigResourceType type = parser.Parse(row);
    // Copied so the key does not refer into the object being moved.
    std::string id = type.Id;
    types.insert_or_assign(std::move(id), std::move(type));
  }
  return types;
}
