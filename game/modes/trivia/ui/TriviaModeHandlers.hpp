#pragma once
#include <memory>
#include <vector>

#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/GameModeScreen.hpp"

class LevelModel;

// The bundle of a trivia run: its questions as levels, no save of the level in progress, nothing
// recorded when a question is answered, nothing offered when one starts, tracking under
// "trivia", the standard map look, music and rules, and an end popup that leaves the board.
class TriviaModeHandlers : public GameModeScreen {
 public:
  static constexpr const char* TrackingCategory = "trivia";
  explicit TriviaModeHandlers(std::vector<std::shared_ptr<LevelModel>> questions);
  // Its handlers given the services a caller holds.
  TriviaModeHandlers(std::vector<std::shared_ptr<LevelModel>> questions, const ModeServices& services);
};
