#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/map/PathData.hpp"

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// One cell of a map model: one stretch of the campaign with its path, its backgrounds, its
// names and its release date. Cells are shared objects linked inside their model (a weak link
// back, a strong link forward), so they never hold each other in a cycle.
class MapCellData {
 public:
  static constexpr const char* kComingSoonTid = "tid_coming_soon";
  static constexpr const char* kEndPathId = "EndPath";

  // The cell's links inside its model.
  class ExternalData {
   public:
    ExternalData() = default;
    // The flags say whether `prev` and `next` are given.
    ExternalData(int32_t startingLevel, const std::shared_ptr<MapCellData>& prev,
                 std::shared_ptr<MapCellData> next)
        : _startingLevel(startingLevel),
          _hasPrevCell(prev != nullptr),
          _hasNextCell(next != nullptr),
          _prevCellData(prev),
          _nextCellData(std::move(next)) {}

    // The campaign level number of the cell's first level.
    int32_t StartingLevel() const { return _startingLevel; }
    void SetStartingLevel(int32_t level) { _startingLevel = level; }
    bool HasPrevCell() const { return _hasPrevCell; }
    void SetHasPrevCell(bool value) { _hasPrevCell = value; }
    bool HasNextCell() const { return _hasNextCell; }
    void SetHasNextCell(bool value) { _hasNextCell = value; }
    // None when there is none or it is gone.
    std::shared_ptr<MapCellData> PrevCellData() const { return _prevCellData.lock(); }
    void SetPrevCellData(const std::shared_ptr<MapCellData>& data) { _prevCellData = data; }
    const std::shared_ptr<MapCellData>& NextCellData() const { return _nextCellData; }
    // Also sets HasNextCell to whether a cell is given.
    void SetNextCellData(std::shared_ptr<MapCellData> data) {
      _hasNextCell = data != nullptr;
      _nextCellData = std::move(data);
    }

   private:
    int32_t _startingLevel = 0;
    bool _hasPrevCell = false;
    bool _hasNextCell = false;
    std::weak_ptr<MapCellData> _prevCellData;
    std::shared_ptr<MapCellData> _nextCellData;
  };

  // A path asset and the level backgrounds its level points get, read when the path is first
  // asked for: a start builds every cell but shows few.
  struct PathSource {
    std::string id;
    std::vector<std::string> levelImages;
  };

  MapCellData(std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localization,
              std::string worldMapNodeName, std::string nodeImage, std::string backgroundImageUnlockedPath,
              std::string backgroundParticles, ::PathData pathData, int32_t totalLevels, std::string nameTid,
              std::string countryNameTid, int64_t releaseDateTimestamp);
  MapCellData(std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localization,
              std::string worldMapNodeName, std::string nodeImage, std::string backgroundImageUnlockedPath,
              std::string backgroundParticles, PathSource pathSource, int32_t totalLevels,
              std::string nameTid, std::string countryNameTid, int64_t releaseDateTimestamp);

  // The location id; consecutive cells with the same one form a location.
  const std::string& WorldMapNodeName() const { return _worldMapNodeName; }
  const std::string& NodeImage() const { return _nodeImage; }
  const std::string& BackgroundImageUnlockedPath() const { return _backgroundImageUnlockedPath; }
  const std::string& BackgroundParticles() const { return _backgroundParticles; }
  // The cell's own copy of its path, with the level backgrounds filled.
  const ::PathData& PathData() const;
  int32_t TotalLevels() const { return _totalLevels; }
  void SetTotalLevels(int32_t totalLevels) { _totalLevels = totalLevels; }
  const std::string& NameTid() const { return _nameTid; }
  const std::string& CountryNameTid() const { return _countryNameTid; }
  const ExternalData& CellExternalData() const { return _cellExternalData; }
  ExternalData& CellExternalData() { return _cellExternalData; }
  void SetExternalData(ExternalData data) { _cellExternalData = std::move(data); }
  int64_t ReleaseDateTimestamp() const { return _releaseDateTimestamp; }

  // The localised texts of the keys; a key without text (or no localisation) reads as itself.
  std::string Name() const;
  std::string CountryName() const;

  // Whether any point of the path is a coming-soon point.
  bool IsComingSoon() const;

  // The cell that closes the campaign map after `previous`: its location, pictures, release
  // date and total copied, the coming-soon name, the previous cell's country name as it reads
  // now, the end path, and the level after the previous cell's last as its start.
  static std::shared_ptr<MapCellData> CreateComingSoonCell(const std::shared_ptr<MapCellData>& previous);

 private:
  std::string Localized(const std::string& key) const;

  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  std::string _worldMapNodeName;
  std::string _nodeImage;
  std::string _backgroundImageUnlockedPath;
  std::string _backgroundParticles;
  // Mutable: reading the path on first use is not a change a reader can see.
  mutable ::PathData _pathData;
  mutable std::optional<PathSource> _pathSource;
  int32_t _totalLevels = 0;
  std::string _nameTid;
  std::string _countryNameTid;
  ExternalData _cellExternalData;
  int64_t _releaseDateTimestamp = 0;
};
