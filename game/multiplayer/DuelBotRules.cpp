/*
 * Computes the figures behind the bot's turn and keeps no state between calls. Candidates weighs
 * the unfound words through ComputeWeightForWord, which draws on the two known-letter checks, and
 * Choose picks from that list; the remaining functions work on plain times. A candidate is a raw
 * pointer to a word it does not own, so a list is good only while the level's words stay in place.
 */
#include "game/multiplayer/DuelBotRules.hpp"

#include <algorithm>

#include "framework/utils/WeightedList.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"

namespace DuelBotRules {

namespace {

// The found words' tiles, the word itself left out.
bool TileOnFoundWord(const BoardModel& board, const TileState* tile, const WordData* skip) {
  const auto& level = board.Level();
  if (!level) return false;
  for (const std::string& found : board.WordsFound()) {
    const WordData* data = level->GetWord(found);
    // Found words the level cannot resolve are passed over. The skip compares addresses, so it
    // matches only the level's own entry for the word.
    if (!data || data == skip) continue;
    for (const auto& other : board.GetWordTiles(*data))
      if (other.Get() == tile) return true;
  }
  return false;
}

}  // namespace

int32_t CountKnownTiles(const BoardModel& board, const WordData& word) {
  // The caller may pass a copy of the word, whose address would not match in TileOnFoundWord; the
  // level's entry is therefore preferred, and the argument is only the fallback.
  const WordData* self = board.Level() ? board.Level()->GetWord(word.Word) : nullptr;
  int32_t known = 0;
  for (const auto& tile : board.GetWordTiles(word))
    if (tile && TileOnFoundWord(board, tile.Get(), self ? self : &word)) ++known;
  return known;
}

bool IsFirstLetterKnown(const BoardModel& board, const std::vector<Engyn::Ref<TileState>>& tiles) {
  if (tiles.empty() || !tiles.front()) return false;
  // Nothing is skipped here, so a word that is itself found counts as holding its first tile.
  return TileOnFoundWord(board, tiles.front().Get(), nullptr);
}

double ComputeWeightForWord(const MultiplayerModel::Globals& tuning, const BoardModel& board,
                            const WordData& word) {
  const auto tiles = board.GetWordTiles(word);
  const int32_t letters = std::clamp(static_cast<int32_t>(tiles.size()), kMinWordLength, kMaxWordLength);
  // Falls from 1 at three letters to 0 at eight: five letters give (5 - 3) / -5 + 1 = 0.6 of the
  // importance. The clamp above keeps a ten-letter word at 0 instead of below it.
  const double lengthTerm = ((letters - 3) / -5.0 + 1.0) * tuning.AiWordLengthImportanceKey;
  // The share of known tiles, so 2 of 4 gives half the importance; a word without tiles would
  // otherwise divide by zero.
  const float knownTerm = tiles.empty() ? 0.f
                                        : tuning.AiKnownLettersImportance *
                                              static_cast<float>(CountKnownTiles(board, word)) /
                                              static_cast<float>(tiles.size());
  const double firstTerm = IsFirstLetterKnown(board, tiles) ? tuning.AiFirstLetterImportance : 0.0;
  return firstTerm + (lengthTerm + (static_cast<double>(knownTerm) + tuning.AiBaseWordImportanceKey));
}

std::vector<Candidate> Candidates(const MultiplayerModel::Globals& tuning, const BoardModel& board) {
  std::vector<Candidate> candidates;
  if (!board.Level()) return candidates;
  size_t best = SIZE_MAX;
  double bestWeight = 0;
  for (const WordData& word : board.Level()->Words()) {
    if (board.IsWordAlreadyFound(word.Word)) continue;
    const double weight = ComputeWeightForWord(tuning, board, word);
    if (!(weight > 0)) continue;  // the draw ignores it
    candidates.push_back({&word, weight});
    // Strictly greater, so of two equal weights the earlier word keeps the boost.
    if (weight > bestWeight) {
      bestWeight = weight;
      best = candidates.size() - 1;
    }
  }
  if (best != SIZE_MAX) {
    // Added after the loop, when the heaviest word is certain: a weight of 10 with a multiplier of
    // 1.5 gains 5 and ends at 15. A multiplier of 1 or less changes nothing.
    const double boost = bestWeight * tuning.AiBestChoiceMultiplier - bestWeight;
    if (boost > 0) candidates[best].Weight += boost;
  }
  return candidates;
}

const WordData* Choose(const std::vector<Candidate>& candidates, const std::function<double()>& unitDraw) {
  if (candidates.empty()) return nullptr;
  Lanternfold::Utils::WeightedList<const WordData*> list(unitDraw);
  for (const Candidate& c : candidates) list.Add(c.Word, c.Weight);
  return list.Get();
}

float Delay(float minTime, float maxTime, float unitDraw, bool allowTimeBoost, int32_t letters,
            int32_t knownTiles) {
  float t = minTime + (maxTime - minTime) * unitDraw;
  if (allowTimeBoost && letters > 0) {
    // Fewer hidden letters and shorter words shorten the wait: 4 letters with 1 known scale it by
    // 0.75 * 0.5, so 3 seconds become 1.125. With every letter known the wait is 0. The cast to
    // double avoids an integer division.
    const float f1 = static_cast<float>(1.0 - static_cast<double>(knownTiles) / letters);
    const float f2 = static_cast<float>(letters * 0.125);
    t = t * f1 * f2;
  }
  return t;
}

float ModifiedPlayTime(float current, float timer, float proposed, float strength) {
  // With current 10, proposed 4 and strength 0.5 this gives 7; if 8 have already been waited, the
  // result is 8. A proposal of 14 blends to 12 and leaves the 10 as it was.
  const float blended = proposed * strength + (1 - strength) * current;
  if (blended > current) return current;
  return std::max(blended, timer);
}

int32_t AccelerationsDue(float& timer, float interval) {
  // Written as a negation so that NaN is refused too; a zero interval would keep the loop below
  // running forever.
  if (!(interval > 0)) return 0;
  int32_t count = 0;
  while (timer >= interval) {
    // The remainder stays in the caller's timer for the next call: 7.5 with an interval of 3 gives
    // 2 and leaves 1.5.
    timer -= interval;
    ++count;
  }
  return count;
}

}  // namespace DuelBotRules
