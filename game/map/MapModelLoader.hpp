#pragma once
#include <memory>

#include "framework/attributes/AttrList.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapModel.hpp"

// Builds the map model from the map's configuration.
class MapModelLoader {
 public:
  // No configuration gives a map without rows.
  static std::shared_ptr<MapModel> LoadMapData(const std::shared_ptr<MapConfig>& mapConfig,
                                               std::shared_ptr<::LevelProvider> levelProvider) {
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> data =
        mapConfig ? mapConfig->Data() : Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>();
    if (!data) data = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrList>();
    return std::make_shared<MapModel>(std::move(data), std::move(levelProvider));
  }
};
