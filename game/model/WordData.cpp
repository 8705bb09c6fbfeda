/*
 * Walks a live board from a word's start cell and collects its tiles.
 */
#include "game/model/WordData.hpp"

#include "game/board/TileState.hpp"
#include "platform/engyn/core/Text.hpp"

std::vector<Engyn::Ref<TileState>> WordData::GetWordTiles(
    const std::vector<std::vector<Engyn::Ref<TileState>>>& board) const {
  std::vector<Engyn::Ref<TileState>> tiles;
  // Counts code points, not bytes, as a letter outside ASCII takes several bytes in UTF-8.
  const size_t letters = Engyn::Utf8::CodePointCount(Word);
  // Signed 64-bit, so a negative start fails the range test before any cast to size_t.
  int64_t r = Row, c = Column;
  while (tiles.size() < letters && r >= 0 && c >= 0 && static_cast<size_t>(r) < board.size() &&
         static_cast<size_t>(c) < board[static_cast<size_t>(r)].size()) {
    const Engyn::Ref<TileState>& tile = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
    if (!tile) break;
    tiles.push_back(tile);
    if (Direction == WordDirection::HORIZONTAL)
      ++c;
    else
      ++r;
  }
  return tiles;
}
