#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "game/board/WordRules.hpp"
#include "game/model/ChangeStamp.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BoardModel;
class ICollectible;
class LevelModel;
class TileState;

// The level in progress, tile by tile, so that it resumes where it was left.
class SavedLevelModel : public Engyn::Object {
 public:
  // One tile of the board.
  struct SavedTileInfo {
    // The letter is neither shown nor marked to be revealed.
    bool Hidden = false;
    bool HasCollectible = false;
    // The item's type as its number; 0 without an item.
    int32_t Type = 0;
    // −1 without an item.
    int32_t CollectibleRemainingTries = -1;
    bool operator==(const SavedTileInfo&) const = default;
  };
  // A live item and its (row, column), used while restoring.
  struct CollectibleData {
    Engyn::Ref<ICollectible> Collectible;
    Engyn::Vector2Int Position;
  };
  using Result = WordValidationResult;
  using TileBoard = std::vector<std::vector<Engyn::Ref<TileState>>>;
  // A cell without a tile is none.
  using Board = std::vector<std::vector<std::optional<SavedTileInfo>>>;

  // The results counted, in their stored order.
  static const std::vector<Result>& TrackedResults();
  static bool IsTracked(Result result);

  // A fresh save of the level.
  explicit SavedLevelModel(const LevelModel& level);
  // A fresh save from the level's fields (the reader's starting point).
  SavedLevelModel(int32_t level, int32_t levelModelIndex, int32_t rows, int32_t columns, int32_t levelHash,
                  int64_t remainingTime, int64_t timePlayed);

  // Makes this the save of a fresh level: an empty rows × columns board, no words, no mode data,
  // every tracked count 0, FreshStart set.
  void Reset(int32_t level, int32_t levelModelIndex, int32_t rows, int32_t columns, int32_t levelHash,
             int64_t remainingTime, int64_t timePlayed);
  // A snapshot of the live board (none for an empty place); clears FreshStart.
  void UpdateBoardState(const TileBoard& board);
  // Restores the save onto a freshly built board when its size and hash fit the level (every row
  // checked); otherwise resets it to a fresh save of the level.
  void LoadBoardState(const TileBoard& board, std::vector<std::string>& wordsFound, const LevelModel& level);
  // Puts the restored board's moving items back where they were; `collectibles` lists the squirrels
  // the new board placed, and is consumed.
  void SetCollectibles(const TileBoard& board, BoardModel& boardController,
                       std::vector<CollectibleData>& collectibles);

  // Records a found word.
  void AddFoundWord(std::string word);
  // When the words, the board or the counts last changed through the calls above (the time fields
  // reach the disk with the periodic save).
  uint64_t ChangeStampValue() const { return _stamp.Value(); }

  int32_t GetValidationAmount(Result result) const;
  // Nothing for a result that is not tracked.
  void SetValidationAmount(Result result, int32_t amount);
  const std::vector<std::pair<Result, int32_t>>& ValidationAmountByType() const {
    return _validationAmountByType;
  }

  int32_t Level = 0;
  int32_t LevelModelIndex = 0;
  int32_t LevelHash = 0;
  Board BoardState;
  std::vector<std::string> WordsFound;
  int64_t TravelPoints = 0;
  int64_t RemainingTime = 0;
  int64_t TimePlayed = 0;
  bool Playing = false;
  // Kept as read and written back unchanged; none for a fresh save.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> LevelModeData;
  // Not stored.
  bool FreshStart = true;
  bool NewlyCreated = false;
  // A saved word the level does not hold: the word and the board's list of found words.
  Engyn::Event<std::string_view, const std::vector<std::string>&> OnWordFoundNotInLevel;

 private:
  const SavedTileInfo* SavedAt(int32_t row, int32_t column) const;
  bool Fits(const LevelModel& level) const;

  std::vector<std::pair<Result, int32_t>> _validationAmountByType;
  ChangeStamp _stamp;
};
