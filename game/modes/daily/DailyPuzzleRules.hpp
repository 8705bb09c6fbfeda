#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/TileState.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BoardModel;
class DailyPuzzleModel;
class FinishedDailyPuzzleModel;

// The daily puzzle's own rules over the board's data: where the butterfly goes, what a power-up
// scores, the stars and what a finish adds to the wallet. Each only answers; the daily board
// applies the answer.
class DailyPuzzleRules {
 public:
  static constexpr const char* kFirstCategory = "daily_puzzle";
  static constexpr const char* kRepeatCategory = "repeat_daily_puzzle";

  // The butterfly on a word: the word, the letter shown first (an untouched word always shows
  // one; none otherwise) and the tile it sits on.
  struct ButterflyPlacement {
    WordData Word;
    Engyn::Ref<TileState> ShowFirst;
    Engyn::Ref<TileState> Tile;
  };
  // The words not found yet, in the level's order: those showing a letter and those showing none.
  struct CandidateWords {
    std::vector<WordData> Started;
    std::vector<WordData> Untouched;
  };
  // What a finished play adds to the player's stars, and under which tracking category.
  struct StarGain {
    std::string Category;
    int32_t Gain = 0;
  };

  // The butterfly on one word: on its hidden tiles in letter order, past the one shown first
  // when the word shows none. None when no hidden tile would be left for it.
  static std::optional<ButterflyPlacement> PlaceOnWord(const BoardModel& board, const WordData& word);
  static CandidateWords Candidates(const BoardModel& board);
  // Where the butterfly goes next: on the starred word again while it is unfound and has a
  // hidden tile left, else on a word drawn among the started ones, then the untouched ones
  // (RandomUtils); a word that cannot take it is dropped from the draw. None when no word can.
  static std::optional<ButterflyPlacement> NextPlacement(const BoardModel& board,
                                                         const std::optional<WordData>& starredWord);
  // The first tile holding a butterfly, row by row over the level's rows and columns.
  static Engyn::Ref<TileState> FindButterfly(const BoardModel& board);

  // The butterfly points of a power-up completing words through a tile: one per word, one less
  // when the tile holds an item; none without a word.
  static int64_t PowerUpPoints(size_t completedWords, bool tileHoldsItem);
  // The thresholds reached by the butterfly points.
  static int32_t Stars(const DailyPuzzleModel& puzzle, int64_t butterflyPoints);
  // A first play: no record, or a record not being repeated.
  static bool IsFirstTime(const FinishedDailyPuzzleModel* record);
  // A repeat adds only the stars above the record's best; a first completion adds them all.
  static StarGain StarsGained(int32_t stars, const FinishedDailyPuzzleModel* record);
};
