/*
 * Decides cell by cell whether the board generator may place a tile: the cell must be empty and
 * covered by a word whose step passes the current filter, and every cell is refused until Init
 * supplies a level.
 */
#include "game/modes/growing/GrowingLayoutTileValidator.hpp"

#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/growing/IGrowingLayoutBoard.hpp"
#include "platform/engyn/core/Text.hpp"

void GrowingLayoutTileValidator::Init(std::shared_ptr<LevelModel> level, const IGrowingLayoutBoard* board) {
  _level = std::move(level);
  _board = board;
  // The cast gives null when the level's specific mode is of another type, and Passes then refuses
  // every word.
  _mode = _level ? std::dynamic_pointer_cast<GrowingLayoutMode>(_level->GetSpecificMode()) : nullptr;
}

bool GrowingLayoutTileValidator::Passes(const WordData& word) const {
  if (!_mode) return false;
  const int32_t step = _mode->GetStepForWord(word.Word);
  switch (Mode) {
    case FilterMode::Classic:
      return step == CurrentStep;
    case FilterMode::Loading:
      // With CurrentStep 2, steps 0, 1 and 2 pass; a negative step never does.
      return step >= 0 && step <= CurrentStep;
    case FilterMode::None:
      return false;
  }
  return false;
}

bool GrowingLayoutTileValidator::CanDisplayTile(int32_t row, int32_t column) {
  if (!_level) return false;
  // A cell shared with a word already shown keeps its tile and gets no second one.
  if (_board && _board->HasTile(row, column)) return false;
  for (const WordData& word : _level->Words()) {
    if (!Passes(word)) continue;
    // Counted in code points, not bytes, so an accented letter stored as one code point takes one
    // cell; 4 letters from column 2 cover columns 2 to 5.
    const int32_t length = static_cast<int32_t>(Engyn::Utf8::CodePointCount(word.Word));
    if (word.Direction == WordData::WordDirection::HORIZONTAL) {
      if (word.Row == row && column >= word.Column && column <= word.Column + length - 1) return true;
    } else if (word.Column == column && row >= word.Row && row <= word.Row + length - 1) {
      return true;
    }
  }
  return false;
}
