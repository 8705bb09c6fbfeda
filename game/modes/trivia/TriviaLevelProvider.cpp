/*
 * Draws the run's questions at construction and serves them by index. GetLevel moves the index
 * that ReplaceCurrentQuestion works on, so a replacement lands in the slot last served.
 */
#include "game/modes/trivia/TriviaLevelProvider.hpp"

#include "game/features/TriviaBucketManager.hpp"
#include "game/features/TriviaLevelModel.hpp"

TriviaLevelProvider::TriviaLevelProvider(std::shared_ptr<TriviaBucketManager> bucketManager)
    : _bucketManager(std::move(bucketManager)) {
  if (!_bucketManager) return;
  for (auto& question : _bucketManager->GenerateLevelsForActiveBucket())
    _questions.push_back(std::move(question));
}

std::shared_ptr<LevelModel> TriviaLevelProvider::GetLevel(int32_t currentLevel, int32_t) {
  // Checked before the index is stored, so a refused request leaves the current question as it
  // was.
  if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= _questions.size()) return nullptr;
  _currentQuestionIndex = currentLevel;
  return _questions[static_cast<size_t>(currentLevel)];
}

bool TriviaLevelProvider::ReplaceCurrentQuestion() {
  if (!_bucketManager || static_cast<size_t>(_currentQuestionIndex) >= _questions.size()) return false;
  auto& slot = _questions[static_cast<size_t>(_currentQuestionIndex)];
  const auto* current = dynamic_cast<const TriviaLevelModel*>(slot.get());
  if (!current) return false;
  auto replacement = _bucketManager->GenerateLevelWithDifficulty(current->Difficulty);
  if (!replacement) return false;
  // Assigned only after a successful draw. This may release the question `current` points to, so
  // `current` must not be read afterwards.
  slot = std::move(replacement);
  return true;
}
