/*
 * Decides whether two placed words can share a board, from their start cells, directions and ends.
 * IsValidIntersection is the complete test; for perpendicular words it relies on IsCrossing for
 * the geometry and IsValidCrossing for the shared letter.
 */
#include "game/level-editor/CrossWord.hpp"

#include "platform/engyn/core/Random.hpp"

CrossWord::CrossWord(std::string word)
    : Word(std::move(word)),
      Direction(Engyn::Random::Range(0, 2) == 0 ? WordDirection::HORIZONTAL : WordDirection::VERTICAL) {}

bool CrossWord::IsCrossing(const CrossWord& other) const {
  if (Direction == other.Direction) return false;
  const CrossWord& v = Direction == WordDirection::VERTICAL ? *this : other;
  const CrossWord& h = Direction == WordDirection::VERTICAL ? other : *this;
  return h.Position.x <= v.Position.x && v.Position.x < h.MaxX() && v.Position.y <= h.Position.y &&
         h.Position.y < v.MaxY();
}

bool CrossWord::IsValidCrossing(const CrossWord& other) const {
  if (!IsCrossing(other)) return false;
  const CrossWord& v = Direction == WordDirection::VERTICAL ? *this : other;
  const CrossWord& h = Direction == WordDirection::VERTICAL ? other : *this;
  // A horizontal word from (2, 3) and a vertical one from (4, 2) meet at (4, 3), index 2 of the
  // first and 1 of the second. IsCrossing has already kept both indexes in range.
  return h.Word[static_cast<size_t>(v.Position.x - h.Position.x)] ==
         v.Word[static_cast<size_t>(h.Position.y - v.Position.y)];
}

bool CrossWord::IsValidIntersection(const CrossWord& other) const {
  if (Direction == other.Direction) {
    if (Direction == WordDirection::HORIZONTAL) {
      // Parallel words in neighbouring rows pass here; CrossWordGenerator rejects the full blocks
      // they may form.
      if (Position.y != other.Position.y) return true;
      if (other.MaxX() >= Position.x - 1) return MaxX() < other.Position.x;
      return true;
    }
    if (Position.x != other.Position.x) return true;
    if (other.MaxY() >= Position.y - 1) return MaxY() < other.Position.y;
    return true;
  }
  const CrossWord& v = Direction == WordDirection::VERTICAL ? *this : other;
  const CrossWord& h = Direction == WordDirection::VERTICAL ? other : *this;
  // Whole column or row beside the other's ends, whether the words come near or not.
  if (v.Position.x == h.MaxX() || v.Position.x == h.Position.x - 1) return false;
  // A vertical word in rows 2 to 4 bars horizontal words from rows 1 and 5.
  if (h.Position.y == v.MaxY() || h.Position.y == v.Position.y - 1) return false;
  if (IsCrossing(other)) return IsValidCrossing(other);
  return true;
}
