/*
 * Accepts a run only when its number of unrevealed letters equals the wanted one, stopping once it
 * is exceeded.
 */
#include "game/board/WordConditionMissingLetters.hpp"

#include "game/board/TileState.hpp"

bool WordConditionMissingLetters::DoesFillcondition(
    const std::vector<Engyn::Ref<TileState>>& tileWord) const {
  int32_t hidden = 0;
  for (const auto& tile : tileWord) {
    if (tile && !tile->IsLetterRevealed() && ++hidden > _count) return false;
  }
  return hidden == _count;
}
