#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/BackgroundData.hpp"
#include "game/model/IInfiniteLevelOrder.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class InfiniteContentModelCollection;
class MapModel;
class PlayerModel;

// The levels played after the campaign's end: per language a fixed random order of the configured
// range, and the backgrounds they are played on. The orders come from the engine's generator
// seeded per range, so the player's saved index means the same level on every run (a change of
// the generator changes saves). Built on first use, kept until the app restarts.
class InfiniteContentManager : public Engyn::Object, public IInfiniteLevelOrder {
 public:
  static constexpr const char* LevelsPerBackgroundGlobal = "infinite_content_random_background_levels";
  static constexpr const char* NoLevelsText = "[Infinite Content] No levels for language ";
  // Larger ranges are refused before an order is allocated.
  static constexpr int64_t kMaxIndexSize = int64_t{1} << 22;

  // No content: no language has levels and there are no backgrounds.
  InfiniteContentManager() = default;
  // The rows and the global from the game model (read at use, as each parse replaces them), the
  // map's cells for the backgrounds, the player's indices.
  InfiniteContentManager(std::shared_ptr<GameModel> gameModel, std::shared_ptr<MapModel> mapModel,
                         std::shared_ptr<PlayerModel> playerModel);
  // With the rows and the levels per background given.
  InfiniteContentManager(std::shared_ptr<const InfiniteContentModelCollection> content,
                         std::shared_ptr<MapModel> mapModel, std::shared_ptr<PlayerModel> playerModel,
                         int32_t levelsPerBackground);

  // The level at that position of the language's order. A position outside the order (a range
  // that shrank, a corrupt save) is replaced by a random one, saved as the player's next index.
  // LevelModel::kInvalidLevelNumber, with an error, for a language without levels.
  int32_t GetLevelId(std::string_view language, int32_t levelIndex) const override;
  // The position after `currentIndex`, wrapping to 0; 0 for a language without levels.
  int32_t GetNextIndex(std::string_view language, int32_t currentIndex) const override;
  // The background of a random level; a new level counts towards moving on to the next one.
  // Empty when the map has no background pictures.
  BackgroundData GetNextBackground(bool newLevel);
  // Whether the language has a row with at least one level.
  bool HasLevels(std::string_view language) const;

  // The permutation of 0 .. max - min that the range (min, max) gives; empty for an empty range.
  // Leaves the global generator's sequence as it was.
  static std::vector<int32_t> BuildRandomOrder(int32_t minLevel, int32_t maxLevel);
  // The backgrounds list of the map: each named picture once, in the order the map's cell count
  // seeds. Leaves the global generator's sequence as it was.
  static std::vector<BackgroundData> BuildBackgrounds(const MapModel& mapModel);

 private:
  const InfiniteContentModelCollection* Content() const;
  int32_t LevelsPerBackground() const;

  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<const InfiniteContentModelCollection> _content;
  std::shared_ptr<MapModel> _mapModel;
  std::shared_ptr<PlayerModel> _playerModel;
  mutable int32_t _levelsPerBackground = -1;  // read on first use when negative
  mutable std::map<std::string, std::vector<int32_t>, std::less<>> _randomLevels;
  std::vector<BackgroundData> _randomBackgrounds;
};
