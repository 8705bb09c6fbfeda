/*
 * Names the keys of a stored level and declares the methods that write and read it. The parser has
 * no state of its own, so one instance can serve several levels.
 */
#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/SavedLevelModel.hpp"

// The stored form of a saved level.
class SavedLevelParser {
 public:
  // These strings are the storage format: a changed key no longer finds the value in saves already
  // written, which then reads as missing.
  static constexpr const char* kBoardKey = "board";
  static constexpr const char* kWordsFoundKey = "words_found";
  static constexpr const char* kLevelKey = "level";
  static constexpr const char* kHashKey = "hash";
  static constexpr const char* kLevelModelIndexKey = "level_model_index";
  static constexpr const char* kTravelPointsKey = "travel_points";
  static constexpr const char* kRemainingTimeKey = "remaining_time";
  static constexpr const char* kPlayingKey = "playing";
  static constexpr const char* kTimePlayedKey = "time_played";
  static constexpr const char* kLevelModeDataKey = "level_mode_data";
  static constexpr const char* kTrackerKey = "word_validator_tracker_data";
  // This key and the three below belong to the dictionary of a single tile, not to the level.
  static constexpr const char* kTileHiddenKey = "tile_hidden";
  static constexpr const char* kCollectibleTriesKey = "collectible_tries";
  static constexpr const char* kHasCollectibleKey = "has_collectible";
  static constexpr const char* kTypeKey = "type";

  // The result is a new tree; the model is only read.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const SavedLevelModel& savedLevel) const;
  // Missing keys read as in a fresh save, "playing" as true; FreshStart is false.
  std::shared_ptr<SavedLevelModel> Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
};
