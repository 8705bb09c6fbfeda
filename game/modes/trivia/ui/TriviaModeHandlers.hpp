#pragma once
#include <memory>
#include <vector>

#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/GameModeScreen.hpp"

class LevelModel;
class TriviaBucketManager;

// The bundle of a trivia run: its questions as levels, no save of the level in progress, nothing
// recorded when a question is answered, nothing offered when one starts, tracking under
// "trivia" with the question's data, the bucket's background, the standard map look and music,
// and an end popup that completes the bucket or leaves the board.
class TriviaModeHandlers : public GameModeScreen {
 public:
  static constexpr const char* TrackingCategory = "trivia";
  static constexpr const char* EmptyRunText = "Trivia run without questions: no board is opened";

  // The active bucket's run, drawn now; the game type is stamped as played.
  TriviaModeHandlers(std::shared_ptr<TriviaBucketManager> bucketManager, const ModeServices& services);
  explicit TriviaModeHandlers(std::vector<std::shared_ptr<LevelModel>> questions);
  // Its handlers given the services a caller holds.
  TriviaModeHandlers(std::vector<std::shared_ptr<LevelModel>> questions, const ModeServices& services);

  // A run without questions has no board to push (logged once when it was drawn).
  bool HasQuestions() const;
};
