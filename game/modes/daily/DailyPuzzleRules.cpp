/*
 * Works out the daily puzzle's butterfly placement, scores and star gains from the board, the
 * puzzle and the finish record, changing none of them. NextPlacement is the main path: it tries
 * the starred word, then sorts the unfound words with Candidates and draws from them, and
 * PlaceOnWord decides for each word tried whether it can take the butterfly. Nothing is kept
 * between calls, so each answer holds only for the board as it stood.
 */
#include "game/modes/daily/DailyPuzzleRules.hpp"

#include <algorithm>

#include "framework/utils/RandomUtils.hpp"
#include "game/board/BoardModel.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/FinishedDailyPuzzleModel.hpp"
#include "game/model/LevelModel.hpp"

std::optional<DailyPuzzleRules::ButterflyPlacement> DailyPuzzleRules::PlaceOnWord(const BoardModel& board,
                                                                                  const WordData& word) {
  const std::vector<Engyn::Ref<TileState>> tiles = board.GetWordTiles(word);
  std::vector<Engyn::Ref<TileState>> hidden;
  for (const auto& tile : tiles)
    if (tile && !tile->IsLetterRevealed()) hidden.push_back(tile);
  if (hidden.empty()) return std::nullopt;
  ButterflyPlacement placement{word, {}, hidden.front()};
  // Equal sizes mean that no tile is missing or revealed. Five hidden tiles show tile 0 and put
  // the butterfly on tile 1; with the first two of five revealed the sizes are 3 and 5, and it
  // goes on the third with nothing more to show.
  if (hidden.size() == tiles.size()) {
    // A word that shows nothing shows its first letter; a word whose tiles the grid cut short
    // may have no hidden tile left after it.
    if (hidden.size() < 2) return std::nullopt;
    placement.ShowFirst = hidden[0];
    placement.Tile = hidden[1];
  }
  return placement;
}

DailyPuzzleRules::CandidateWords DailyPuzzleRules::Candidates(const BoardModel& board) {
  CandidateWords candidates;
  if (!board.Level()) return candidates;
  for (const WordData& word : board.Level()->Words()) {
    if (board.IsWordAlreadyFound(word.Word)) continue;
    const std::vector<Engyn::Ref<TileState>> tiles = board.GetWordTiles(word);
    const bool started = std::any_of(tiles.begin(), tiles.end(), [](const Engyn::Ref<TileState>& t) {
      return t && t->IsLetterRevealed();
    });
    (started ? candidates.Started : candidates.Untouched).push_back(word);
  }
  return candidates;
}

std::optional<DailyPuzzleRules::ButterflyPlacement> DailyPuzzleRules::NextPlacement(
    const BoardModel& board, const std::optional<WordData>& starredWord) {
  // A starred word with no place left falls through to the draw, where it is dropped if picked.
  if (starredWord && !board.IsWordAlreadyFound(starredWord->Word))
    if (auto again = PlaceOnWord(board, *starredWord)) return again;
  CandidateWords candidates = Candidates(board);
  while (true) {
    // Bound anew on each pass: once the last started word is erased, the draw moves on to the
    // untouched ones. Each failed pass erases one word, so the loop ends.
    std::vector<WordData>& pool = candidates.Started.empty() ? candidates.Untouched : candidates.Started;
    if (pool.empty()) return std::nullopt;
    const auto pick =
        static_cast<size_t>(Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(pool.size())));
    if (auto placement = PlaceOnWord(board, pool[pick])) return placement;
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

Engyn::Ref<TileState> DailyPuzzleRules::FindButterfly(const BoardModel& board) {
  if (!board.Level()) return {};
  const auto& grid = board.Board();
  // Negative sizes become 0 before the cast, which would turn them into huge unsigned ones; the
  // smaller bound keeps the indexes inside the grid.
  const size_t rows = std::min(grid.size(), static_cast<size_t>(std::max(board.Level()->Rows(), 0)));
  for (size_t x = 0; x < rows; ++x) {
    const size_t columns =
        std::min(grid[x].size(), static_cast<size_t>(std::max(board.Level()->Columns(), 0)));
    for (size_t y = 0; y < columns; ++y) {
      const Engyn::Ref<TileState>& tile = grid[x][y];
      if (tile && tile->CollectibleType() == BaseCollectibleModel::CollectibleType::BUTTERFLY) return tile;
    }
  }
  return {};
}

int64_t DailyPuzzleRules::PowerUpPoints(size_t completedWords, bool tileHoldsItem) {
  if (completedWords == 0) return 0;
  // Two words through a tile holding an item score 1, and one such word scores 0.
  return static_cast<int64_t>(completedWords) - (tileHoldsItem ? 1 : 0);
}

int32_t DailyPuzzleRules::Stars(const DailyPuzzleModel& puzzle, int64_t butterflyPoints) {
  return puzzle.GetRewardsForForWords(butterflyPoints);
}

bool DailyPuzzleRules::IsFirstTime(const FinishedDailyPuzzleModel* record) {
  return !record || !record->Repeating;
}

DailyPuzzleRules::StarGain DailyPuzzleRules::StarsGained(int32_t stars,
                                                         const FinishedDailyPuzzleModel* record) {
  // With a best of 2, reaching 3 gains 1. The best is read from the record as it stands, so ask
  // before the new result is saved into it.
  if (record && record->Repeating) return {kRepeatCategory, stars - record->AchievedRewards};
  return {kFirstCategory, stars};
}
