#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The saga map's configuration: every element of the list `tab` of the table `table`, in list
// order, read as one row (a cell). Missing keys read as empty values; the rows' other columns
// (the board look) are read elsewhere.
class MapConfig : public Engyn::Object {
 public:
  // The resources folder of the locations' effect templates, named by "particles".
  static constexpr const char* kEffectsFolder = "Prefabs_FX/";
  // One configured cell.
  class MapCellConfig {
   public:
    explicit MapCellConfig(const Lanternfold::Attributes::AttrDic& row);

    const std::string& MapName() const { return _mapName; }
    const std::string& PlaceName() const { return _placeName; }
    const std::string& CountryName() const { return _countryName; }
    const std::string& NodeImage() const { return _nodeImage; }
    const std::string& BackgroundImage() const { return _backgroundImage; }
    const std::string& BackgroundParticles() const { return _backgroundParticles; }
    // Unix time in seconds from which the cell is released.
    int64_t ReleaseDateTimestamp() const { return _releaseDateTimestamp; }
    // The id of the cell's path asset.
    const std::string& Path() const { return _path; }
    // Board backgrounds handed to the path's level points in order.
    const std::vector<std::string>& LevelImages() const { return _levelImages; }
    int32_t TotalLevels() const { return _totalLevels; }

   private:
    std::string _mapName;
    std::string _placeName;
    std::string _countryName;
    std::string _nodeImage;
    std::string _backgroundImage;
    std::string _backgroundParticles;
    int64_t _releaseDateTimestamp = 0;
    std::string _path;
    std::vector<std::string> _levelImages;
    int32_t _totalLevels = 0;
  };

  MapConfig(const Lanternfold::Attributes::AttrDic& configuration, std::string_view table,
            std::string_view tab);

  // The rows in table order.
  std::span<const MapCellConfig> GetCells() const { return _cells; }

 private:
  std::vector<MapCellConfig> _cells;
};
