#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/LevelModel.hpp"

// A trivia question: a crossword level of type TRIVIA with a question text and a time limit.
class TriviaLevelModel : public LevelModel {
 public:
  static constexpr const char* kDifficultyKey = "trivia_difficulty";
  static constexpr const char* kQuestionKey = "question";
  static constexpr const char* kTimeKey = "time";

  TriviaLevelModel(const Lanternfold::Attributes::AttrDic& data, int32_t levelModelIndex, int32_t level,
                   std::shared_ptr<LevelModelShared> levelModelShared);

  int64_t Time() const override { return _time; }

  int32_t Difficulty = 0;
  std::string QuestionTid;

 private:
  int64_t _time = 0;
};

// The questions of one question tab, with one id order per difficulty: the tab's at first, then
// the shuffled one.
class TriviaLevelModelCollection {
 public:
  static constexpr const char* kLevelIdKey = "level_id";
  static constexpr int32_t kFallbackDifficulty = 1;

  // A map of question rows (a list reads as a map by position). A repeated "level_id" throws
  // ArgumentError.
  explicit TriviaLevelModelCollection(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& tab);

  // In the order each first appeared in the tab.
  std::vector<int32_t> GetDifficulties() const { return _difficultyOrder; }
  bool HasDifficulty(int32_t difficulty) const { return _levelsByDifficulty.contains(difficulty); }
  // Shuffles the difficulty's current order in place; nothing for a difficulty not there.
  void Shuffle(int32_t difficulty, int32_t seed);
  // The question at the position of the difficulty's order; false at or past its end. A difficulty
  // not there gives a random question of difficulty 1, once: false (none) without difficulty 1.
  bool TryGetLevel(int32_t difficulty, int32_t levelIndex, std::shared_ptr<TriviaLevelModel>& question) const;

  int32_t Count() const { return static_cast<int32_t>(_levels.size()); }
  const std::vector<int32_t>* IdsOf(int32_t difficulty) const;

 private:
  std::map<int32_t, std::shared_ptr<TriviaLevelModel>> _levels;
  std::map<int32_t, std::shared_ptr<LevelModelShared>> _levelSharedData;
  std::map<int32_t, std::vector<int32_t>> _levelsByDifficulty;
  std::vector<int32_t> _difficultyOrder;
};
