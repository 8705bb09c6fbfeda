/*
 * Builds the questions of one tab and finds them by difficulty and position. The constructor files
 * each question under its id and appends the id to its difficulty's order. Shuffle rearranges only
 * that list of ids, while the questions stay where they are. TryGetLevel goes from position to id
 * and from id to question, so its answer for a position changes after a shuffle.
 */
#include "game/features/TriviaLevelModel.hpp"

#include <string>

#include "game/features/ListExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace Lanternfold::Attributes;

TriviaLevelModel::TriviaLevelModel(const AttrDic& data, int32_t levelModelIndex, int32_t level,
                                   std::shared_ptr<LevelModelShared> levelModelShared)
    : LevelModel(data, levelModelIndex, level, std::move(levelModelShared), LevelType::TRIVIA),
      Difficulty(data.GetValue(kDifficultyKey)->ToInt()),
      QuestionTid(data.GetValue(kQuestionKey)->ToString()),
      _time(data.GetValue(kTimeKey)->ToLong()) {}

TriviaLevelModelCollection::TriviaLevelModelCollection(const AttrPtr<Attr>& tab) {
  if (!tab) return;
  int32_t index = 0;
  // Held: a list reads as a dictionary view that lives as long as its handle.
  const AttrPtr<AttrDic> rows = tab->AsDic();
  // Rows are told apart by their level id; the key of the row plays no part.
  for (const auto& [key, node] : *rows) {
    (void)key;
    const AttrPtr<AttrDic> row = node->AsDic();
    const int32_t id = row->GetValue(kLevelIdKey)->ToInt();
    // Tested before anything is stored for the row, so a repeated id can't enter a difficulty's
    // order twice.
    if (_levels.contains(id))
      throw Engyn::ArgumentError("An item with the same key has already been added. Key: " +
                                 std::to_string(id));
    std::shared_ptr<LevelModelShared> shared;
    if (auto found = _levelSharedData.find(id); found != _levelSharedData.end()) shared = found->second;
    // The index counts rows from 0 across all difficulties, and is separate from the level id.
    auto question = std::make_shared<TriviaLevelModel>(*row, index++, id, shared);
    _levelSharedData.emplace(id, question->SharedData());
    auto [ids, isNew] = _levelsByDifficulty.try_emplace(question->Difficulty);
    // Kept apart because the map sorts its keys: rows of difficulty 2, 1, 2 give the order 2, 1,
    // where the map would give 1, 2.
    if (isNew) _difficultyOrder.push_back(question->Difficulty);
    ids->second.push_back(id);
    // The move comes last, as the pointer is still read in the steps above.
    _levels.emplace(id, std::move(question));
  }
}

// Each call starts from the order the last one left, so the result depends on the earlier shuffles
// as well as on the seed.
void TriviaLevelModelCollection::Shuffle(int32_t difficulty, int32_t seed) {
  if (auto found = _levelsByDifficulty.find(difficulty); found != _levelsByDifficulty.end())
    ListExtensions::Shuffle(found->second, seed);
}

// Points into the map, so it is valid only while the collection lives, and it shows later
// shuffles.
const std::vector<int32_t>* TriviaLevelModelCollection::IdsOf(int32_t difficulty) const {
  auto found = _levelsByDifficulty.find(difficulty);
  return found == _levelsByDifficulty.end() ? nullptr : &found->second;
}

bool TriviaLevelModelCollection::TryGetLevel(int32_t difficulty, int32_t levelIndex,
                                             std::shared_ptr<TriviaLevelModel>& question) const {
  // Reset first, so that each false return leaves the caller with null instead of an earlier
  // question.
  question = nullptr;
  if (const std::vector<int32_t>* ids = IdsOf(difficulty)) {
    // A known difficulty that has run out is reported, not filled from the fallback: with 3 ids,
    // positions 0 to 2 give a question and 3 gives false.
    if (levelIndex < 0 || levelIndex >= static_cast<int32_t>(ids->size())) return false;
    if (auto found = _levels.find((*ids)[static_cast<size_t>(levelIndex)]); found != _levels.end()) {
      question = found->second;
      return true;
    }
  }
  // Any question of the easiest difficulty stands in, drawn once: without one there is none.
  const std::vector<int32_t>* fallback = IdsOf(kFallbackDifficulty);
  if (!fallback || fallback->empty()) return false;
  // The pick indexes the list directly, so the range has to exclude its upper bound: with 4 ids it
  // must lie between 0 and 3. The position asked for is not used here, so repeated calls may
  // return the same question.
  const int32_t pick = Engyn::Random::Range(0, static_cast<int32_t>(fallback->size()));
  auto found = _levels.find((*fallback)[static_cast<size_t>(pick)]);
  if (found == _levels.end()) return false;
  question = found->second;
  return true;
}
