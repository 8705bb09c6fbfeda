/*
 * Copies the map's configuration rows into typed cells once, at construction, so later reads don't
 * touch the attribute data. Values aren't checked here.
 */
#include "game/map/MapConfig.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigTables.hpp"

using namespace Lanternfold::Attributes;

// A missing release date reads 0, a moment already past, and a missing total reads 0 levels.
MapConfig::MapCellConfig::MapCellConfig(const AttrDic& row)
    : _mapName(row.GetValue("map_name")->ToString()),
      _placeName(row.GetValue("place_name")->ToString()),
      _countryName(row.GetValue("country_name")->ToString()),
      _nodeImage(row.GetValue("node_image")->ToString()),
      _backgroundImage(row.GetValue("background_image")->ToString()),
      _backgroundParticles(row.GetValue("particles")->ToString()),
      _releaseDateTimestamp(row.GetValue("release_date")->ToLong()),
      _path(row.GetValue("path")->ToString()),
      _totalLevels(row.GetValue("total_levels")->ToInt()) {
  // The order is kept, because the images are matched to level points by position.
  AttrPtr<AttrList> images = ConfigTables::List(row, "level_image_paths");
  _levelImages.reserve(static_cast<size_t>(images->Count()));
  for (int32_t i = 0; i < images->Count(); ++i) _levelImages.push_back(images->GetValue(i)->ToString());
}

MapConfig::MapConfig(const AttrDic& configuration, std::string_view table, std::string_view tab) {
  AttrPtr<AttrList> rows = ConfigTables::List(*ConfigTables::Dic(configuration, table), tab);
  _cells.reserve(static_cast<size_t>(rows->Count()));
  // An element that is no dictionary reads as an empty row.
  const AttrPtr<AttrDic> empty = MakeAttr<AttrDic>();
  // A malformed element still gives a cell, so a cell's index stays equal to its index in the
  // configured list.
  for (const auto& element : *rows)
    _cells.emplace_back(element && element->IsDic() ? *element->AsDic() : *empty);
}
