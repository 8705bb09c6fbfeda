#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/multiplayer/MultiplayerModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BoardModel;
class TileState;
class WordData;

// The duel bot's rules over the board's data: how much a word tempts it, which word it takes
// next, how long it waits and how its wait is shortened. Each only answers; the bot applies it.
namespace DuelBotRules {

inline constexpr int32_t kMinWordLength = 3;
inline constexpr int32_t kMaxWordLength = 8;

// The word's tiles that lie on another word already found (a tile counts once).
int32_t CountKnownTiles(const BoardModel& board, const WordData& word);
// Some found word holds the first of the tiles.
bool IsFirstLetterKnown(const BoardModel& board, const std::vector<Engyn::Ref<TileState>>& tiles);
// The word's weight under the bot tuning.
double ComputeWeightForWord(const MultiplayerModel::Globals& tuning, const BoardModel& board,
                            const WordData& word);

// One weighed word of the board, in the level's order.
struct Candidate {
  const WordData* Word = nullptr;
  double Weight = 0;
};
// The unfound words and their weights, with the first of the strictly heaviest positive words
// boosted by the best-choice factor; empty when no unfound word weighs above 0.
std::vector<Candidate> Candidates(const MultiplayerModel::Globals& tuning, const BoardModel& board);
// A weighted draw among the candidates (a unit draw in [0, 1)); none when there are none.
const WordData* Choose(const std::vector<Candidate>& candidates, const std::function<double()>& unitDraw);

// The wait before the chosen word is played: the drawn delay, scaled by the share of the word's
// hidden letters when the boost is on.
float Delay(float minTime, float maxTime, float unitDraw, bool allowTimeBoost, int32_t letters,
            int32_t knownTiles);
// A proposed play time blended into the current one; never longer than it, never below the time
// already waited.
float ModifiedPlayTime(float current, float timer, float proposed, float strength);
// How many accelerations a clock holds; none when the interval is not positive.
int32_t AccelerationsDue(float& timer, float interval);

}  // namespace DuelBotRules
