#pragma once
#include <cstdint>
#include <memory>

#include "game/board/IBoardGeneratorTileValidator.hpp"

class GrowingLayoutMode;
class IGrowingLayoutBoard;
class LevelModel;
class WordData;

// The growing layout's filter of the board generator: a cell gets a tile only when it has none
// yet and a word of the steps the filter lets through covers it.
class GrowingLayoutTileValidator : public IBoardGeneratorTileValidator {
 public:
  enum class FilterMode : int32_t {
    // Words of the current step.
    Classic = 0,
    // Words of the current step or an earlier one.
    Loading = 1,
    // No word.
    None = 2
  };

  // The board's tiles are read through `board` (none: no cell has a tile yet).
  void Init(std::shared_ptr<LevelModel> level, const IGrowingLayoutBoard* board);
  bool CanDisplayTile(int32_t row, int32_t column) override;
  // The word's step lets it through the filter.
  bool Passes(const WordData& word) const;

  int32_t CurrentStep = 0;
  FilterMode Mode = FilterMode::None;

 private:
  std::shared_ptr<LevelModel> _level;
  const IGrowingLayoutBoard* _board = nullptr;
  std::shared_ptr<GrowingLayoutMode> _mode;
};
