#pragma once
#include <memory>
#include <vector>

#include "game/modes/DefaultLevelProvider.hpp"

// The questions of one trivia run, drawn when the run starts; the board's level number is the
// question's index, from 0.
class TriviaLevelProvider : public DefaultLevelProvider {
 public:
  explicit TriviaLevelProvider(std::vector<std::shared_ptr<LevelModel>> questions)
      : _questions(std::move(questions)) {}

  int32_t NextLevel() const override { return 0; }
  // None past the run's last question, so the board goes back instead of loading.
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t) override {
    if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= _questions.size()) return nullptr;
    return _questions[static_cast<size_t>(currentLevel)];
  }
  const std::vector<std::shared_ptr<LevelModel>>& Questions() const { return _questions; }

 private:
  std::vector<std::shared_ptr<LevelModel>> _questions;
};
