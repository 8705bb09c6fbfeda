/*
 * Takes over the look, levels, map and music paths of a level event, and counts its levels through
 * the collection.
 */
#include "game/events/LevelEventModel.hpp"

#include "game/map/MapConfig.hpp"
#include "game/model/LevelModelCollection.hpp"

// The leading :: is needed: inside this class the plain names LevelModelCollection and MapConfig
// mean the data members, not the types.
LevelEventModel::LevelEventModel(const Lanternfold::Attributes::Attr& row, EventVisualConfig visual,
                                 std::shared_ptr<::LevelModelCollection> levels,
                                 std::shared_ptr<::MapConfig> map, std::string levelMusicPath,
                                 std::string mapMusicPath)
    : EventModel(row),
      EventVisual(std::move(visual)),
      LevelModelCollection(std::move(levels)),
      LevelMusicPath(std::move(levelMusicPath)),
      MapConfig(std::move(map)),
      MapMusicPath(std::move(mapMusicPath)) {}

LevelEventModel::~LevelEventModel() = default;

int32_t LevelEventModel::NumberOfLevels() const {
  return LevelModelCollection ? LevelModelCollection->GetNumOfLevels() : 0;
}
