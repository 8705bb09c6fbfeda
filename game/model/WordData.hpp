#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

class TileState;

// One word of a level's board and where it stands.
class WordData {
 public:
  // Down the column or along the row.
  enum class WordDirection : int32_t { VERTICAL = 0, HORIZONTAL = 1 };

  WordData() = default;
  WordData(std::string word, int32_t row, int32_t column, WordDirection direction)
      : Word(std::move(word)), Row(row), Column(column), Direction(direction) {}

  // The word's tiles of the live board in reading order, stopping at the board's edge, at an empty
  // place or after as many tiles as the word has letters.
  std::vector<Engyn::Ref<TileState>> GetWordTiles(
      const std::vector<std::vector<Engyn::Ref<TileState>>>& board) const;

  std::string Word;
  int32_t Row = 0;
  int32_t Column = 0;
  WordDirection Direction = WordDirection::VERTICAL;
};
