#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/modes/DefaultLevelProvider.hpp"

class TriviaBucketManager;

// The questions of one trivia run, drawn when the run starts; the board's level number is the
// question's index, from 0, and the whole run is one chapter.
class TriviaLevelProvider : public DefaultLevelProvider {
 public:
  // A given list (no replacement draws).
  explicit TriviaLevelProvider(std::vector<std::shared_ptr<LevelModel>> questions)
      : _questions(std::move(questions)) {}
  // The active bucket's run, drawn now (its cursors advance even if the run is abandoned).
  explicit TriviaLevelProvider(std::shared_ptr<TriviaBucketManager> bucketManager);

  int32_t NextLevel() const override { return _currentQuestionIndex; }
  // Remembers the index; none past the run's last question, so the board goes back instead of loading.
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t) override;
  std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t) override {
    return {0, static_cast<int32_t>(_questions.size()) - 1};
  }
  // A new question of the current one's difficulty in its slot; false (nothing changes) when
  // none can be drawn.
  bool ReplaceCurrentQuestion();

  const std::vector<std::shared_ptr<LevelModel>>& Questions() const { return _questions; }
  int32_t CurrentQuestionIndex() const { return _currentQuestionIndex; }
  bool IsLastQuestion() const { return _currentQuestionIndex >= static_cast<int32_t>(_questions.size()) - 1; }

 private:
  std::vector<std::shared_ptr<LevelModel>> _questions;
  std::shared_ptr<TriviaBucketManager> _bucketManager;
  int32_t _currentQuestionIndex = 0;
};
