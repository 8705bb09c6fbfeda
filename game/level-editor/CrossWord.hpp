#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Vector2Int.hpp"

enum class WordDirection : int32_t { HORIZONTAL = 0, VERTICAL = 1 };

// A word on the editor's grid: Position x = column, y = row of its first letter; a horizontal word
// runs to the right, a vertical one downwards. One byte is one cell (the level tools' alphabets here
// are single-byte).
class CrossWord {
 public:
  // At (0, 0) in a direction drawn from the engine's random generator.
  explicit CrossWord(std::string word);
  CrossWord(std::string word, int32_t x, int32_t y, WordDirection direction)
      : Word(std::move(word)), Direction(direction), Position(x, y) {}

  int32_t Length() const { return static_cast<int32_t>(Word.size()); }
  int32_t MaxX() const { return Direction == WordDirection::HORIZONTAL ? Position.x + Length() : Position.x; }
  int32_t MaxY() const { return Direction == WordDirection::VERTICAL ? Position.y + Length() : Position.y; }
  WordDirection OppositeDirection() const {
    return Direction == WordDirection::HORIZONTAL ? WordDirection::VERTICAL : WordDirection::HORIZONTAL;
  }

  // Whether the two may stand together on one board.
  bool IsValidIntersection(const CrossWord& other) const;
  // Different directions and each runs through the other's line within its extent.
  bool IsCrossing(const CrossWord& other) const;
  // Crossing on the same letter.
  bool IsValidCrossing(const CrossWord& other) const;

  bool operator==(const CrossWord& o) const {
    return Word == o.Word && Direction == o.Direction && Position == o.Position;
  }

  std::string Word;
  WordDirection Direction = WordDirection::HORIZONTAL;
  Engyn::Vector2Int Position;
};
